// The families of smaller effects: splashes, chips, blood, fireworks, lightning, portals, hits,
// puffs, halos, leaves, burns, melts, thorns and the seal.
#include <algorithm>
#include <cmath>

#include "frame/effects/effect_builder.hpp"
#include "frame/effects/effect_sprites.hpp"

using namespace eng;
using Shape = ParticleSystemShapeType;

void EffectBuilder::Splash(const EffectPreset& p, GameObject& root) {
    const float s = p.scale;
    const float up = std::sqrt(2.0f * kGravity * s);  // speed that throws a drop s metres high
    const bool glowing = p.family == EffectFamily::Splash && (p.extras & kFlash);
    EffectLayer drops;
    drops.sprite = EffectSprites::Spark();
    drops.blend = glowing ? BlendMode::Additive : BlendMode::Alpha;
    drops.order = 1;
    drops.burst = p.count;
    drops.duration = 0.1f;
    drops.lifetime = MinMaxCurve(0.6f * p.life, p.life);
    drops.speed = MinMaxCurve(0.5f * up, 1.0f * up);
    drops.gravity = 1.0f;
    drops.size = MinMaxCurve(0.2f * Root(s), 0.4f * Root(s));
    drops.shape = Shape::Cone;
    drops.angle = 24;
    drops.radius = 0.15f * s;
    drops.colorA = p.main;
    drops.colorB = Mix(p.main, p.accent, 0.5f);
    drops.fade = Alpha({{1, 0}, {1, 0.7f}, {0, 1}});
    drops.Attach(root);

    EffectLayer mist;
    mist.name = "mist";
    mist.sprite = EffectSprites::Puff();
    mist.blend = drops.blend;
    mist.order = 0;
    mist.burst = std::max(3, p.count / 3);
    mist.duration = 0.1f;
    mist.lifetime = MinMaxCurve(0.6f, 1.0f);
    mist.speed = MinMaxCurve(0.2f * up, 0.5f * up);
    mist.drag = 2.5f;
    mist.size = MinMaxCurve(0.4f * s, 0.65f * s);
    mist.grow = LinearCurve::Linear(0.6f, 1.4f);
    mist.randomRotation = true;
    mist.shape = Shape::Cone;
    mist.angle = 35;
    mist.radius = 0.2f * s;
    mist.colorA = Mix(p.main, Color::white(), 0.4f);
    mist.colorB = p.main;
    mist.fade = Alpha({{0, 0}, {0.8f, 0.15f}, {0, 1}});
    mist.AttachChild(root.transform());

    if (p.extras & kRing) {
        // Foam spreading on the surface, seen edge on.
        EffectLayer foam = RingLayer(s, Color::white(), 0.6f);
        foam.sprite = EffectSprites::FlatRing();
        foam.size = 0.7f * s;  // the flat ring is four times as wide as this
        foam.blend = BlendMode::Alpha;
        foam.name = "foam";
        foam.AttachChild(root.transform());
    }
    Extras(p, root, kRing);
}

void EffectBuilder::Shards(const EffectPreset& p, GameObject& root) {
    const float s = p.scale;
    EffectLayer chips = DebrisLayer(s, p.main, p.count);
    chips.name.clear();
    chips.lifetime = MinMaxCurve(0.5f * p.life, p.life);
    chips.speed = MinMaxCurve(2.5f * Root(s), 6.5f * Root(s));
    chips.gravity = 1.2f;
    chips.shape = Shape::Point;
    chips.size = MinMaxCurve(0.25f * Root(s), 0.45f * Root(s));
    chips.colorA = p.main;
    chips.colorB = Mix(p.main, Color::white(), 0.5f);
    chips.Attach(root);

    Transform& t = root.transform();
    EffectLayer glitter = SparksLayer(s, Mix(p.main, Color::white(), 0.5f), p.count, 0.6f);
    glitter.name = "glitter";
    glitter.gravity = 0.2f;
    glitter.drag = 2.5f;
    glitter.speed = MinMaxCurve(1.0f * Root(s), 4.0f * Root(s));
    glitter.fade = Alpha({{1, 0}, {0.8f, 0.5f}, {0, 1}});
    glitter.AttachChild(t);

    EffectLayer mist = DustLayer(s * 0.7f, Mix(p.main, Color::white(), 0.6f), 4, 0.8f);
    mist.name = "mist";
    mist.fade = Alpha({{0, 0}, {0.55f, 0.15f}, {0, 1}});
    mist.AttachChild(t);
    Extras(p, root);
}

void EffectBuilder::Blood(const EffectPreset& p, GameObject& root) {
    const float s = p.scale;
    EffectLayer drops;
    drops.sprite = EffectSprites::Spark();
    drops.order = 1;
    drops.burst = p.count;
    drops.duration = 0.1f;
    drops.lifetime = MinMaxCurve(0.5f * p.life, p.life);
    drops.speed = MinMaxCurve(2.0f * Root(s), 6.0f * Root(s));
    drops.gravity = 1.5f;
    drops.size = MinMaxCurve(0.18f * Root(s), 0.36f * Root(s));
    drops.shape = Shape::Cone;
    drops.angle = 55;
    drops.radius = 0.1f * s;
    drops.colorA = p.main;
    drops.colorB = p.accent;
    drops.fade = Alpha({{1, 0}, {1, 0.75f}, {0, 1}});
    drops.Attach(root);

    EffectLayer mist = DustLayer(s, p.main, 4, 0.6f);
    mist.name = "mist";
    mist.speed = MinMaxCurve(0.5f * s, 1.5f * s);
    mist.drag = 3.5f;
    mist.rise = 0;
    mist.size = MinMaxCurve(0.45f * s, 0.75f * s);
    mist.fade = Alpha({{0, 0}, {0.85f, 0.1f}, {0, 1}});
    mist.AttachChild(root.transform());
    Extras(p, root);
}

void EffectBuilder::Firework(const EffectPreset& p, GameObject& root) {
    const float s = p.scale;
    EffectLayer stars;
    stars.sprite = EffectSprites::Spark();
    stars.order = 2;
    stars.burst = p.count;
    stars.duration = 0.1f;
    stars.lifetime = MinMaxCurve(0.75f * p.life, p.life);
    // Speeds bunched near the top make a shell of stars with a thinner inside.
    stars.speed = MinMaxCurve(1.0f * s, 1.75f * s);
    stars.drag = 1.8f;
    stars.gravity = 0.12f;
    stars.size = MinMaxCurve(0.35f, 0.6f);
    stars.shape = Shape::Point;
    stars.colorA = p.main;
    stars.colorB = Mix(p.main, p.accent, 0.35f);
    stars.fade = Keys({{Color::white(), 0}, {Color::white(), 0.5f}, {Color(0.8f, 0.6f, 0.5f), 1}}, {{1, 0}, {1, 0.55f}, {0, 1}});
    stars.Attach(root);

    Transform& t = root.transform();
    FlashLayer(s * 0.35f, Mix(p.main, Color::white(), 0.6f)).AttachChild(t);

    EffectLayer glitter;
    glitter.name = "glitter";
    glitter.sprite = EffectSprites::Spark();
    glitter.order = 3;
    glitter.burst = p.count / 2;
    glitter.duration = 0.1f;
    glitter.delay = 0.3f * p.life;
    glitter.lifetime = MinMaxCurve(0.4f, 0.8f);
    glitter.speed = MinMaxCurve(0.3f * s, 0.9f * s);
    glitter.drag = 1.5f;
    glitter.gravity = 0.3f;
    glitter.size = MinMaxCurve(0.15f, 0.25f);
    glitter.shape = Shape::Circle;
    glitter.radius = 0.45f * s;
    glitter.colorA = p.accent;
    glitter.colorB = Color::white();
    glitter.fade = Alpha({{1, 0}, {0.3f, 0.25f}, {1, 0.5f}, {0.3f, 0.75f}, {0, 1}});  // twinkle
    glitter.AttachChild(t);
    Extras(p, root, kFlash);
}

void EffectBuilder::Lightning(const EffectPreset& p, GameObject& root) {
    const float s = p.scale;
    const int flickers = std::max(2, static_cast<int>(std::lround(p.life / 0.15f)));
    EffectLayer bolts;
    bolts.sprite = EffectSprites::Bolt();
    bolts.blend = BlendMode::Additive;
    bolts.order = 2;
    bolts.burst = p.count;
    bolts.cycles = flickers;
    bolts.interval = 0.15f;
    bolts.duration = 0.15f * flickers;
    bolts.lifetime = MinMaxCurve(0.08f, 0.16f);
    bolts.speed = 0.0f;
    bolts.size = MinMaxCurve(0.35f * s, 0.6f * s);
    const bool burst = (p.extras & kRing) != 0;  // the end of a ball: bolts every way
    bolts.randomRotation = burst;
    bolts.tilt = burst ? 0 : 30;
    bolts.shape = Shape::Circle;
    bolts.radius = 0.3f * s;
    bolts.offset = {0, burst ? 0 : 0.3f * s};
    bolts.colorA = Color::white();
    bolts.colorB = p.main;
    bolts.fade = Alpha({{1, 0}, {0.3f, 0.5f}, {1, 0.6f}, {0, 1}});
    bolts.Attach(root);

    Transform& t = root.transform();
    EffectLayer glow = FlashLayer(s * 0.6f, p.main);
    glow.name = "glow";
    glow.cycles = flickers;
    glow.interval = 0.15f;
    glow.duration = bolts.duration;
    glow.lifetime = 0.14f;
    glow.colorA = glow.colorB = WithAlpha(p.main, 0.55f);
    glow.AttachChild(t);

    SparksLayer(s * 0.6f, Mix(p.main, Color::white(), 0.4f), 6 + 4 * p.count, 0.6f).AttachChild(t);
    Extras(p, root, kSparks);
}

void EffectBuilder::Portal(const EffectPreset& p, GameObject& root) {
    const float s = p.scale;
    EffectLayer swirl;
    swirl.sprite = EffectSprites::Ring();
    swirl.blend = BlendMode::Additive;
    swirl.order = 1;
    swirl.localSpace = true;  // the portal is turned after it is spawned
    swirl.rate = static_cast<float>(p.count);
    swirl.duration = p.life;
    swirl.lifetime = MinMaxCurve(0.7f, 0.9f);
    swirl.speed = 0.0f;
    swirl.size = MinMaxCurve(0.9f * s, 1.0f * s);
    swirl.grow = LinearCurve::Linear(1.0f, 0.25f);  // rings fall into the middle
    swirl.randomRotation = true;
    swirl.spin = 180;
    swirl.colorA = p.main;
    swirl.colorB = p.accent;
    swirl.fade = Alpha({{0, 0}, {0.9f, 0.3f}, {0, 1}});
    swirl.Attach(root);

    // The dragon's script reads the "axis" rotation and the "core" position of this node.
    GameObject* axis = GameObject::Create("axis", &root.transform());
    EffectLayer core;
    core.name = "core";
    core.blend = BlendMode::Additive;
    core.order = 2;
    core.localSpace = true;
    core.rate = 12;
    core.duration = p.life;
    core.lifetime = MinMaxCurve(0.4f, 0.6f);
    core.speed = 0.0f;
    core.size = MinMaxCurve(0.4f * s, 0.6f * s);
    core.colorA = core.colorB = WithAlpha(Mix(p.accent, Color::white(), 0.4f), 0.7f);
    core.fade = Alpha({{0, 0}, {1, 0.3f}, {0, 1}});
    core.AttachChild(axis->transform());

    EffectLayer pull;
    pull.name = "pull";
    pull.sprite = EffectSprites::Spark();
    pull.blend = BlendMode::Additive;
    pull.order = 3;
    pull.localSpace = true;
    pull.rate = 2.5f * p.count;
    pull.duration = p.life;
    pull.lifetime = MinMaxCurve(0.3f, 0.4f);
    pull.speed = MinMaxCurve(-1.4f * s, -1.1f * s);  // from the rim inward
    pull.size = MinMaxCurve(0.15f, 0.3f);
    pull.shape = Shape::Circle;
    pull.radius = 0.5f * s;
    pull.fromEdge = true;
    pull.colorA = p.accent;
    pull.colorB = Color::white();
    pull.fade = Alpha({{0, 0}, {1, 0.3f}, {0, 1}});
    pull.AttachChild(root.transform());
}

void EffectBuilder::Sparks(const EffectPreset& p, GameObject& root) {
    const float s = p.scale;
    EffectLayer l = SparksLayer(s, p.main, p.count, p.life);
    l.name.clear();
    l.Attach(root);
    if (!(p.extras & kFlash)) {
        // Every hit gets at least a small flash; a row asking for one gets the full size.
        EffectLayer small = FlashLayer(s * 0.5f, Mix(p.main, Color::white(), 0.5f));
        small.AttachChild(root.transform());
    }
    Extras(p, root);
}

void EffectBuilder::Puff(const EffectPreset& p, GameObject& root) {
    const float s = p.scale;
    EffectLayer poof = DustLayer(s, p.main, p.count, p.life);
    poof.name.clear();
    poof.order = 0;
    poof.speed = MinMaxCurve(0.6f * s, 1.6f * s);
    poof.drag = 3.5f;
    poof.colorA = p.main;
    poof.colorB = Mix(p.main, Color::white(), 0.5f);
    poof.fade = Alpha({{0, 0}, {0.95f, 0.08f}, {0.6f, 0.5f}, {0, 1}});
    poof.Attach(root);

    Transform& t = root.transform();
    EffectLayer bits = DebrisLayer(s * 0.6f, p.accent, 12);
    bits.name = "bits";
    bits.colorA = p.accent;
    bits.colorB = Mix(p.accent, Color::white(), 0.3f);
    bits.gravity = 1.2f;
    bits.AttachChild(t);
    RingLayer(s * 0.7f, p.accent, 0.4f).AttachChild(t);
    Extras(p, root, kRing);
}

void EffectBuilder::Ring(const EffectPreset& p, GameObject& root) {
    const float s = p.scale;
    EffectLayer ring = RingLayer(s * 0.5f, p.main, p.life);
    ring.name.clear();
    ring.cycles = 2;
    ring.interval = 0.2f * p.life;
    ring.duration = 0.3f * p.life;
    ring.colorA = ring.colorB = WithAlpha(p.main, 0.9f);
    ring.fade = Alpha({{0, 0}, {1, 0.15f}, {0.6f, 0.6f}, {0, 1}});
    ring.Attach(root);

    Transform& t = root.transform();
    EffectLayer inner = FlashLayer(s * 0.35f, p.accent);
    inner.name = "inner";
    inner.lifetime = 0.5f * p.life;
    inner.colorA = inner.colorB = WithAlpha(p.accent, 0.5f);
    inner.AttachChild(t);

    EffectLayer sparkle = SparksLayer(s * 0.3f, Mix(p.main, p.accent, 0.5f), p.count, 0.9f);
    sparkle.name = "sparkle";
    sparkle.shape = Shape::Circle;
    sparkle.radius = 0.5f * s;
    sparkle.fromEdge = true;
    sparkle.gravity = 0.1f;
    sparkle.drag = 1.5f;
    sparkle.AttachChild(t);
    Extras(p, root, kRing);
}

void EffectBuilder::Leaves(const EffectPreset& p, GameObject& root) {
    const float s = p.scale;
    EffectLayer leaves;
    leaves.sprite = EffectSprites::Leaf();
    leaves.order = 1;
    leaves.burst = p.count;
    leaves.duration = 0.1f;
    leaves.lifetime = MinMaxCurve(0.7f * p.life, p.life);
    leaves.speed = MinMaxCurve(0.8f * s, 2.0f * s);
    leaves.drag = 2.0f;
    leaves.gravity = 0.25f;
    leaves.size = MinMaxCurve(0.25f, 0.4f);
    leaves.randomRotation = true;
    leaves.spin = 220;
    leaves.shape = Shape::Circle;
    leaves.radius = 0.3f * s;
    leaves.colorA = p.main;
    leaves.colorB = p.accent;
    leaves.fade = Alpha({{1, 0}, {1, 0.7f}, {0, 1}});
    leaves.Attach(root);

    EffectLayer puff = DustLayer(s * 0.8f, Mix(p.main, Color::white(), 0.4f), 3, 0.7f);
    puff.fade = Alpha({{0, 0}, {0.4f, 0.15f}, {0, 1}});
    puff.AttachChild(root.transform());
    Extras(p, root);
}

void EffectBuilder::Burn(const EffectPreset& p, GameObject& root) {
    const float s = p.scale;
    EffectLayer embers = SparksLayer(s, p.main, p.count, p.life);
    embers.name.clear();
    embers.speed = MinMaxCurve(0.5f, 2.0f);
    embers.gravity = -0.1f;  // embers drift up
    embers.shape = Shape::Circle;
    embers.radius = 0.3f * s;
    embers.Attach(root);

    Transform& t = root.transform();
    EffectLayer glow = FlashLayer(s * 0.6f, p.main);
    glow.name = "glow";
    glow.lifetime = p.life;
    glow.grow = LinearCurve::Linear(1.0f, 0.5f);
    glow.colorA = glow.colorB = WithAlpha(p.main, 0.7f);
    glow.AttachChild(t);
    EffectLayer smoke = SmokeLayer(s, p.accent, 3, 1.2f);
    smoke.rise = 1.0f;
    smoke.AttachChild(t);
    Extras(p, root);
}

void EffectBuilder::Melt(const EffectPreset& p, GameObject& root) {
    const float s = p.scale;
    const float up = std::sqrt(2.0f * kGravity * s) * 0.8f;
    EffectLayer lava;
    lava.sprite = EffectSprites::Spark();
    lava.blend = BlendMode::Additive;
    lava.order = 2;
    lava.burst = p.count;
    lava.duration = 0.1f;
    lava.lifetime = MinMaxCurve(0.6f * p.life, p.life);
    lava.speed = MinMaxCurve(0.5f * up, up);
    lava.gravity = 1.2f;
    lava.size = MinMaxCurve(0.2f * Root(s), 0.4f * Root(s));
    lava.shape = Shape::Cone;
    lava.angle = 35;
    lava.radius = 0.2f * s;
    lava.colorA = p.main;
    lava.colorB = Color(1, 0.3f, 0.05f);
    lava.fade = Keys({{Color::white(), 0}, {Color(0.7f, 0.3f, 0.2f), 1}}, {{1, 0}, {1, 0.7f}, {0, 1}});
    lava.Attach(root);

    Transform& t = root.transform();
    EffectLayer glow = FlashLayer(s * 0.8f, p.main);
    glow.name = "glow";
    glow.lifetime = 0.6f * p.life;
    glow.colorA = glow.colorB = WithAlpha(p.main, 0.7f);
    glow.AttachChild(t);
    SmokeLayer(s, p.accent, std::max(3, p.count / 2), 1.8f).AttachChild(t);
    Extras(p, root);
}

void EffectBuilder::Spikes(const EffectPreset& p, GameObject& root) {
    const float s = p.scale;
    EffectLayer spikes;
    spikes.sprite = EffectSprites::Spike();
    spikes.order = 1;
    spikes.burst = p.count;
    spikes.duration = 0.1f;
    spikes.lifetime = p.life;
    spikes.speed = 0.0f;
    spikes.size = MinMaxCurve(0.5f * s, 0.9f * s);
    spikes.grow = LinearCurve{{0, 0.15f}, {0.15f, 1.0f}, {0.75f, 1.0f}, {1, 0.1f}};
    spikes.tilt = 12;
    spikes.shape = Shape::Box;
    spikes.box = {1.2f * s, 0.01f};
    spikes.offset = {0, 0.4f * s};  // the thorns stand on the ground point
    spikes.colorA = p.main;
    spikes.colorB = Tone(p.main, 0.75f);
    spikes.fade = Alpha({{1, 0}, {1, 0.8f}, {0, 1}});
    spikes.Attach(root);

    DustLayer(s * 0.6f, p.accent, 5, 0.8f).AttachChild(root.transform());
    Extras(p, root);
}

void EffectBuilder::Glyph(const EffectPreset& p, GameObject& root) {
    const float s = p.scale;
    EffectLayer glyph;
    glyph.sprite = EffectSprites::Glyph();
    glyph.order = 1;
    glyph.burst = 1;
    glyph.duration = 0.1f;
    glyph.lifetime = p.life;
    glyph.speed = 0.0f;
    glyph.size = s;
    glyph.grow = LinearCurve{{0, 0.6f}, {0.15f, 1.08f}, {0.3f, 1.0f}, {1, 1.05f}};
    glyph.fade = Alpha({{0, 0}, {1, 0.1f}, {1, 0.75f}, {0, 1}});
    glyph.Attach(root);

    Transform& t = root.transform();
    FlashLayer(s * 0.6f, p.main).AttachChild(t);
    EffectLayer sparkle = SparksLayer(s * 0.3f, p.main, p.count, 1.1f);
    sparkle.name = "sparkle";
    sparkle.shape = Shape::Circle;
    sparkle.radius = 0.55f * s;
    sparkle.gravity = 0.1f;
    sparkle.drag = 1.5f;
    sparkle.AttachChild(t);
    Extras(p, root);
}
