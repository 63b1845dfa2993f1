// The families of smaller effects: splashes, chips, blood, fireworks, lightning, portals, hits,
// puffs, halos, leaves, burns, melts, thorns and the seal.
#include <algorithm>
#include <cmath>

#include "frame/effects/effect_builder.hpp"
#include "frame/effects/effect_sprites.hpp"

using namespace eng;
using Shape = ParticleSystemShapeType;

EffectBuilder::Layers EffectBuilder::Splash(const EffectPreset& p) {
    const float s = p.scale;
    // From v² = 2gh: s = 2 gives about 6.26 m/s. This holds because the drops below have a gravity
    // of 1 and no drag set; the slowest start at half the speed and so reach only a quarter of the
    // height.
    const float up = std::sqrt(2.0f * kGravity * s);  // speed that throws a drop s metres high
    // The flash flag does two things in this family: it makes drops and mist additive here, and it
    // still adds the flash layer through Extras below.
    const bool glowing = p.family == EffectFamily::Splash && (p.extras & kFlash);
    const BlendMode blend = glowing ? BlendMode::Additive : BlendMode::Alpha;
    Layers out{
        {.sprite = EffectSprites::Spark(), .blend = blend, .order = 1, .burst = p.count, .duration = 0.1f,
         .lifetime = {0.6f * p.life, p.life}, .speed = {0.5f * up, 1.0f * up}, .size = {0.2f * Root(s), 0.4f * Root(s)},
         .colorA = p.main, .colorB = Mix(p.main, p.accent, 0.5f), .fade = Alpha({{1, 0}, {1, 0.7f}, {0, 1}}),
         .gravity = 1.0f, .shape = Shape::Cone, .radius = 0.15f * s, .angle = 24},
        {.name = "mist", .sprite = EffectSprites::Puff(), .blend = blend, .order = 0, .burst = std::max(3, p.count / 3),
         .duration = 0.1f, .lifetime = {0.6f, 1.0f}, .speed = {0.2f * up, 0.5f * up}, .size = {0.4f * s, 0.65f * s},
         .colorA = Mix(p.main, Color::white(), 0.4f), .colorB = p.main, .randomRotation = true,
         .fade = Alpha({{0, 0}, {0.8f, 0.15f}, {0, 1}}), .grow = LinearCurve::Linear(0.6f, 1.4f), .drag = 2.5f,
         .shape = Shape::Cone, .radius = 0.2f * s, .angle = 35},
    };
    if (p.extras & kRing) {
        // Foam spreading on the surface, seen edge on.
        EffectLayer foam = RingLayer(s, Color::white(), 0.6f);
        // The ring recipe is reused for its timing and growth, then given the flat sprite. With s
        // = 1 the foam ends 2.8 wide, a little more than the recipe's 2.4.
        foam.sprite = EffectSprites::FlatRing();
        foam.size = 0.7f * s;  // the flat ring is four times as wide as this
        // Blended, so that white foam covers the surface instead of only brightening it.
        foam.blend = BlendMode::Alpha;
        foam.name = "foam";
        out.push_back(foam);
    }
    // The foam takes the place of the upright ring, so that flag is masked.
    Extras(p, out, kRing);
    return out;
}

EffectBuilder::Layers EffectBuilder::Shards(const EffectPreset& p) {
    const float s = p.scale;
    // The debris recipe supplies the sprite, spin, fade and drag; the lines below replace what
    // ties it to a heavy blast.
    EffectLayer chips = DebrisLayer(s, p.main, p.count);
    // The first layer sits on the root and needs no child name.
    chips.name.clear();
    chips.lifetime = MinMaxCurve(0.5f * p.life, p.life);
    chips.speed = MinMaxCurve(2.5f * Root(s), 6.5f * Root(s));
    chips.gravity = 1.2f;
    // All chips start from one point instead of the recipe's upward cone.
    chips.shape = Shape::Point;
    chips.size = MinMaxCurve(0.25f * Root(s), 0.45f * Root(s));
    // Undoes the recipe's darkening: chips run from the preset's colour to halfway to white.
    chips.colorA = p.main;
    chips.colorB = Mix(p.main, Color::white(), 0.5f);

    // The colour is lightened twice, here by half and again by 0.3 for the recipe's colorA, which
    // ends up 0.65 white. The weak gravity and stronger drag set below let the glitter hang in the
    // air while the chips drop.
    EffectLayer glitter = SparksLayer(s, Mix(p.main, Color::white(), 0.5f), p.count, 0.6f);
    glitter.name = "glitter";
    glitter.gravity = 0.2f;
    glitter.drag = 2.5f;
    glitter.speed = MinMaxCurve(1.0f * Root(s), 4.0f * Root(s));
    glitter.fade = Alpha({{1, 0}, {0.8f, 0.5f}, {0, 1}});

    // Four puffs whatever the preset's count is; the dust recipe's order keeps them behind the
    // chips.
    EffectLayer mist = DustLayer(s * 0.7f, Mix(p.main, Color::white(), 0.6f), 4, 0.8f);
    mist.name = "mist";
    mist.fade = Alpha({{0, 0}, {0.55f, 0.15f}, {0, 1}});
    Layers out{chips, glitter, mist};
    Extras(p, out);
    return out;
}

EffectBuilder::Layers EffectBuilder::Blood(const EffectPreset& p) {
    const float s = p.scale;
    const EffectLayer drops{
        .sprite = EffectSprites::Spark(), .order = 1, .burst = p.count, .duration = 0.1f, .lifetime = {0.5f * p.life, p.life},
        .speed = {2.0f * Root(s), 6.0f * Root(s)}, .size = {0.18f * Root(s), 0.36f * Root(s)}, .colorA = p.main,
        .colorB = p.accent, .fade = Alpha({{1, 0}, {1, 0.75f}, {0, 1}}), .gravity = 1.5f, .shape = Shape::Cone,
        .radius = 0.1f * s, .angle = 55};
    // A short haze made from the dust recipe: a life of 0.6 gives puffs of 0.36 to 0.6 s. The
    // higher speed and drag set below make it jump out and stop.
    EffectLayer mist = DustLayer(s, p.main, 4, 0.6f);
    mist.name = "mist";
    mist.speed = MinMaxCurve(0.5f * s, 1.5f * s);
    mist.drag = 3.5f;
    // Without this the recipe's rise would make the haze drift up like dust.
    mist.rise = 0;
    mist.size = MinMaxCurve(0.45f * s, 0.75f * s);
    mist.fade = Alpha({{0, 0}, {0.85f, 0.1f}, {0, 1}});
    Layers out{drops, mist};
    Extras(p, out);
    return out;
}

EffectBuilder::Layers EffectBuilder::Firework(const EffectPreset& p) {
    // Speeds grow with the scale but star sizes are fixed, so a larger firework spreads wider
    // without its stars getting bigger. The glitter waits for 0.3 of the life, by which time the
    // shell has opened: a life of 2 starts it at 0.6 s, with half as many particles as there are
    // stars.
    const float s = p.scale;
    Layers out{
        // Speeds bunched near the top make a shell of stars with a thinner inside.
        {.sprite = EffectSprites::Spark(), .order = 2, .burst = p.count, .duration = 0.1f,
         .lifetime = {0.75f * p.life, p.life}, .speed = {1.0f * s, 1.75f * s}, .size = {0.35f, 0.6f}, .colorA = p.main,
         .colorB = Mix(p.main, p.accent, 0.35f),
         .fade = Keys({{Color::white(), 0}, {Color::white(), 0.5f}, {Color(0.8f, 0.6f, 0.5f), 1}}, {{1, 0}, {1, 0.55f}, {0, 1}}),
         .gravity = 0.12f, .drag = 1.8f, .shape = Shape::Point},
        FlashLayer(s * 0.35f, Mix(p.main, Color::white(), 0.6f)),
        {.name = "glitter", .sprite = EffectSprites::Spark(), .order = 3, .burst = p.count / 2, .duration = 0.1f,
         .delay = 0.3f * p.life, .lifetime = {0.4f, 0.8f}, .speed = {0.3f * s, 0.9f * s}, .size = {0.15f, 0.25f},
         .colorA = p.accent, .colorB = Color::white(),
         .fade = Alpha({{1, 0}, {0.3f, 0.25f}, {1, 0.5f}, {0.3f, 0.75f}, {0, 1}}),  // twinkle
         .gravity = 0.3f, .drag = 1.5f, .shape = Shape::Circle, .radius = 0.45f * s},
    };
    // A flash of about a third of the size is already in the list, so the full-sized one is
    // masked.
    Extras(p, out, kFlash);
    return out;
}

EffectBuilder::Layers EffectBuilder::Lightning(const EffectPreset& p) {
    const float s = p.scale;
    // One flicker per 0.15 s of life, rounded to the nearest and at least two: a life of 0.6 gives
    // 4, 0.4 gives 3, and 0.1 would give 1 but is raised to 2.
    const int flickers = std::max(2, static_cast<int>(std::lround(p.life / 0.15f)));
    // The ring flag also changes the bolts: with it they take any rotation around the centre,
    // without it they lean by a tilt of 30 and sit 0.3 s higher, with s the scale. The ring itself
    // still comes from Extras, since only sparks are masked there.
    const bool burst = (p.extras & kRing) != 0;  // the end of a ball: bolts every way
    const EffectLayer bolts{
        .sprite = EffectSprites::Bolt(), .blend = BlendMode::Additive, .order = 2, .burst = p.count, .cycles = flickers,
        .interval = 0.15f, .duration = 0.15f * flickers, .lifetime = {0.08f, 0.16f}, .speed = 0.0f,
        .size = {0.35f * s, 0.6f * s}, .colorA = Color::white(), .colorB = p.main, .randomRotation = burst,
        .tilt = burst ? 0.0f : 30.0f, .fade = Alpha({{1, 0}, {0.3f, 0.5f}, {1, 0.6f}, {0, 1}}), .shape = Shape::Circle,
        .radius = 0.3f * s, .offset = {0, burst ? 0 : 0.3f * s}};

    EffectLayer glow = FlashLayer(s * 0.6f, p.main);
    glow.name = "glow";
    // Cycles, interval and duration match those of the bolts so that the glow pulses in step with
    // them; changing one layer means changing the other.
    glow.cycles = flickers;
    glow.interval = 0.15f;
    glow.duration = bolts.duration;
    // Just under the 0.15 s interval, so each glow has gone out before the next begins and the
    // light really flickers.
    glow.lifetime = 0.14f;
    glow.colorA = glow.colorB = WithAlpha(p.main, 0.55f);

    // The count stands for bolts per flicker, which are few, so the sparks multiply it: 5 bolts
    // give 26 sparks.
    Layers out{bolts, glow, SparksLayer(s * 0.6f, Mix(p.main, Color::white(), 0.4f), 6 + 4 * p.count, 0.6f)};
    Extras(p, out, kSparks);
    return out;
}

EffectBuilder::Layers EffectBuilder::Portal(const EffectPreset& p) {
    // The preset's life is how long the portal emits, not how long a particle lasts; the final
    // rings live up to 0.9 s beyond it. The "pull" sparks get a negative speed, which turns the
    // outward motion inward: in 0.3 to 0.4 s they cover 0.33 to 0.56 of the scale against a radius
    // of 0.5, so they fade out around the middle. Extras is not called, so the row's flags have no
    // effect here.
    const float s = p.scale;
    // The portal is turned after it is spawned: every layer moves with it. Its rings fall into
    // the middle; the dragon's script reads the "axis" rotation and the "core" position of this
    // node; the sparks are drawn from the rim inward.
    return {
        {.sprite = EffectSprites::Ring(), .blend = BlendMode::Additive, .order = 1, .rate = static_cast<float>(p.count),
         .duration = p.life, .lifetime = {0.7f, 0.9f}, .speed = 0.0f, .size = {0.9f * s, 1.0f * s}, .colorA = p.main,
         .colorB = p.accent, .randomRotation = true, .spin = 180, .fade = Alpha({{0, 0}, {0.9f, 0.3f}, {0, 1}}),
         .grow = LinearCurve::Linear(1.0f, 0.25f), .localSpace = true},
        {.name = "axis/core", .blend = BlendMode::Additive, .order = 2, .rate = 12, .duration = p.life,
         .lifetime = {0.4f, 0.6f}, .speed = 0.0f, .size = {0.4f * s, 0.6f * s},
         .colorA = WithAlpha(Mix(p.accent, Color::white(), 0.4f), 0.7f),
         .colorB = WithAlpha(Mix(p.accent, Color::white(), 0.4f), 0.7f), .fade = Alpha({{0, 0}, {1, 0.3f}, {0, 1}}),
         .localSpace = true},
        {.name = "pull", .sprite = EffectSprites::Spark(), .blend = BlendMode::Additive, .order = 3, .rate = 2.5f * p.count,
         .duration = p.life, .lifetime = {0.3f, 0.4f}, .speed = {-1.4f * s, -1.1f * s}, .size = {0.15f, 0.3f},
         .colorA = p.accent, .colorB = Color::white(), .fade = Alpha({{0, 0}, {1, 0.3f}, {0, 1}}), .shape = Shape::Circle,
         .radius = 0.5f * s, .fromEdge = true, .localSpace = true},
    };
}

EffectBuilder::Layers EffectBuilder::Sparks(const EffectPreset& p) {
    const float s = p.scale;
    EffectLayer l = SparksLayer(s, p.main, p.count, p.life);
    // This layer goes on the root, so the recipe's child name is dropped.
    l.name.clear();
    Layers out{l};
    // Every hit gets at least a small flash; a row asking for one gets the full size.
    if (!(p.extras & kFlash)) out.push_back(FlashLayer(s * 0.5f, Mix(p.main, Color::white(), 0.5f)));
    // No flash mask is needed: the small flash is added only when the flag is off, and this call
    // adds the full one only when it is on, so there is exactly one.
    Extras(p, out);
    return out;
}

EffectBuilder::Layers EffectBuilder::Puff(const EffectPreset& p) {
    const float s = p.scale;
    EffectLayer poof = DustLayer(s, p.main, p.count, p.life);
    poof.name.clear();
    poof.order = 0;
    // Faster than plain dust, with more drag to match, so the cloud bursts open and then holds its
    // size instead of drifting apart.
    poof.speed = MinMaxCurve(0.6f * s, 1.6f * s);
    poof.drag = 3.5f;
    poof.colorA = p.main;
    // Puffs vary towards white here, where the dust recipe varies towards a darker shade.
    poof.colorB = Mix(p.main, Color::white(), 0.5f);
    poof.fade = Alpha({{0, 0}, {0.95f, 0.08f}, {0.6f, 0.5f}, {0, 1}});

    // A fixed dozen, whatever the count; their order of 2 keeps them in front of the cloud at 0.
    // The accent colour is set again below because the recipe darkens it.
    EffectLayer bits = DebrisLayer(s * 0.6f, p.accent, 12);
    bits.name = "bits";
    bits.colorA = p.accent;
    bits.colorB = Mix(p.accent, Color::white(), 0.3f);
    bits.gravity = 1.2f;
    Layers out{poof, bits, RingLayer(s * 0.7f, p.accent, 0.4f)};
    // The list already has a ring in the accent colour, so the row's flag must not add another in
    // the main colour.
    Extras(p, out, kRing);
    return out;
}

EffectBuilder::Layers EffectBuilder::Ring(const EffectPreset& p) {
    const float s = p.scale;
    EffectLayer ring = RingLayer(s * 0.5f, p.main, p.life);
    ring.name.clear();
    // Two rings follow each other, and the duration has to be longer than the interval for the
    // second to be sent out. With a life of 2 they start at 0 and 0.4 s, emission ends at 0.6 s
    // and the last ring is gone at 2.4 s.
    ring.cycles = 2;
    ring.interval = 0.2f * p.life;
    ring.duration = 0.3f * p.life;
    ring.colorA = ring.colorB = WithAlpha(p.main, 0.9f);
    ring.fade = Alpha({{0, 0}, {1, 0.15f}, {0.6f, 0.6f}, {0, 1}});

    EffectLayer inner = FlashLayer(s * 0.35f, p.accent);
    inner.name = "inner";
    // The inner light lasts half as long as a ring, far beyond the flash recipe's 0.16 s.
    inner.lifetime = 0.5f * p.life;
    inner.colorA = inner.colorB = WithAlpha(p.accent, 0.5f);

    EffectLayer sparkle = SparksLayer(s * 0.3f, Mix(p.main, p.accent, 0.5f), p.count, 0.9f);
    sparkle.name = "sparkle";
    sparkle.shape = Shape::Circle;
    // Together with fromEdge this starts the sparkles on a circle near the ring's final edge: the
    // ring ends 1.2 times the scale wide, a half-width of 0.6 against this 0.5.
    sparkle.radius = 0.5f * s;
    sparkle.fromEdge = true;
    sparkle.gravity = 0.1f;
    sparkle.drag = 1.5f;
    Layers out{ring, inner, sparkle};
    Extras(p, out, kRing);
    return out;
}

EffectBuilder::Layers EffectBuilder::Leaves(const EffectPreset& p) {
    // Leaf sizes are fixed, so a bigger effect throws them further without making them larger. Low
    // gravity with high drag and spin makes them flutter down instead of falling.
    const float s = p.scale;
    const EffectLayer leaves{
        .sprite = EffectSprites::Leaf(), .order = 1, .burst = p.count, .duration = 0.1f, .lifetime = {0.7f * p.life, p.life},
        .speed = {0.8f * s, 2.0f * s}, .size = {0.25f, 0.4f}, .colorA = p.main, .colorB = p.accent, .randomRotation = true,
        .spin = 220, .fade = Alpha({{1, 0}, {1, 0.7f}, {0, 1}}), .gravity = 0.25f, .drag = 2.0f, .shape = Shape::Circle,
        .radius = 0.3f * s};
    // Three faint puffs behind the leaves; the fade set below peaks at 0.4 alpha instead of the
    // recipe's 0.95.
    EffectLayer puff = DustLayer(s * 0.8f, Mix(p.main, Color::white(), 0.4f), 3, 0.7f);
    puff.fade = Alpha({{0, 0}, {0.4f, 0.15f}, {0, 1}});
    Layers out{leaves, puff};
    Extras(p, out);
    return out;
}

EffectBuilder::Layers EffectBuilder::Burn(const EffectPreset& p) {
    const float s = p.scale;
    EffectLayer embers = SparksLayer(s, p.main, p.count, p.life);
    embers.name.clear();
    // Plain values instead of the recipe's scaled ones, so embers drift equally slowly on large
    // and small objects.
    embers.speed = MinMaxCurve(0.5f, 2.0f);
    embers.gravity = -0.1f;  // embers drift up
    embers.shape = Shape::Circle;
    embers.radius = 0.3f * s;

    EffectLayer glow = FlashLayer(s * 0.6f, p.main);
    glow.name = "glow";
    // The glow lasts as long as the longest-lived ember, and it shrinks to half over that time
    // where the flash recipe would swell.
    glow.lifetime = p.life;
    glow.grow = LinearCurve::Linear(1.0f, 0.5f);
    glow.colorA = glow.colorB = WithAlpha(p.main, 0.7f);
    EffectLayer smoke = SmokeLayer(s, p.accent, 3, 1.2f);
    // Replaces the value derived from scale and life, about 0.29 for s = 1, so the smoke climbs
    // clearly whatever the size.
    smoke.rise = 1.0f;
    Layers out{embers, glow, smoke};
    Extras(p, out);
    return out;
}

EffectBuilder::Layers EffectBuilder::Melt(const EffectPreset& p) {
    const float s = p.scale;
    // At 0.8 of the splash speed a drop would reach 0.64 of the scale, and the lava's gravity of
    // 1.2 lowers that to about 0.53. It makes the melt look heavier than a splash of the same
    // size.
    const float up = std::sqrt(2.0f * kGravity * s) * 0.8f;
    const EffectLayer lava{
        .sprite = EffectSprites::Spark(), .blend = BlendMode::Additive, .order = 2, .burst = p.count, .duration = 0.1f,
        .lifetime = {0.6f * p.life, p.life}, .speed = {0.5f * up, up}, .size = {0.2f * Root(s), 0.4f * Root(s)},
        .colorA = p.main, .colorB = Color(1, 0.3f, 0.05f),
        .fade = Keys({{Color::white(), 0}, {Color(0.7f, 0.3f, 0.2f), 1}}, {{1, 0}, {1, 0.7f}, {0, 1}}), .gravity = 1.2f,
        .shape = Shape::Cone, .radius = 0.2f * s, .angle = 35};
    EffectLayer glow = FlashLayer(s * 0.8f, p.main);
    glow.name = "glow";
    // Equal to the shortest life of a lava drop, so the glow is gone before the longest-lived
    // drops are.
    glow.lifetime = 0.6f * p.life;
    glow.colorA = glow.colorB = WithAlpha(p.main, 0.7f);
    Layers out{lava, glow, SmokeLayer(s, p.accent, std::max(3, p.count / 2), 1.8f)};
    Extras(p, out);
    return out;
}

EffectBuilder::Layers EffectBuilder::Spikes(const EffectPreset& p) {
    // The thorns do not move; the growth curve does the work. They shoot up to full size in the
    // first 0.15 of the life, stand until 0.75 and then shrink back: with a life of 2, full at 0.3
    // s and sinking from 1.5 s. The almost flat box lines them up along the ground.
    const float s = p.scale;
    Layers out{
        // The thorns stand on the ground point.
        {.sprite = EffectSprites::Spike(), .order = 1, .burst = p.count, .duration = 0.1f, .lifetime = p.life, .speed = 0.0f,
         .size = {0.5f * s, 0.9f * s}, .colorA = p.main, .colorB = Tone(p.main, 0.75f), .tilt = 12,
         .fade = Alpha({{1, 0}, {1, 0.8f}, {0, 1}}), .grow = LinearCurve{{0, 0.15f}, {0.15f, 1.0f}, {0.75f, 1.0f}, {1, 0.1f}},
         .shape = Shape::Box, .box = {1.2f * s, 0.01f}, .offset = {0, 0.4f * s}},
        DustLayer(s * 0.6f, p.accent, 5, 0.8f),
    };
    Extras(p, out);
    return out;
}

EffectBuilder::Layers EffectBuilder::Glyph(const EffectPreset& p) {
    // The glyph sets no colours of its own, so the preset's main colour shows only in the flash
    // and the sparkles, and the count affects only the sparkles. The growth overshoots on purpose
    // of the curve: with a life of 2 it passes full size to 1.08 at 0.3 s, settles at 1.0 by 0.6 s
    // and then swells slowly to 1.05.
    const float s = p.scale;
    const EffectLayer glyph{
        .sprite = EffectSprites::Glyph(), .order = 1, .burst = 1, .duration = 0.1f, .lifetime = p.life, .speed = 0.0f,
        .size = s, .fade = Alpha({{0, 0}, {1, 0.1f}, {1, 0.75f}, {0, 1}}),
        .grow = LinearCurve{{0, 0.6f}, {0.15f, 1.08f}, {0.3f, 1.0f}, {1, 1.05f}}};
    const EffectLayer flash = FlashLayer(s * 0.6f, p.main);
    EffectLayer sparkle = SparksLayer(s * 0.3f, p.main, p.count, 1.1f);
    sparkle.name = "sparkle";
    sparkle.shape = Shape::Circle;
    // Slightly more than half the glyph's size, so the sparkles reach a little past its edge.
    sparkle.radius = 0.55f * s;
    sparkle.gravity = 0.1f;
    sparkle.drag = 1.5f;
    Layers out{glyph, flash, sparkle};
    Extras(p, out);
    return out;
}
