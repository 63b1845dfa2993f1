#pragma once
// The base of everything that explodes once: bombs, missiles, rockets, charges. A subclass
// fills `explodeInfo` in InitComponents and decides when to call Explode; the base runs the
// blast (sound, damage and push of what is in reach, the pooled effect) and returns the bomb
// to its pool. `ExplodeHandler` runs the same blast without a bomb object.
#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/core/routine.hpp"
#include "engine/render/particle_system.hpp"
#include "world/explosive/explode_info.hpp"
#include "world/interfaces/i_clickable_to_move_block.hpp"
#include "world/interfaces/i_explode_obj.hpp"

class ObjBase;

class BombBase : public eng::Component, public IExplodeObj, public IClickableToMoveBlock {
public:
    // Pushes shorter than this have no direction: an object at the centre is stopped, not flung.
    static constexpr float kMinPushDistance = ExplodeInfo::kMinPushDistance;
    static constexpr eng::Color kSelectingColor{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};

    // A blast without a bomb object.
    struct ExplodeStaticInfor {
        eng::Vec2 pos{};
        float radius = 0;
        eng::Vec2 dameRandom{};
        float force = 0;
        int maxObjGetDame = 0;
        bool isBurn = false;
        int layerHit = 0;  // 0: the bomb-applicable layers
        ExplodeStaticInfor() = default;
        ExplodeStaticInfor(eng::Vec2 pos, float radius, eng::Vec2 dameRandom, float force, int maxObjGetDame, bool isBurn,
                           int layerHit);
    };

    class ExplodeHandler {
    public:
        static void CreateExplodePhysic(const ExplodeStaticInfor& info);
        // Damages obj while the budget lasts; the budget goes down by one either way.
        static void ApplyDamage(ObjBase* obj, const ExplodeStaticInfor& info, int& remaining);
        // Sets obj's velocity to force along the direction from origin to it.
        static void ApplyForce(ObjBase* obj, eng::Vec2 origin, float force);
    };

    BombInfo bombInfo;
    ExplodeInfo explodeInfo;
    // One saved colour for every bomb: the last selection's.
    static inline eng::Color colorBeforeSelecting = eng::Color::white();

    // ---- engine steps ----
    void Awake() override { InitComponents(); }
    void Start() override {}
    void OnEnable() override { OnActive(); }
    void OnDisable() override { onDisableEvent(); }

    // ---- hooks of the bombs ----
    // Called at the creation step: builds bombInfo; a bomb calls it first, then fills explodeInfo.
    virtual void InitComponents();
    // Called at every take from the pool: re-arms the bomb and stills its body.
    virtual void OnActive();
    // The whole explosion, then the bomb goes back to its pool. Callers test isExplode first.
    virtual void Explode();
    virtual void PlayExplodeSound();
    // Damages the first maxBlocksGetDame objects in reach and pushes every one of them.
    void IExplodePhysics() override;
    // The pooled effect at effectPos with effectScale.
    void IExplodeEffect() override;
    // Back to the pool, even when already inactive.
    virtual void disableThis() { Despawn(); }
    // Called at every return to the pool: bombs stop their tweens, routines and particles here.
    virtual void onDisableEvent() {}

    // ---- the block placing mode ----
    void IOnSelecting() final;
    void IOnDraging(eng::Vec2 deltaPos) final;
    void IOnEndSelecting() override;

    void Despawn();

    // ---- shared by the bombs that linger after the blast (missiles, meteorites) ----
    // Out of play while a trail fades: every collider of the bomb off, its body of the given
    // type and still, its main sprite hidden.
    void HideBody(eng::RigidbodyType2D type);
    // Back in play: colliders on, a dynamic body, the main sprite shown.
    void ShowBody();
    // Turns the node about z toward targetDeg by at most maxDeg.
    static void TurnToward(eng::Transform* node, float targetDeg, float maxDeg);
    // Waits while the trail still shows particles (looking every `everyFrames` frames, for
    // at most `atMost` seconds), then returns the bomb to its pool.
    eng::Routine DespawnWhenTrailClear(eng::Handle<eng::ParticleSystem> trail, int everyFrames, float atMost);

    // One of RandomExplode1..8.
    static PrefabsEffectName GetRandomExplodeEffect();
    // The push both blasts give: unit direction from origin to the object times force.
    static eng::Vec2 PushVelocity(eng::Vec2 origin, eng::Vec2 objectPos, float force) {
        return ExplodeInfo::PushVelocity(origin, objectPos, force);
    }
    eng::Vec2 BlastCentre() const;
};
