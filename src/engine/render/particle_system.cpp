/*
 * Runs the life cycle of a particle system: starting, pausing, stopping, seeding, manual emission
 * and the action at the end. The public controls walk this system and, if asked, those below it,
 * and call the matching Self method on each. Those methods change state_ and join or leave the
 * updater's list, and a system is stepped by the updater only while listed. After a step
 * FinishIfDone takes a finished system off the list and runs its stop action once per play.
 */
#include "engine/render/particle_system.hpp"

#include <cmath>

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/particle_system_updater.hpp"

namespace eng {

namespace {
// Visits systems depth first. PS is const or non-const, so both ForEachSystem versions share this
// walk.
template <class PS, class F>
void WalkChildSystems(const Transform* t, F& f) {
    for (Transform* child : t->children()) {
        GameObject* go = child->gameObject();
        // An inactive object hides its whole subtree. A disabled system on an active object is
        // skipped, but its children are still visited.
        if (!go->activeInHierarchy()) continue;
        for (const auto& c : go->components())
            if (auto* ps = dynamic_cast<PS*>(c.get()); ps && ps->isActiveAndEnabled()) f(*ps);
        WalkChildSystems<PS>(child, f);
    }
}
}  // namespace

// The system itself is visited even when disabled, unlike its descendants, so methods such as
// PlaySelf must check for that themselves.
template <class F>
void ParticleSystem::ForEachSystem(bool withChildren, F&& f) {
    f(*this);
    if (withChildren && gameObject()) WalkChildSystems<ParticleSystem>(transform(), f);
}

template <class F>
void ParticleSystem::ForEachSystem(bool withChildren, F&& f) const {
    f(*this);
    if (withChildren && gameObject()) WalkChildSystems<const ParticleSystem>(transform(), f);
}

// Runtime state, updater and list index are left at their defaults, so a copy starts stopped,
// empty and unlisted. A new settings module must be added to this list, or copies silently get its
// default values.
ParticleSystem::ParticleSystem(const ParticleSystem& o)
    : Cloneable<ParticleSystem, Renderer>(o), main(o.main), emission(o.emission), shape(o.shape),
      velocityOverLifetime(o.velocityOverLifetime), limitVelocityOverLifetime(o.limitVelocityOverLifetime),
      colorOverLifetime(o.colorOverLifetime), sizeOverLifetime(o.sizeOverLifetime),
      rotationOverLifetime(o.rotationOverLifetime), textureSheetAnimation(o.textureSheetAnimation),
      renderer(o.renderer), subEmitters(o.subEmitters), useAutoRandomSeed(o.useAutoRandomSeed),
      randomSeed(o.randomSeed) {}

// The updater's list holds a plain pointer to this system, which must be gone before the object
// is.
ParticleSystem::~ParticleSystem() { Unlisten(); }

// ---------------- control ----------------

void ParticleSystem::Play(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& ps) { ps.PlaySelf(); });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    ForEachSystem(withChildren, [behavior](ParticleSystem& ps) { ps.StopSelf(behavior); });
}

void ParticleSystem::Pause(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& ps) { ps.PauseSelf(); });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& ps) { ps.ClearSelf(); });
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    bool alive = false;
    ForEachSystem(withChildren, [&alive](const ParticleSystem& ps) { alive = alive || ps.IsAliveSelf(); });
    return alive;
}

// A start delay counts as emitting, since the clock stays below the duration until the delay has
// passed.
bool ParticleSystem::isEmitting() const {
    return state_ == State::Playing && (main.loop || run_.time < Duration());
}

// For a fixed seed, the added 1 gives seed 0 a nonzero product, and the odd multiplier sends
// different seeds to different states.
void ParticleSystem::Reseed() {
    if (useAutoRandomSeed) run_.rng.Seed(Random::NextU64());
    else run_.rng.Seed((static_cast<uint64_t>(randomSeed) + 1) * 0x9E3779B97F4A7C15ull);
    run_.seeded = true;
}

void ParticleSystem::PlaySelf() {
    if (!isActiveAndEnabled()) return;
    if (state_ == State::Paused) {
        // Resuming keeps the clock, the random stream and the particles; only the start from
        // Stopped below resets the run.
        state_ = State::Playing;
        Listen();
        return;
    }
    if (state_ == State::Playing) return;
    // Must come before the start delay is drawn, so that a fixed seed fixes the delay too.
    // Particles left from an earlier run are not cleared.
    Reseed();
    state_ = State::Playing;
    run_.time = 0;
    run_.emitAccumulator = 0;
    run_.burstCycles.assign(emission.bursts.size(), 0);
    run_.delayLeft = std::max(0.0f, main.startDelay.Evaluate(run_.rng.Next01()));
    // Without this, the first births would be strewn between the place of the last run and the
    // present one.
    run_.haveLastOrigin = false;
    run_.stopActionArmed = true;
    // Prewarming waits for the first step: an effect taken from a pool is usually moved
    // right after it starts playing, and should not leave a cycle's worth of particles behind.
    run_.prewarmPending = main.prewarm && main.loop;
    Listen();
}

void ParticleSystem::StopSelf(ParticleSystemStopBehavior behavior) {
    // Comes before the state check, so an already stopped system still loses its remaining
    // particles.
    if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) ClearSelf();
    if (state_ == State::Stopped) return;
    state_ = State::Stopped;
    // The next pass lets the remaining particles die out, then runs the stop action.
    if (isActiveAndEnabled()) Listen();
}

void ParticleSystem::PauseSelf() {
    // A stopped system whose particles are dying out is not frozen; it stays listed and finishes.
    if (state_ != State::Playing) return;
    state_ = State::Paused;
    Unlisten();
}

void ParticleSystem::ClearSelf() {
    run_.particles.clear();
    run_.ResetBounds();
}

// A paused system without particles can still be alive, if it loops or has delay or cycle time
// left.
bool ParticleSystem::IsAliveSelf() const {
    if (!run_.particles.empty()) return true;
    if (state_ == State::Stopped) return false;
    return main.loop || run_.time < Duration() || run_.delayLeft > 0;
}

void ParticleSystem::setTime(float t) {
    run_.time = Mathf::Clamp(t, 0.0f, Duration());
    // Bursts before the new time count as fired, the ones after it fire again.
    run_.burstCycles.assign(emission.bursts.size(), 0);
    for (size_t j = 0; j < emission.bursts.size(); ++j) {
        const ParticleBurst& b = emission.bursts[j];
        if (b.time >= run_.time) continue;
        const float interval = std::max(b.repetitionInterval, kMinBurstInterval);
        // The first firing plus the repeats that fit. Moving to 1.0 with a burst at 0.2 and
        // interval 0.5 gives 0.8 / 0.5, cut to 1, plus 1: two fired, at 0.2 and 0.7.
        int n = static_cast<int>((run_.time - b.time) / interval) + 1;
        if (b.cycleCount > 0) n = std::min(n, b.cycleCount);
        run_.burstCycles[j] = n;
    }
}

void ParticleSystem::Emit(int count) { Emit(ParticleEmitParams{}, count); }

void ParticleSystem::Emit(const ParticleEmitParams& params, int count) {
    if (count <= 0 || !isActiveAndEnabled()) return;
    // Seeds only if nothing has yet. Reseeding on each call would make a fixed seed repeat the
    // same particles every time.
    if (!run_.seeded) Reseed();
    const Frame f = MakeFrame();
    count = std::min(count, Room());
    // Age 0 and along 1 mean born now at the present position, with no catch-up.
    for (int i = 0; i < count; ++i) EmitOne(f, 0, 1, &params);
    // Even a stopped system has to be listed here, or its new particles would never age.
    if (!run_.particles.empty()) Listen();
}

void ParticleSystem::Simulate(float t, bool withChildren, bool restart) {
    ForEachSystem(withChildren, [t, restart](ParticleSystem& ps) {
        if (!ps.isActiveAndEnabled()) return;
        if (restart) {
            ps.ClearSelf();
            // Forces PlaySelf to take its full restart. Without restart it resumes a paused system
            // or starts a stopped one.
            ps.state_ = State::Stopped;
        }
        ps.PlaySelf();
        // The last step takes the remainder: 0.08 s runs as two steps of 1/30 s and one of about
        // 0.013 s.
        for (float left = t; left > 0; left -= kMaxSimulateStep) ps.Step(std::min(left, kMaxSimulateStep));
        ps.PauseSelf();
    });
}

// ---------------- lifecycle ----------------

void ParticleSystem::OnCloned(const CloneMap& map) {
    for (SubEmitter& s : subEmitters.subEmitters) s.system = map.MapHandle(s.system);
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    // OnDisable leaves the state Stopped, so each enabling is a fresh start and not a resume.
    if (main.playOnAwake) PlaySelf();
}

void ParticleSystem::OnDisable() {
    ClearSelf();
    state_ = State::Stopped;
    // Disabling drops the pending stop action, so it doesn't run for a system that was switched
    // off.
    run_.stopActionArmed = false;
    Unlisten();
    Renderer::OnDisable();
}

void ParticleSystem::Listen() {
    // A listIndex_ of 0 or more means already listed, so repeated calls add nothing. Without a
    // scene the call gives up, and a later one tries again.
    if (listIndex_ >= 0) return;
    if (!updater_) {
        GameObject* go = gameObject();
        if (!go || !go->scene()) return;
        updater_ = &ParticleSystemUpdater::Install(*go->scene());
    }
    updater_->Add(this);
}

void ParticleSystem::Unlisten() {
    if (listIndex_ >= 0 && updater_) updater_->Remove(this);
}

// A one-shot system becomes Stopped only when its cycle, delay and particles are all used up. One
// halted by Stop passes the second test once it is empty.
bool ParticleSystem::FinishIfDone() {
    if (state_ == State::Playing && !main.loop && run_.time >= Duration() && run_.delayLeft <= 0 &&
        run_.particles.empty())
        state_ = State::Stopped;
    if (state_ != State::Stopped || !run_.particles.empty()) return false;
    Unlisten();
    if (run_.stopActionArmed) {
        // Disarmed before the action, because a callback may call Play, which arms it again for
        // the new run. The action may also destroy the object, so no member is touched after it.
        run_.stopActionArmed = false;
        RunStopAction();
    }
    return true;
}

void ParticleSystem::RunStopAction() {
    switch (main.stopAction) {
        case ParticleSystemStopAction::None:
            break;
        case ParticleSystemStopAction::Disable:
            gameObject()->SetActive(false);
            break;
        case ParticleSystemStopAction::Destroy:
            gameObject()->scene()->Destroy(gameObject());
            break;
        case ParticleSystemStopAction::Callback:
            if (main.stopCallback) main.stopCallback(*this);
            break;
    }
}

// ---------------- the default look ----------------

const TexturePtr& ParticleSystem::DefaultTexture() {
    // Built on first use and shared by all callers afterwards.
    static const TexturePtr tex = [] {
        const int n = kDefaultTextureSize;
        auto t = std::make_shared<Texture>(n, n, "ParticleDot");
        const float c = (n - 1) * 0.5f;
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                const float dx = (x - c) / (c + 0.5f), dy = (y - c) / (c + 0.5f);
                const float r = std::sqrt(dx * dx + dy * dy);
                // Soft all the way out: a smooth fall-off reads as a glow when additive and a
                // puff when alpha blended.
                float a = Mathf::Clamp01(1.0f - r);
                // Smooths both ends of the fall-off: 0.75 becomes about 0.84 and 0.25 about 0.16,
                // while 0, 0.5 and 1 stay put.
                a = a * a * (3.0f - 2.0f * a);
                t->SetPixel32(x, y, Color32{255, 255, 255, static_cast<uint8_t>(a * 255.0f + 0.5f)});
            }
        t->Apply();
        return t;
    }();
    return tex;
}

}  // namespace eng
