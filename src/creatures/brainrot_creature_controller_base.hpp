#pragma once
// The controller on the root of every wandering creature: its health, the spacing of hits,
// the damage painted into this life's private copies of its sprites (holes with a red rim,
// acid and frost marks), the hit and death effects and sounds, the force field a giver hands
// out, the voice loop and the start of the movement at the first foot contact. Subclasses add
// their movement, attacks and voices through the hooks below.
#include <limits>
#include <string_view>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/core/routine.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/ui_event.hpp"
#include "frame/audio_enum.hpp"
#include "frame/pool_member.hpp"
#include "frame/pool_ids.hpp"
#include "world/interfaces/i_damagerable.hpp"

class BrainrotFoot;
namespace eng {
class Collider2D;
}

class BrainrotCreatureControllerBase : public eng::Component, public IDamagerable, public IPoolReusable {
public:
    static constexpr float kLowestTime = std::numeric_limits<float>::lowest();
    static constexpr float kDamageSpacing = 0.25f;
    static constexpr float kForceFieldSpacing = 0.5f;
    static constexpr float kHitSpread = 1.5f;
    static constexpr float kHoleMinRadius = 0.1f, kHoleMaxRadius = 0.25f;
    static constexpr float kBloodMinDuration = 1.75f, kBloodMaxDuration = 3.85f;
    static constexpr float kDeadSoundDelay = 0.35f;
    static constexpr int kMaxMarkTurn = 8;  // a mark is refused once more than this many were made
    static constexpr float kMarkSpacing = 2.25f;
    static constexpr float kMarkSpread = 10.0f;
    static constexpr float kTeleportSpacing = 0.05f;
    static constexpr float kVoiceMinWait = 5.0f, kVoiceMaxWait = 15.0f, kVoiceSpacing = 3.5f;
    static constexpr float kBiologyMarkRadius = 0.54f;

    eng::Rigidbody2D* mainRb2 = nullptr;
    std::vector<eng::SpriteRenderer*> spriteRenderers;
    std::vector<eng::SpritePtr> spritesClone;
    std::vector<eng::SpritePtr> spritesOriginal;
    std::vector<eng::ParticleSystem*> bloodEffect;
    // Called when the creature dies (never when a pool reset puts it away); the spawner sets it.
    eng::UIEvent<> onDead;
    std::vector<BrainrotFoot*> foots;
    int direction = 1;
    bool hasTouchSomethingInFoot = false;
    bool isVoiceFirstTime = false;
    bool isHasMove = false;
    float lastTimePlayVoiceSoundAutoDurationLife = kLowestTime;
    float heal = 1500;
    float lastTimeDamager = kLowestTime;
    float lastTimeErosivePixel = kLowestTime;
    float lastTimeFrozenPixel = kLowestTime;
    float lastTimeTeleport = kLowestTime;
    float lastTimeTungTungTungForceFieldEffect = kLowestTime;
    int erosivePixelTurn = 0;
    int frozenPixelTurn = 0;
    bool possessTungTungTungForceField = false;

    // The kind's name in the run report.
    virtual std::string_view KindName() const = 0;

    // Called by the parts' damage relay: the spacing, field and health rule.
    void IDamage(float damage, eng::Vec2 pos) override;
    // Starts a life; the spawner calls it right after taking the creature from its pool.
    virtual void SetStart();
    // Called through the spawner's event by a force-field giver.
    virtual void RewardTungTungTungForceField();
    bool isAlive() const { return lifeLive_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // Taken again from the pool: every part back in the template's pose around the root, so a
    // leg left bent or flung in the last life does not start the next one there.
    void ResetForReuse() override;

protected:
    // True for what belonged to a part that is being destroyed.
    static bool IsLost(const eng::Component* c) { return !c || c->gameObject()->isDestroyPending(); }
    // Called after a part was destroyed on its own, once the base has let go of it.
    virtual void ForgetLostParts() {}

    // Called once per object, after the base has found its parts.
    virtual void InitCreature() {}
    void OnFirstTimeFeetTouchSomething();
    // Called at the first foot contact of a life: starts the movement and the first voice.
    virtual void ActualyFirstTimeFeetTouchSomething();
    virtual void StartVoiceSound() {}
    virtual void PlayVoiceSoundAutoDurationLife() {}
    // The movement routine, started at the first foot contact; the base has none.
    virtual eng::Routine MoveAuto();
    bool IsCompleteDelayDamage() const;
    virtual void HitVoice() {}
    virtual void DeadEffect();
    virtual void TungTungTungForceFieldEffect();
    // Called when the creature is put away (death or pool reset), after the base's own work.
    virtual void OnCreatureDisable() {}

    void AddRedToPixel(eng::Vec2 point);
    void PlayAt(PrefabsEffectName id, eng::Vec2 at);
    static void Play(audioEnum id, float delay = 0);
    eng::Vec2 rootPos() const;

private:
    void HitEffect(eng::Vec2 p);
    void BrokePixel(eng::Vec2 p);
    void Dead();
    void ErosivePixel();
    void FrozenPixel();
    void BiologyMelt(eng::Vec2 point, float radius);
    void Teleport(eng::Vec2 point);
    eng::Routine VoiceLoop();
    void OnPartLost();
    struct RestPose {
        eng::Handle<eng::Transform> part;
        eng::Vec3 localPosition;
        eng::Quat localRotation;
    };
    std::vector<RestPose> restPoses_;
    std::vector<eng::Collider2D*> ownColliders_;
    uint64_t forceFieldListener_ = 0;
    bool lifeLive_ = false;
};
