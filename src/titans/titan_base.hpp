#pragma once
// The base of the first-generation titans: a ragdoll of TitanPartBase parts under a root whose
// body is the head. It finds its parts by child name, counts foot contacts and presses the
// feet down, walks on a two-phase leg-torque cycle under the move stick, turns about, takes the
// control panel and the camera once it has landed, talks now and then, leaves on the close
// button and dies in water. Subclasses add their weapon.
//
// Routines: walking, the landing wait, the voice and (for fliers) the hover run on the titan
// itself; a weapon starts its own through StartWeaponRoutine and stops them with
// StopWeaponRoutines, which leaves the others running.
#include <limits>
#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/core/routine.hpp"
#include "engine/physics/constant_force2d.hpp"
#include "engine/physics/hinge_joint2d.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"

class TitanPartBase;
class TitanFootPartBase;

class TitanBase : public eng::Component {
public:
    static constexpr float footForceOnFalling = -5000;
    static constexpr float footForceOnGround = -4000;
    static constexpr float moveForce = 530;
    static constexpr float footForce1 = -820;
    static constexpr float kPlantedFootFactor = 1.3f;  // the cycle presses the planted foot by footForce1 x 1.3
    static constexpr float footForce2 = 470;
    static constexpr float upLegForce1 = 145000;
    static constexpr float upLegForce2 = -145000;
    static constexpr float midLegForce1 = -8000;
    static constexpr float midLegForce2 = -8000;
    static constexpr float kPhaseASeconds = 0.5f;
    static constexpr float kPhaseBSeconds = 0.75f;
    // The landing wait looks for a foot contact this often, this many times.
    static constexpr float kLandingPollSeconds = 0.1f;
    static constexpr int kLandingPolls = 40;
    static constexpr float kFirstVoiceSeconds = 3.5f;
    static constexpr float kVoiceMinSeconds = 20, kVoiceMaxSeconds = 30;
    static constexpr float kBloodIntervalMax = 1;
    static constexpr float kTeleportInterval = 0.05f;
    static constexpr float kGlowFadeDelay = 1, kGlowFadeSeconds = 1.75f;
    // A stick is at rest below this squared length.
    static constexpr float kRestSquared = 1e-10f;
    // The dead square many titans ignore: |x| and |y| both below this.
    static constexpr float kDeadSquare = 0.3f;
    static constexpr int kRandomWaterParts = 3;

    // Public tuning (the template may set others).
    float handMoveSpeed = 0.2f;
    float headMoveSpeed = 0.2f;
    float maxHandMoveDistance = 10;
    // The titan's kind in the run report (the template's object name unless set).
    std::string kind;

    // ---- engine steps ----
    void Awake() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    // ---- called by the drop manager, in this order ----
    // Binds the control panel: both sticks and the close button.
    virtual void SetUI();
    // Starts the landing wait and the voice.
    virtual void SetUpInAppeart();
    // The close button: hands the screen back and removes the titan.
    virtual void GoAway();

    // ---- called by the parts ----
    // A damaged part bleeds, at most once per random 0 to 1 s.
    void BloodEffect(eng::Vec2 at);
    // A teleported part moves the whole titan, at most once per 0.05 s.
    void Teleport(eng::Vec2 to);
    // A titan has no health of its own.
    void Damage(float damage) { (void)damage; }
    // A foot's contacts changed: the total is counted again.
    void FootContactsChanged();

    // ---- what the titan is doing ----
    int totalFootCollision() const { return totalFootCollision_; }
    int direction() const { return direction_; }
    bool isHitByWater() const { return isHitByWater_; }
    bool isMove() const { return isMove_; }
    bool hasLanded() const { return landed_; }
    // This titan reads the sticks: the last one dropped that has not left.
    bool isControlled() const;
    // The attack stick is held.
    bool IsJoystickAttackInUse() const;
    // The titan being steered, or null.
    static TitanBase* Controlled();

    // The sticks as this titan reads them: (0, 0) unless it is the one steered.
    eng::Vec2 MoveDirection() const;
    eng::Vec2 AttackDirection() const;
    static bool AtRest(eng::Vec2 d) { return d.sqrMagnitude() < kRestSquared; }
    static bool InDeadSquare(eng::Vec2 d) { return std::abs(d.x) < kDeadSquare && std::abs(d.y) < kDeadSquare; }

    // The force components, for subclasses and tests.
    eng::ConstantForce2D* headForce() const { return head.get(); }
    eng::ConstantForce2D* footForce(int i) const { return (i == 1 ? Foot1 : Foot2).get(); }
    eng::ConstantForce2D* upLegForce(int i) const { return (i == 1 ? upLeg1 : upLeg2).get(); }
    eng::ConstantForce2D* midLegForce(int i) const { return (i == 1 ? midLeg1 : midLeg2).get(); }
    const std::vector<eng::Handle<TitanPartBase>>& parts() const { return parts_; }
    // The walking cycle's phase: 0 idle, 1 phase A, 2 phase B.
    int walkPhase() const { return walkPhase_; }

protected:
    // ---- hooks, in the order they are called ----
    // Called when the feet touch something after touching nothing.
    virtual void FootBeginStartGround() {}
    // Called at creation: finds the parts, the force components and the effects by name.
    // Subclasses call the base first, then find their own children.
    virtual void InitComponents();
    // Called at creation after InitComponents: makes the first foot and up to three random
    // parts sensitive to water.
    virtual void InitShortCircuitWithWater();
    // Called every frame unless short-circuited: walking and turning under the move stick.
    virtual void MoveByJoystick();
    // Called when walking starts (the cycle is restarted).
    virtual void StartMove();
    // Called when walking stops: the head push ends, the legs keep their last forces.
    virtual void StopMove();
    // Called every frame unless short-circuited, after MoveByJoystick: the weapon's stick.
    virtual void AttackWithJoystick() {}
    // Called when the weapon starts and stops.
    virtual void StartAttack() {}
    virtual void StopAttack() {}
    // Called to turn about: mirrors the titan and puts its parts back in their rest pose.
    virtual void Flip();
    virtual void FlipHingeJoint();
    // Called by the voice loop: the titan's own voice.
    virtual void TitanVoice() {}
    // Called once when water first reaches a sensitive part.
    virtual void HitByWater();
    // Called by HitByWater: what the panel and the camera do once the titan is dead in water.
    virtual void ShowUIInFirstHitWater();
    // Called when the map is cleared under the titan (reset, home, another map).
    virtual void OnMapCleared();

    // ---- for subclasses ----
    // A routine of the weapon: StopWeaponRoutines stops these and nothing else.
    eng::RoutineHandle StartWeaponRoutine(eng::Routine r);
    void StopWeaponRoutine(eng::RoutineHandle& h);
    void StopWeaponRoutines();
    // The head push of the walk: head relative force x = direction x moveForce.
    void SetForceMove();
    // Both feet's world force y (x kept).
    void SetFeetForceY(float y);
    // Moves a hand target toward the point around `centre` the stick points at (the aiming
    // handles of the armed titans).
    void MoveHandToward(eng::Transform* hand, eng::Transform* centre, eng::Vec2 stick);
    // Hands the screen back: panel hidden, the in-game display and the skill switch shown, the
    // camera dragged by touch again, the close button unbound. Idempotent.
    void ReleaseControl();
    // Hides the panel's sticks, keeping only its close button (a titan that can no longer be
    // steered must still be sent away).
    void KeepOnlyCloseButton();

    int direction_ = 1;
    bool isHitByWater_ = false;
    float footForceIncrease = 1;
    eng::Handle<eng::ConstantForce2D> head, upLeg1, upLeg2, midLeg1, midLeg2, Foot1, Foot2;
    std::vector<eng::Handle<eng::SpriteRenderer>> glow;
    eng::Handle<eng::GameObject> electricEffect, hitWaterEffect;
    std::vector<eng::Handle<TitanPartBase>> parts_;
    std::vector<eng::Handle<TitanFootPartBase>> feet_;
    // Each part hinge with its part's rest pose, in subtree order.
    struct PartJoint {
        eng::Handle<eng::HingeJoint2D> joint;
        eng::Handle<TitanPartBase> part;
        eng::Vec3 restPosition;
    };
    std::vector<PartJoint> partsHj2;

private:
    void SetTotalFootCollision(int n);
    eng::Routine Move();
    eng::Routine WaitForFootTouchSomethingInStart();
    eng::Routine PlayTitanVoiceAuto();
    void Landed();

    eng::Handle<eng::Component> weaponRoutines_;
    eng::RoutineHandle moveCorou_;
    int totalFootCollision_ = 0;
    int lastTotalFootCollision_ = 0;
    bool isMove_ = false;
    bool moveStateInLastFrame_ = false;
    bool landed_ = false;
    bool released_ = false;
    int walkPhase_ = 0;
    float lastTimeCreateBloodEffect_ = std::numeric_limits<float>::lowest();
    float lastTimeTeleport_ = std::numeric_limits<float>::lowest();
    static inline eng::Handle<TitanBase> controlled_;
};
