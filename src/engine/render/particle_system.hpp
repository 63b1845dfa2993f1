#pragma once
// A CPU particle system: emission (rate and bursts) from a shape, motion with gravity and drag,
// colour, size and rotation over each particle's life, drawn as one quad per particle.
//
// Systems do not update themselves: a ParticleSystemUpdater steps every system that is playing
// or still has particles, once a frame after the updates, so the hundreds of pooled effects
// that sit idle cost nothing. Child systems are the systems on descendant objects; Play, Stop,
// Pause, Clear and IsAlive reach them when asked.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/render/bounds.hpp"
#include "engine/render/particle_modules.hpp"
#include "engine/render/renderer.hpp"

namespace eng {

class ParticleSystemUpdater;

struct Particle {
    Vec2 position;   // in the system's simulation space
    Vec2 velocity;
    float age = 0;
    float lifetime = 1;
    float size = 1;
    float rotation = 0;         // degrees at birth
    float angularVelocity = 0;  // degrees per second
    Color color;                // start colour
    uint32_t sprite = 0;        // index into the texture sheet
};

// Overrides for Emit; what is left empty comes from the modules.
struct ParticleEmitParams {
    std::optional<Vec2> position;  // world space
    std::optional<Vec2> velocity;  // world space
    std::optional<float> startSize;
    std::optional<float> startLifetime;
    std::optional<Color> startColor;
};

class ParticleSystem : public Cloneable<ParticleSystem, Renderer> {
public:
    static constexpr float kMinDuration = 0.05f;
    static constexpr float kGravity = -9.81f;
    // Simulate and prewarm advance in steps no longer than this, so fast particles keep their
    // arcs.
    static constexpr float kMaxSimulateStep = 1.0f / 30.0f;
    static constexpr int kDefaultTextureSize = 32;
    // Repeating bursts closer than this would stall a frame on one burst.
    static constexpr float kMinBurstInterval = 0.001f;

    MainModule main;
    EmissionModule emission;
    ShapeModule shape;
    VelocityOverLifetimeModule velocityOverLifetime;
    LimitVelocityOverLifetimeModule limitVelocityOverLifetime;
    ColorOverLifetimeModule colorOverLifetime;
    SizeOverLifetimeModule sizeOverLifetime;
    RotationOverLifetimeModule rotationOverLifetime;
    TextureSheetAnimationModule textureSheetAnimation;
    ParticleRendererModule renderer;
    SubEmittersModule subEmitters;

    // Each Play draws the system's own seed from the game's generator, so particles follow the
    // game seed without stealing a draw per particle from game logic. A fixed seed replays the
    // same look on every Play.
    bool useAutoRandomSeed = true;
    uint32_t randomSeed = 0;

    ParticleSystem() = default;
    ParticleSystem(const ParticleSystem& o);  // copies the settings, not the particles
    ParticleSystem& operator=(const ParticleSystem&) = delete;
    ~ParticleSystem() override;

    // Starts (or resumes after Pause). Does nothing on an inactive object.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    // Removes every particle; playing systems keep playing.
    void Clear(bool withChildren = true);
    // Emits now at the object, whether or not the system is playing.
    void Emit(int count);
    void Emit(const ParticleEmitParams& params, int count);
    // Fast-forwards t seconds and leaves the system paused there.
    void Simulate(float t, bool withChildren = true, bool restart = true);

    // True while the system emits or will emit, or any particle lives (in children too).
    bool IsAlive(bool withChildren = true) const;
    bool isPlaying() const { return state_ == State::Playing; }
    bool isPaused() const { return state_ == State::Paused; }
    bool isStopped() const { return state_ == State::Stopped; }
    bool isEmitting() const;
    int particleCount() const { return static_cast<int>(run_.particles.size()); }
    // Seconds into the current cycle, 0..duration.
    float time() const { return run_.time; }
    void setTime(float t);

    // Live particles, oldest first, positions in the simulation space.
    const std::vector<Particle>& particles() const { return run_.particles; }
    Vec2 WorldPosition(const Particle& p) const;
    // World box around every live particle, sizes included.
    Bounds bounds() const;

    // The soft round white dot particles are drawn with when no sprite is set.
    static const TexturePtr& DefaultTexture();

    void Submit(DrawList& out, const Rect& view) override;
    // Sub-emitters inside the copied tree point at their copies.
    void OnCloned(const CloneMap& map) override;
    void OnEnable() override;
    void OnDisable() override;

    // Advances the simulation by dt seconds. Called by the updater.
    void Step(float dt);

private:
    friend class ParticleSystemUpdater;
    enum class State : uint8_t { Stopped, Playing, Paused };

    // Where the simulation space sits in the world this frame.
    struct Frame {
        Affine toWorld;      // simulation space to world (identity for world space)
        Affine emitter;      // emitter space (shape space) to world
        Vec2 origin;         // emitter origin in the world
        Vec2 shapeScale{1, 1};
        Vec2 sizeScale{1, 1};
        Vec2 gravity;        // in the simulation space
        Vec2 drift;          // velocity over lifetime, in the simulation space
        float rotation = 0;  // emitter's world z rotation, degrees
        bool local = true;
    };

    struct Rng {
        uint64_t s = 0x9E3779B97F4A7C15ull;
        void Seed(uint64_t v) { s = v ? v : 0x9E3779B97F4A7C15ull; }
        float Next01() {
            s ^= s >> 12;
            s ^= s << 25;
            s ^= s >> 27;
            return static_cast<float>((s * 0x2545F4914F6CDD1Dull) >> 40) * (1.0f / 16777216.0f);
        }
        float Range(float a, float b) { return a + (b - a) * Next01(); }
    };

    // Everything that changes while the system runs. Copying a system starts it afresh.
    struct Runtime {
        std::vector<Particle> particles;
        std::vector<int> burstCycles;  // bursts fired this cycle, per burst
        float time = 0;
        float delayLeft = 0;
        float emitAccumulator = 0;
        Vec2 lastOrigin;
        bool haveLastOrigin = false;
        bool stopActionArmed = false;
        bool prewarmPending = false;
        // Around the particle centres in the simulation space, and their largest start size.
        Vec2 boundsMin{Mathf::Infinity, Mathf::Infinity};
        Vec2 boundsMax{-Mathf::Infinity, -Mathf::Infinity};
        float maxSize = 0;
        void ResetBounds() {
            boundsMin = {Mathf::Infinity, Mathf::Infinity};
            boundsMax = {-Mathf::Infinity, -Mathf::Infinity};
            maxSize = 0;
        }
        Rng rng;
        bool seeded = false;
        Runtime() = default;
        Runtime(const Runtime&) : Runtime() {}
        Runtime& operator=(const Runtime&) { return *this; }
    };

    template <class F> void ForEachSystem(bool withChildren, F&& f);
    template <class F> void ForEachSystem(bool withChildren, F&& f) const;

    void PlaySelf();
    void StopSelf(ParticleSystemStopBehavior behavior);
    void PauseSelf();
    void ClearSelf();
    bool IsAliveSelf() const;
    // How many more particles fit under maxParticles.
    int Room() const { return std::max(0, main.maxParticles - static_cast<int>(run_.particles.size())); }
    float Duration() const { return main.duration > kMinDuration ? main.duration : kMinDuration; }
    void Reseed();
    void Listen();    // joins the updater's list
    void Unlisten();  // leaves it
    // Called by the updater after a step: a stopped, empty system leaves the list and runs its
    // stop action.
    bool FinishIfDone();
    void RunStopAction();

    Frame MakeFrame() const;
    void AgeAndMove(float dt, const Frame& f);
    void EmitOverTime(float dt, const Frame& f);
    // One particle born `age` seconds ago; `along` in 0..1 is where in the frame it was born
    // (for placing it on the emitter's path).
    void EmitOne(const Frame& f, float age, float along, const ParticleEmitParams* params);
    void SampleShape(Vec2& pos, Vec2& dir);
    void GrowBounds(const Particle& p);
    // World-space box of the live particles; false when there are none.
    bool WorldBox(const Frame& f, Vec2& lo, Vec2& hi) const;
    void FireSubEmitters(ParticleSystemSubEmitterType type, Vec2 worldPos);

    State state_ = State::Stopped;
    Runtime run_;
    ParticleSystemUpdater* updater_ = nullptr;
    int32_t listIndex_ = -1;
};

}  // namespace eng
