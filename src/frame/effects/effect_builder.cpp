/*
 * Turns an effect preset into a list of particle layers and hangs them on a game object. Build
 * asks FamilyLayers for the list, and FamilyLayers hands the preset to one family method. That
 * method combines layers of its own with the shared recipes, often changing a recipe's fields
 * afterwards, and may call Extras for the optional layers the preset's flags ask for. The first
 * layer of the list lands on the root, so a family has to put its main layer first. No state is
 * kept between calls.
 */
#include "frame/effects/effect_builder.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "frame/effects/effect_sprites.hpp"

using namespace eng;
using Shape = ParticleSystemShapeType;


Gradient EffectBuilder::Keys(std::vector<GradientColorKey> c, std::vector<GradientAlphaKey> a) {
    Gradient g;
    g.SetKeys(std::move(c), std::move(a));
    return g;
}

Gradient EffectBuilder::Alpha(std::vector<GradientAlphaKey> a) {
    return Keys({{Color::white(), 0}, {Color::white(), 1}}, std::move(a));
}

// ---------------- shared layers ----------------

EffectLayer EffectBuilder::FlashLayer(float s, Color c) {
    // A single unmoving particle that starts at 0.55 of its size and swells to full while it
    // fades: s = 2 goes from 2.42 to 4.4. It outlives the 0.1 s of emission, and callers wanting a
    // longer glow replace the lifetime.
    return {.name = "flash", .blend = BlendMode::Additive, .order = 3, .burst = 1, .duration = 0.1f, .lifetime = 0.16f,
            .speed = 0.0f, .size = 2.2f * s, .colorA = WithAlpha(c, 0.9f), .colorB = WithAlpha(c, 0.9f),
            .fade = Alpha({{1, 0}, {0.6f, 0.4f}, {0, 1}}), .grow = LinearCurve::Linear(0.55f, 1.0f)};
}

// The rise is divided by the life, so longer-lived smoke climbs more gently: with s = 2, a life of
// 1.4 gives 0.5 and a life of 2.8 gives 0.25. The floor of 0.1 keeps a tiny life from blowing the
// quotient up. The fade starts at zero alpha so that puffs do not pop in.
EffectLayer EffectBuilder::SmokeLayer(float s, Color c, int count, float life) {
    // Slow enough that the cloud stays filled instead of opening into a ring; behind the fire
    // it rises from.
    return {.name = "smoke", .sprite = EffectSprites::Puff(), .order = -1, .burst = count, .duration = 0.1f, .delay = 0.06f,
            .lifetime = {0.6f * life, life}, .speed = {0.1f * s, 0.7f * s}, .size = {0.55f * s, 0.9f * s}, .colorA = c,
            .colorB = Tone(c, 1.25f), .randomRotation = true, .spin = 25,
            .fade = Alpha({{0, 0}, {0.8f, 0.12f}, {0.55f, 0.6f}, {0, 1}}), .grow = LinearCurve::Linear(0.6f, 1.7f),
            .drag = 2.2f, .rise = 0.35f * s / std::max(life, 0.1f), .shape = Shape::Circle, .radius = 0.35f * s};
}

// Speed and size follow the square root of s, so an effect four times as big has sparks only twice
// as fast and large: s = 4 gives speeds of 7 to 18 and sizes of 0.24 to 0.52.
EffectLayer EffectBuilder::SparksLayer(float s, Color c, int count, float life) {
    // Blended, not added: added light washes out to white against the daylight sky.
    return {.name = "sparks", .sprite = EffectSprites::Spark(), .order = 4, .burst = count, .duration = 0.1f,
            .lifetime = {0.5f * life, life}, .speed = {3.5f * Root(s), 9.0f * Root(s)},
            .size = {0.12f * Root(s), 0.26f * Root(s)}, .colorA = Mix(c, Color::white(), 0.3f), .colorB = c,
            .fade = Keys({{Color::white(), 0}, {Color(1, 0.75f, 0.5f), 1}}, {{1, 0}, {1, 0.6f}, {0, 1}}), .gravity = 0.9f,
            .drag = 1.6f};
}

// Both colours are darkened from c, to 0.55 and 0.8 of its brightness; a family that wants its
// pieces in the preset's own colour has to set colorA and colorB again. The spawn radius grows
// with s itself, unlike speed and size, which grow with its root.
EffectLayer EffectBuilder::DebrisLayer(float s, Color c, int count) {
    return {.name = "debris", .sprite = EffectSprites::Shard(), .order = 2, .burst = count, .duration = 0.1f,
            .lifetime = {0.8f, 1.5f}, .speed = {4.0f * Root(s), 9.0f * Root(s)}, .size = {0.14f * Root(s), 0.34f * Root(s)},
            .colorA = Tone(c, 0.55f), .colorB = Tone(c, 0.8f), .randomRotation = true, .spin = 400,
            .fade = Alpha({{1, 0}, {1, 0.8f}, {0, 1}}), .gravity = 2.2f, .drag = 0.4f, .shape = Shape::Cone,
            .radius = 0.2f * s, .angle = 55};
}

// The size is what the ring reaches at the end of its life. It opens from a tenth of that and is
// at 0.8 by half time, so it spreads fast and then slows: s = 1 runs 0.24, 1.92, 2.4.
EffectLayer EffectBuilder::RingLayer(float s, Color c, float life) {
    return {.name = "ring", .sprite = EffectSprites::Ring(), .blend = BlendMode::Additive, .order = 3, .burst = 1,
            .duration = 0.1f, .lifetime = life, .speed = 0.0f, .size = 2.4f * s,
            .colorA = WithAlpha(Mix(c, Color::white(), 0.4f), 0.8f), .colorB = WithAlpha(Mix(c, Color::white(), 0.4f), 0.8f),
            .fade = Alpha({{1, 0}, {0.6f, 0.5f}, {0, 1}}), .grow = LinearCurve{{0, 0.1f}, {0.5f, 0.8f}, {1, 1}}};
}

// The order of -2 puts dust behind the smoke recipe's -1. Families that use dust as their main
// layer raise it to 0.
EffectLayer EffectBuilder::DustLayer(float s, Color c, int count, float life) {
    return {.name = "dust", .sprite = EffectSprites::Puff(), .order = -2, .burst = count, .duration = 0.1f,
            .lifetime = {0.6f * life, life}, .speed = {0.3f * s, 1.2f * s}, .size = {0.55f * s, 0.9f * s}, .colorA = c,
            .colorB = Tone(c, 0.85f), .randomRotation = true, .spin = 40,
            .fade = Alpha({{0, 0}, {0.95f, 0.1f}, {0.6f, 0.55f}, {0, 1}}), .grow = LinearCurve::Linear(0.6f, 1.5f),
            .drag = 2.5f, .rise = 0.1f * s, .shape = Shape::Circle, .radius = 0.3f * s};
}

// Appends to a list that already holds the family's main layer; called on an empty one, the first
// extra would take the root. The skip mask names the flags a family has dealt with itself, so that
// a row asking for them does not get the layer twice.
void EffectBuilder::Extras(const EffectPreset& p, Layers& out, uint8_t skip) {
    // The complement is worked out as an int, and storing it in eight bits keeps just the flag
    // bits. Flags of smoke and sparks with smoke skipped leave sparks alone.
    const uint8_t x = p.extras & ~skip;
    const float s = p.scale;
    if (x & kFlash) out.push_back(FlashLayer(s, Mix(p.main, Color::white(), 0.5f)));
    if (x & kRing) out.push_back(RingLayer(s, p.main, 0.35f + 0.05f * s));
    // The counts follow the preset but have a base or a floor, so small effects still show
    // something. A count of 20 gives 28 sparks, 16 pieces of debris, 10 smoke puffs and 10 dust
    // puffs; a count of 3 gives 11, 7, 3 and 4.
    if (x & kSparks) out.push_back(SparksLayer(s, p.main, 8 + p.count, 0.8f));
    if (x & kDebris) out.push_back(DebrisLayer(s, p.accent, 6 + p.count / 2));
    if (x & kSmoke) out.push_back(SmokeLayer(s, p.accent, std::max(3, p.count / 2), 1.6f + 0.1f * s));
    // Ground dust keeps its own earthy colour whatever the preset's colours are.
    if (x & kGroundDust) out.push_back(DustLayer(s, Color(0.55f, 0.48f, 0.4f), std::max(4, p.count / 2), 1.4f));
}

// ---------------- the builder ----------------

EffectBuilder::Layers EffectBuilder::FamilyLayers(const EffectPreset& p) {
    // A family value outside this list falls through to an empty result, and Build then attaches
    // nothing. A new family needs its case here as well as its method.
    switch (p.family) {
        case EffectFamily::Explosion: return Explosion(p);
        case EffectFamily::Nuke: return Nuke(p);
        case EffectFamily::Dust: return Dust(p);
        case EffectFamily::Fire: return Fire(p);
        case EffectFamily::Smoke: return Smoke(p);
        case EffectFamily::Splash: return Splash(p);
        case EffectFamily::Shards: return Shards(p);
        case EffectFamily::Blood: return Blood(p);
        case EffectFamily::Firework: return Firework(p);
        case EffectFamily::Lightning: return Lightning(p);
        case EffectFamily::Portal: return Portal(p);
        case EffectFamily::Sparks: return Sparks(p);
        case EffectFamily::Puff: return Puff(p);
        case EffectFamily::Ring: return Ring(p);
        case EffectFamily::Leaves: return Leaves(p);
        case EffectFamily::Burn: return Burn(p);
        case EffectFamily::Melt: return Melt(p);
        case EffectFamily::Spikes: return Spikes(p);
        case EffectFamily::Glyph: return Glyph(p);
    }
    return {};
}

void EffectBuilder::Build(const EffectPreset& p, GameObject& root) {
    Layers layers = FamilyLayers(p);
    for (size_t i = 0; i < layers.size(); ++i) {
        // Taken by non-const reference because the path loop below eats the front of the name; the
        // list is Build's own, so nothing outside sees the change.
        EffectLayer& l = layers[i];
        if (i == 0) {
            l.Attach(root);
            continue;
        }
        // Each layer starts again from the root. For "axis/core" the loop creates a child "axis",
        // cuts the name down to "core" and leaves the parent at "axis", where the layer is then
        // attached. The nodes on the way are created anew, not looked up, so two layers with the
        // same prefix would get two separate parents.
        Transform* parent = root.transformPtr();
        // Each part of the name before its last slash is a new child on the way.
        for (size_t slash; (slash = l.name.find('/')) != std::string::npos; l.name.erase(0, slash + 1))
            parent = GameObject::Create(l.name.substr(0, slash), parent)->transformPtr();
        l.AttachChild(*parent);
    }
}

// ---------------- families ----------------

EffectBuilder::Layers EffectBuilder::Explosion(const EffectPreset& p) {
    const float s = p.scale;
    // Hot and light at first, cooling to a sooty brown as it fades into the smoke.
    const EffectLayer fire{
        .sprite = EffectSprites::Puff(), .order = 1, .burst = p.count, .duration = 0.1f, .lifetime = {0.55f * p.life, p.life},
        .speed = {0.8f * s, 2.6f * s}, .size = {0.45f * s, 0.8f * s}, .colorA = Mix(p.main, Color(1, 0.95f, 0.6f), 0.4f),
        .colorB = p.main, .randomRotation = true, .spin = 60,
        .fade = Keys({{Color::white(), 0}, {Color(1, 0.8f, 0.6f), 0.3f}, {Color(0.45f, 0.25f, 0.15f), 1}},
                     {{1, 0}, {0.95f, 0.35f}, {0, 1}}),
        .grow = LinearCurve{{0, 0.5f}, {0.3f, 1.0f}, {1, 1.3f}}, .drag = 4.5f, .rise = 0.3f * s, .shape = Shape::Circle,
        .radius = 0.15f * s};

    // A hot yellow heart over the orange body, gone before the body is.
    EffectLayer core = fire;
    // The core starts as a copy of the fire, so sprite, drag, growth, rise and spawn radius follow
    // that layer unless they are set here. It needs a name because it goes on a child.
    core.name = "core";
    core.order = 2;
    core.burst = std::max(3, p.count / 2);
    // With a life of 1 the core is gone by 0.6 at the latest, while the body lasts up to 1.
    core.lifetime = MinMaxCurve(0.35f * p.life, 0.6f * p.life);
    core.speed = MinMaxCurve(0.3f * s, 1.2f * s);
    core.size = MinMaxCurve(0.35f * s, 0.6f * s);
    // Fixed colours, so the heart looks equally hot whatever the preset's main colour is.
    core.colorA = Color(1, 0.98f, 0.8f);
    core.colorB = Color(1, 0.85f, 0.4f);
    core.fade = Keys({{Color::white(), 0}, {Color(1, 0.8f, 0.5f), 1}}, {{1, 0}, {0.8f, 0.5f}, {0, 1}});
    Layers out{fire, core, FlashLayer(s, Mix(p.main, Color::white(), 0.6f)),
               SmokeLayer(s, p.accent, std::max(4, p.count), 1.3f + 0.12f * s)};
    // Flash and smoke are already in the list, whether or not the row asks for them, and this
    // smoke is thicker than the optional one: a count of 20 gives 20 puffs instead of 10.
    Extras(p, out, kFlash | kSmoke);
    return out;
}

EffectBuilder::Layers EffectBuilder::Nuke(const EffectPreset& p) {
    const float s = p.scale;
    const Color glow = Mix(p.main, Color::white(), 0.3f);
    const EffectLayer fire{
        .sprite = EffectSprites::Puff(), .order = 1, .burst = p.count, .duration = 0.1f, .lifetime = {0.6f * p.life, p.life},
        .speed = {0.3f * s, 0.9f * s}, .size = {0.28f * s, 0.45f * s}, .colorA = glow, .colorB = p.main,
        .randomRotation = true, .spin = 30,
        .fade = Keys({{Color::white(), 0}, {Color(1, 0.7f, 0.5f), 0.4f}, {Color(0.5f, 0.2f, 0.1f), 1}},
                     {{1, 0}, {0.9f, 0.4f}, {0, 1}}),
        .grow = LinearCurve{{0, 0.5f}, {0.3f, 1.0f}, {1, 1.25f}}, .drag = 2.5f, .rise = 0.12f * s, .shape = Shape::Circle,
        .radius = 0.08f * s};

    EffectLayer flash = FlashLayer(s, Color(1, 1, 0.92f));
    // More than twice the recipe's 0.16, so the white-out lingers while the fireball opens.
    flash.lifetime = 0.35f;
    flash.size = 2.6f * s;

    // The stem: a column of smoke pushed straight up, lit from below at first.
    const EffectLayer stem{
        .name = "stem", .sprite = EffectSprites::Puff(), .order = 0, .rate = 16, .duration = 1.2f, .lifetime = {2.4f, 3.2f},
        .speed = {0.55f * s, 0.8f * s}, .size = {0.16f * s, 0.24f * s}, .colorA = Mix(p.accent, p.main, 0.35f),
        .colorB = p.accent, .randomRotation = true, .spin = 20,
        .fade = Keys({{Color(1.6f, 1.2f, 0.9f), 0}, {Color::white(), 0.3f}, {Color(0.8f, 0.8f, 0.8f), 1}},
                     {{0, 0}, {0.95f, 0.08f}, {0.8f, 0.7f}, {0, 1}}),
        .grow = LinearCurve::Linear(0.7f, 1.4f), .drag = 0.9f, .shape = Shape::Cone, .radius = 0.06f * s, .angle = 5};

    // The cap: a wide cloud that gathers where the stem ends.
    const EffectLayer cap{
        .name = "cap", .sprite = EffectSprites::Puff(), .order = 2, .burst = 16, .duration = 0.1f, .delay = 0.35f,
        .lifetime = {2.8f, 3.8f}, .speed = {0.08f * s, 0.3f * s}, .size = {0.3f * s, 0.45f * s},
        .colorA = Mix(p.accent, p.main, 0.5f), .colorB = p.accent, .randomRotation = true, .spin = 15,
        .fade = Keys({{Color(1.5f, 1.15f, 0.85f), 0}, {Color::white(), 0.35f}, {Color(0.75f, 0.75f, 0.75f), 1}},
                     {{0, 0}, {0.95f, 0.1f}, {0.85f, 0.7f}, {0, 1}}),
        .grow = LinearCurve::Linear(0.5f, 1.3f), .drag = 0.8f, .rise = 0.05f * s, .shape = Shape::Circle,
        .radius = 0.22f * s, .offset = {0, 0.95f * s}};

    // The ring has its own node: the bomb's effect script moves it up and down each time.
    const EffectLayer wave{
        .name = "shockWaveParticle", .sprite = EffectSprites::FlatRing(), .blend = BlendMode::Additive, .order = 3,
        .burst = 1, .duration = 0.1f, .lifetime = 1.5f, .speed = 0.0f, .size = 1.0f * s,
        .colorA = WithAlpha(Mix(p.main, Color::white(), 0.6f), 0.85f),
        .colorB = WithAlpha(Mix(p.main, Color::white(), 0.6f), 0.85f), .fade = Alpha({{1, 0}, {0.6f, 0.5f}, {0, 1}}),
        .grow = LinearCurve{{0, 0.1f}, {0.4f, 0.75f}, {1, 1}}};

    // The fire comes first and takes the root; the others are named children. The cap is delayed
    // by 0.35 s to give the stem a start, and the sparks use about a third of the scale so that
    // they stay small beside the cloud.
    Layers out{fire, flash, stem, cap, wave, SparksLayer(s * 0.35f, glow, 40, 1.4f)};
    // Sparks and flash are built in above; smoke, debris, ring and ground dust can still be added
    // by the row.
    Extras(p, out, kSparks | kFlash);
    return out;
}

EffectBuilder::Layers EffectBuilder::Dust(const EffectPreset& p) {
    EffectLayer l = DustLayer(p.scale, p.main, p.count, p.life);
    // Here the dust is the main layer, so it leaves the background order the recipe gives it.
    l.order = 0;
    Layers out{l};
    // Building dust throws small chips rather than the big pieces of a blast.
    if (p.extras & kDebris) out.push_back(DebrisLayer(p.scale * 0.4f, p.accent, 4 + p.count / 2));
    // Debris is masked because the smaller chips stand in for it; unmasked, the row would get the
    // big pieces as well.
    Extras(p, out, kDebris);
    return out;
}

// A looping effect: the preset's count is a rate in puffs per second here, not the size of a
// burst. With a count of 20 and a life of 1, particles last 0.775 s on average, so about 15 are
// alive at once.
EffectBuilder::Layers EffectBuilder::Fire(const EffectPreset& p) {
    const float s = p.scale;
    // The burning object replaces the flame's box with its sprite's outline.
    const EffectLayer flame{
        .sprite = EffectSprites::Puff(), .order = 1, .rate = static_cast<float>(p.count), .duration = 1.0f, .loop = true,
        .lifetime = {0.55f * p.life, p.life}, .speed = {0.2f, 0.6f}, .size = {0.6f * s, 1.0f * s},
        .colorA = Color(1, 0.78f, 0.3f), .colorB = p.main, .randomRotation = true, .spin = 90,
        .fade = Keys({{Color(1, 1, 0.85f), 0}, {Color(1, 0.7f, 0.45f), 0.45f}, {Color(0.75f, 0.2f, 0.08f), 1}},
                     {{0, 0}, {1, 0.12f}, {0.85f, 0.55f}, {0, 1}}),
        .grow = LinearCurve{{0, 0.6f}, {0.25f, 1.0f}, {1, 0.25f}}, .rise = 1.4f, .shape = Shape::Box,
        .box = {0.8f * s, 0.5f * s}};
    // A quarter of the flame's rate, but at least one puff per second: a count of 20 gives 5, a
    // count of 2 gives 1. The offset starts the smoke above the middle of the flame.
    const EffectLayer smoke{
        .name = "smoke", .sprite = EffectSprites::Puff(), .order = 0, .rate = std::max(1.0f, p.count * 0.25f),
        .duration = 1.0f, .loop = true, .lifetime = {1.3f, 1.9f}, .speed = {0.1f, 0.3f}, .size = {0.5f * s, 0.8f * s},
        .colorA = p.accent, .colorB = Tone(p.accent, 1.4f), .randomRotation = true, .spin = 30,
        .fade = Alpha({{0, 0}, {0.45f, 0.2f}, {0.25f, 0.7f}, {0, 1}}), .grow = LinearCurve::Linear(0.8f, 2.0f),
        .rise = 1.6f, .shape = Shape::Box, .box = {0.6f * s, 0.2f * s}, .offset = {0, 0.5f * s}};
    // Extras is not called, so a row's flags change nothing for this family.
    return {flame, smoke};
}

EffectBuilder::Layers EffectBuilder::Smoke(const EffectPreset& p) {
    const float s = p.scale;
    // Dividing by the 1.5 s of emission makes the count the rough total of puffs: 12 gives 8 per
    // second for 1.5 s. The duration and the divisor have to change together.
    Layers out{{.sprite = EffectSprites::Puff(), .order = 0, .rate = p.count / 1.5f, .duration = 1.5f,
                .lifetime = {0.6f * p.life, p.life}, .speed = {0.1f * s, 0.3f * s}, .size = {0.7f * s, 1.0f * s},
                .colorA = p.main, .colorB = p.accent, .randomRotation = true, .spin = 25,
                .fade = Alpha({{0, 0}, {0.85f, 0.12f}, {0.6f, 0.6f}, {0, 1}}), .grow = LinearCurve::Linear(0.6f, 1.8f),
                .drag = 0.8f, .rise = 0.5f * s, .shape = Shape::Circle, .radius = 0.2f * s}};
    Extras(p, out);
    return out;
}
