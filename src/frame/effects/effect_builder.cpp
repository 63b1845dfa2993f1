#include "frame/effects/effect_builder.hpp"

#include <algorithm>
#include <cmath>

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
    EffectLayer l;
    l.name = "flash";
    l.blend = BlendMode::Additive;
    l.order = 3;
    l.burst = 1;
    l.duration = 0.1f;
    l.lifetime = 0.16f;
    l.speed = 0.0f;
    l.size = 2.2f * s;
    l.colorA = l.colorB = WithAlpha(c, 0.9f);
    l.grow = LinearCurve::Linear(0.55f, 1.0f);
    l.fade = Alpha({{1, 0}, {0.6f, 0.4f}, {0, 1}});
    return l;
}

EffectLayer EffectBuilder::SmokeLayer(float s, Color c, int count, float life) {
    EffectLayer l;
    l.name = "smoke";
    l.sprite = EffectSprites::Puff();
    l.order = -1;  // behind the fire it rises from
    l.burst = count;
    l.duration = 0.1f;
    l.delay = 0.06f;
    l.lifetime = MinMaxCurve(0.6f * life, life);
    // Slow enough that the cloud stays filled instead of opening into a ring.
    l.speed = MinMaxCurve(0.1f * s, 0.7f * s);
    l.drag = 2.2f;
    l.rise = 0.35f * s / std::max(life, 0.1f);
    l.size = MinMaxCurve(0.55f * s, 0.9f * s);
    l.grow = LinearCurve::Linear(0.6f, 1.7f);
    l.randomRotation = true;
    l.spin = 25;
    l.shape = Shape::Circle;
    l.radius = 0.35f * s;
    l.colorA = c;
    l.colorB = Tone(c, 1.25f);
    l.fade = Alpha({{0, 0}, {0.8f, 0.12f}, {0.55f, 0.6f}, {0, 1}});
    return l;
}

EffectLayer EffectBuilder::SparksLayer(float s, Color c, int count, float life) {
    EffectLayer l;
    l.name = "sparks";
    l.sprite = EffectSprites::Spark();
    // Blended, not added: added light washes out to white against the daylight sky.
    l.order = 4;
    l.burst = count;
    l.duration = 0.1f;
    l.lifetime = MinMaxCurve(0.5f * life, life);
    l.speed = MinMaxCurve(3.5f * Root(s), 9.0f * Root(s));
    l.drag = 1.6f;
    l.gravity = 0.9f;
    l.size = MinMaxCurve(0.12f * Root(s), 0.26f * Root(s));
    l.colorA = Mix(c, Color::white(), 0.3f);
    l.colorB = c;
    l.fade = Keys({{Color::white(), 0}, {Color(1, 0.75f, 0.5f), 1}}, {{1, 0}, {1, 0.6f}, {0, 1}});
    return l;
}

EffectLayer EffectBuilder::DebrisLayer(float s, Color c, int count) {
    EffectLayer l;
    l.name = "debris";
    l.sprite = EffectSprites::Shard();
    l.order = 2;
    l.burst = count;
    l.duration = 0.1f;
    l.lifetime = MinMaxCurve(0.8f, 1.5f);
    l.speed = MinMaxCurve(4.0f * Root(s), 9.0f * Root(s));
    l.gravity = 2.2f;
    l.drag = 0.4f;
    l.size = MinMaxCurve(0.14f * Root(s), 0.34f * Root(s));
    l.randomRotation = true;
    l.spin = 400;
    l.shape = Shape::Cone;
    l.angle = 55;
    l.radius = 0.2f * s;
    l.colorA = Tone(c, 0.55f);
    l.colorB = Tone(c, 0.8f);
    l.fade = Alpha({{1, 0}, {1, 0.8f}, {0, 1}});
    return l;
}

EffectLayer EffectBuilder::RingLayer(float s, Color c, float life) {
    EffectLayer l;
    l.name = "ring";
    l.sprite = EffectSprites::Ring();
    l.blend = BlendMode::Additive;
    l.order = 3;
    l.burst = 1;
    l.duration = 0.1f;
    l.lifetime = life;
    l.speed = 0.0f;
    l.size = 2.4f * s;
    l.grow = LinearCurve{{0, 0.1f}, {0.5f, 0.8f}, {1, 1}};
    l.colorA = l.colorB = WithAlpha(Mix(c, Color::white(), 0.4f), 0.8f);
    l.fade = Alpha({{1, 0}, {0.6f, 0.5f}, {0, 1}});
    return l;
}

EffectLayer EffectBuilder::DustLayer(float s, Color c, int count, float life) {
    EffectLayer l;
    l.name = "dust";
    l.sprite = EffectSprites::Puff();
    l.order = -2;
    l.burst = count;
    l.duration = 0.1f;
    l.lifetime = MinMaxCurve(0.6f * life, life);
    l.speed = MinMaxCurve(0.3f * s, 1.2f * s);
    l.drag = 2.5f;
    l.rise = 0.1f * s;
    l.size = MinMaxCurve(0.55f * s, 0.9f * s);
    l.grow = LinearCurve::Linear(0.6f, 1.5f);
    l.randomRotation = true;
    l.spin = 40;
    l.shape = Shape::Circle;
    l.radius = 0.3f * s;
    l.colorA = c;
    l.colorB = Tone(c, 0.85f);
    l.fade = Alpha({{0, 0}, {0.95f, 0.1f}, {0.6f, 0.55f}, {0, 1}});
    return l;
}

void EffectBuilder::Extras(const EffectPreset& p, GameObject& root, uint8_t skip) {
    const uint8_t x = p.extras & ~skip;
    Transform& t = root.transform();
    const float s = p.scale;
    if (x & kFlash) FlashLayer(s, Mix(p.main, Color::white(), 0.5f)).AttachChild(t);
    if (x & kRing) RingLayer(s, p.main, 0.35f + 0.05f * s).AttachChild(t);
    if (x & kSparks) SparksLayer(s, p.main, 8 + p.count, 0.8f).AttachChild(t);
    if (x & kDebris) DebrisLayer(s, p.accent, 6 + p.count / 2).AttachChild(t);
    if (x & kSmoke) SmokeLayer(s, p.accent, std::max(3, p.count / 2), 1.6f + 0.1f * s).AttachChild(t);
    if (x & kGroundDust) DustLayer(s, Color(0.55f, 0.48f, 0.4f), std::max(4, p.count / 2), 1.4f).AttachChild(t);
}

// ---------------- families ----------------

void EffectBuilder::Build(const EffectPreset& p, GameObject& root) {
    switch (p.family) {
        case EffectFamily::Explosion: Explosion(p, root); break;
        case EffectFamily::Nuke: Nuke(p, root); break;
        case EffectFamily::Dust: Dust(p, root); break;
        case EffectFamily::Fire: Fire(p, root); break;
        case EffectFamily::Smoke: Smoke(p, root); break;
        case EffectFamily::Splash: Splash(p, root); break;
        case EffectFamily::Shards: Shards(p, root); break;
        case EffectFamily::Blood: Blood(p, root); break;
        case EffectFamily::Firework: Firework(p, root); break;
        case EffectFamily::Lightning: Lightning(p, root); break;
        case EffectFamily::Portal: Portal(p, root); break;
        case EffectFamily::Sparks: Sparks(p, root); break;
        case EffectFamily::Puff: Puff(p, root); break;
        case EffectFamily::Ring: Ring(p, root); break;
        case EffectFamily::Leaves: Leaves(p, root); break;
        case EffectFamily::Burn: Burn(p, root); break;
        case EffectFamily::Melt: Melt(p, root); break;
        case EffectFamily::Spikes: Spikes(p, root); break;
        case EffectFamily::Glyph: Glyph(p, root); break;
    }
}

void EffectBuilder::Explosion(const EffectPreset& p, GameObject& root) {
    const float s = p.scale;
    EffectLayer fire;
    fire.sprite = EffectSprites::Puff();
    fire.order = 1;
    fire.burst = p.count;
    fire.duration = 0.1f;
    fire.lifetime = MinMaxCurve(0.55f * p.life, p.life);
    fire.speed = MinMaxCurve(0.8f * s, 2.6f * s);
    fire.drag = 4.5f;
    fire.rise = 0.3f * s;
    fire.size = MinMaxCurve(0.45f * s, 0.8f * s);
    fire.grow = LinearCurve{{0, 0.5f}, {0.3f, 1.0f}, {1, 1.3f}};
    fire.randomRotation = true;
    fire.spin = 60;
    fire.shape = Shape::Circle;
    fire.radius = 0.15f * s;
    fire.colorA = Mix(p.main, Color(1, 0.95f, 0.6f), 0.4f);
    fire.colorB = p.main;
    // Hot and light at first, cooling to a sooty brown as it fades into the smoke.
    fire.fade = Keys({{Color::white(), 0}, {Color(1, 0.8f, 0.6f), 0.3f}, {Color(0.45f, 0.25f, 0.15f), 1}},
                     {{1, 0}, {0.95f, 0.35f}, {0, 1}});
    fire.Attach(root);

    Transform& t = root.transform();
    // A hot yellow heart over the orange body, gone before the body is.
    EffectLayer core = fire;
    core.name = "core";
    core.order = 2;
    core.burst = std::max(3, p.count / 2);
    core.lifetime = MinMaxCurve(0.35f * p.life, 0.6f * p.life);
    core.speed = MinMaxCurve(0.3f * s, 1.2f * s);
    core.size = MinMaxCurve(0.35f * s, 0.6f * s);
    core.colorA = Color(1, 0.98f, 0.8f);
    core.colorB = Color(1, 0.85f, 0.4f);
    core.fade = Keys({{Color::white(), 0}, {Color(1, 0.8f, 0.5f), 1}}, {{1, 0}, {0.8f, 0.5f}, {0, 1}});
    core.AttachChild(t);
    FlashLayer(s, Mix(p.main, Color::white(), 0.6f)).AttachChild(t);
    SmokeLayer(s, p.accent, std::max(4, p.count), 1.3f + 0.12f * s).AttachChild(t);
    Extras(p, root, kFlash | kSmoke);
}

void EffectBuilder::Nuke(const EffectPreset& p, GameObject& root) {
    const float s = p.scale;
    const Color glow = Mix(p.main, Color::white(), 0.3f);
    EffectLayer fire;
    fire.sprite = EffectSprites::Puff();
    fire.order = 1;
    fire.burst = p.count;
    fire.duration = 0.1f;
    fire.lifetime = MinMaxCurve(0.6f * p.life, p.life);
    fire.speed = MinMaxCurve(0.3f * s, 0.9f * s);
    fire.drag = 2.5f;
    fire.rise = 0.12f * s;
    fire.size = MinMaxCurve(0.28f * s, 0.45f * s);
    fire.grow = LinearCurve{{0, 0.5f}, {0.3f, 1.0f}, {1, 1.25f}};
    fire.randomRotation = true;
    fire.spin = 30;
    fire.shape = Shape::Circle;
    fire.radius = 0.08f * s;
    fire.colorA = glow;
    fire.colorB = p.main;
    fire.fade = Keys({{Color::white(), 0}, {Color(1, 0.7f, 0.5f), 0.4f}, {Color(0.5f, 0.2f, 0.1f), 1}},
                     {{1, 0}, {0.9f, 0.4f}, {0, 1}});
    fire.Attach(root);

    Transform& t = root.transform();
    EffectLayer flash = FlashLayer(s, Color(1, 1, 0.92f));
    flash.lifetime = 0.35f;
    flash.size = 2.6f * s;
    flash.AttachChild(t);

    // The stem: a column of smoke pushed straight up, lit from below at first.
    EffectLayer stem;
    stem.name = "stem";
    stem.sprite = EffectSprites::Puff();
    stem.order = 0;
    stem.rate = 16;
    stem.duration = 1.2f;
    stem.lifetime = MinMaxCurve(2.4f, 3.2f);
    stem.speed = MinMaxCurve(0.55f * s, 0.8f * s);
    stem.drag = 0.9f;
    stem.size = MinMaxCurve(0.16f * s, 0.24f * s);
    stem.grow = LinearCurve::Linear(0.7f, 1.4f);
    stem.randomRotation = true;
    stem.spin = 20;
    stem.shape = Shape::Cone;
    stem.angle = 5;
    stem.radius = 0.06f * s;
    stem.colorA = Mix(p.accent, p.main, 0.35f);
    stem.colorB = p.accent;
    stem.fade = Keys({{Color(1.6f, 1.2f, 0.9f), 0}, {Color::white(), 0.3f}, {Color(0.8f, 0.8f, 0.8f), 1}},
                     {{0, 0}, {0.95f, 0.08f}, {0.8f, 0.7f}, {0, 1}});
    stem.AttachChild(t);

    // The cap: a wide cloud that gathers where the stem ends.
    EffectLayer cap;
    cap.name = "cap";
    cap.sprite = EffectSprites::Puff();
    cap.order = 2;
    cap.burst = 16;
    cap.duration = 0.1f;
    cap.delay = 0.35f;
    cap.lifetime = MinMaxCurve(2.8f, 3.8f);
    cap.speed = MinMaxCurve(0.08f * s, 0.3f * s);
    cap.drag = 0.8f;
    cap.rise = 0.05f * s;
    cap.size = MinMaxCurve(0.3f * s, 0.45f * s);
    cap.grow = LinearCurve::Linear(0.5f, 1.3f);
    cap.randomRotation = true;
    cap.spin = 15;
    cap.shape = Shape::Circle;
    cap.radius = 0.22f * s;
    cap.offset = {0, 0.95f * s};
    cap.colorA = Mix(p.accent, p.main, 0.5f);
    cap.colorB = p.accent;
    cap.fade = Keys({{Color(1.5f, 1.15f, 0.85f), 0}, {Color::white(), 0.35f}, {Color(0.75f, 0.75f, 0.75f), 1}},
                    {{0, 0}, {0.95f, 0.1f}, {0.85f, 0.7f}, {0, 1}});
    cap.AttachChild(t);

    // The ring has its own node: the bomb's effect script moves it up and down each time.
    EffectLayer wave;
    wave.name = "shockWaveParticle";
    wave.sprite = EffectSprites::FlatRing();
    wave.blend = BlendMode::Additive;
    wave.order = 3;
    wave.burst = 1;
    wave.duration = 0.1f;
    wave.lifetime = 1.5f;
    wave.speed = 0.0f;
    wave.size = 1.0f * s;
    wave.grow = LinearCurve{{0, 0.1f}, {0.4f, 0.75f}, {1, 1}};
    wave.colorA = wave.colorB = WithAlpha(Mix(p.main, Color::white(), 0.6f), 0.85f);
    wave.fade = Alpha({{1, 0}, {0.6f, 0.5f}, {0, 1}});
    wave.AttachChild(t);

    EffectLayer sparks = SparksLayer(s * 0.35f, glow, 40, 1.4f);
    sparks.AttachChild(t);
    Extras(p, root, kSparks | kFlash);
}

void EffectBuilder::Dust(const EffectPreset& p, GameObject& root) {
    EffectLayer l = DustLayer(p.scale, p.main, p.count, p.life);
    l.order = 0;
    l.Attach(root);
    if (p.extras & kDebris) {
        // Building dust throws small chips rather than the big pieces of a blast.
        EffectLayer bits = DebrisLayer(p.scale * 0.4f, p.accent, 4 + p.count / 2);
        bits.AttachChild(root.transform());
    }
    Extras(p, root, kDebris);
}

void EffectBuilder::Fire(const EffectPreset& p, GameObject& root) {
    const float s = p.scale;
    EffectLayer flame;
    flame.sprite = EffectSprites::Puff();
    flame.order = 1;
    flame.loop = true;
    flame.rate = static_cast<float>(p.count);
    flame.duration = 1.0f;
    flame.lifetime = MinMaxCurve(0.55f * p.life, p.life);
    flame.speed = MinMaxCurve(0.2f, 0.6f);
    flame.rise = 1.4f;
    flame.size = MinMaxCurve(0.6f * s, 1.0f * s);
    flame.grow = LinearCurve{{0, 0.6f}, {0.25f, 1.0f}, {1, 0.25f}};
    flame.randomRotation = true;
    flame.spin = 90;
    // The burning object replaces this with its sprite's outline.
    flame.shape = Shape::Box;
    flame.box = {0.8f * s, 0.5f * s};
    flame.colorA = Color(1, 0.78f, 0.3f);
    flame.colorB = p.main;
    flame.fade = Keys({{Color(1, 1, 0.85f), 0}, {Color(1, 0.7f, 0.45f), 0.45f}, {Color(0.75f, 0.2f, 0.08f), 1}},
                      {{0, 0}, {1, 0.12f}, {0.85f, 0.55f}, {0, 1}});
    flame.Attach(root);

    EffectLayer smoke;
    smoke.name = "smoke";
    smoke.sprite = EffectSprites::Puff();
    smoke.order = 0;
    smoke.loop = true;
    smoke.rate = std::max(1.0f, p.count * 0.25f);
    smoke.duration = 1.0f;
    smoke.lifetime = MinMaxCurve(1.3f, 1.9f);
    smoke.speed = MinMaxCurve(0.1f, 0.3f);
    smoke.rise = 1.6f;
    smoke.size = MinMaxCurve(0.5f * s, 0.8f * s);
    smoke.grow = LinearCurve::Linear(0.8f, 2.0f);
    smoke.randomRotation = true;
    smoke.spin = 30;
    smoke.shape = Shape::Box;
    smoke.box = {0.6f * s, 0.2f * s};
    smoke.offset = {0, 0.5f * s};
    smoke.colorA = p.accent;
    smoke.colorB = Tone(p.accent, 1.4f);
    smoke.fade = Alpha({{0, 0}, {0.45f, 0.2f}, {0.25f, 0.7f}, {0, 1}});
    smoke.AttachChild(root.transform());
}

void EffectBuilder::Smoke(const EffectPreset& p, GameObject& root) {
    const float s = p.scale;
    EffectLayer l;
    l.sprite = EffectSprites::Puff();
    l.order = 0;
    l.rate = p.count / 1.5f;
    l.duration = 1.5f;
    l.lifetime = MinMaxCurve(0.6f * p.life, p.life);
    l.speed = MinMaxCurve(0.1f * s, 0.3f * s);
    l.drag = 0.8f;
    l.rise = 0.5f * s;
    l.size = MinMaxCurve(0.7f * s, 1.0f * s);
    l.grow = LinearCurve::Linear(0.6f, 1.8f);
    l.randomRotation = true;
    l.spin = 25;
    l.shape = Shape::Circle;
    l.radius = 0.2f * s;
    l.colorA = p.main;
    l.colorB = p.accent;
    l.fade = Alpha({{0, 0}, {0.85f, 0.12f}, {0.6f, 0.6f}, {0, 1}});
    l.Attach(root);
    Extras(p, root);
}

