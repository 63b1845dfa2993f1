#pragma once
// The base of the second-generation titans: a jointed ragdoll whose head is pushed sideways by
// a constant force in the move stick's direction, and whose two arms aim with the attack stick
// (arm 1 for a stick to the left, arm 2 to the right) while a small state machine starts and
// stops the gun of that arm. A v2 titan is a template plus a subclass that binds its two guns
// to the four gun hooks; flying, the panel, landing, blood, teleports and leaving are here.
#include <cstdint>
#include <limits>
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/core/routine.hpp"

namespace eng {
class Rigidbody2D;
class ConstantForce2D;
}  // namespace eng

class Titanv2Base : public eng::Component {
public:
    static constexpr float footForceOnFalling = -5000;
    static constexpr float footForceOnGround = -4000;
    static constexpr float moveForce = 1600;
    static constexpr float armRotateSpeed = 6.4f;
    // An attack stick pointing higher than this holds the arms and the guns as they are.
    static constexpr float kArmFreezeY = 0.95f;
    static constexpr float kLandingPoll = 0.1f;
    static constexpr float kVoiceFirstDelay = 3.5f;
    static constexpr float kVoiceMinGap = 20, kVoiceMaxGap = 30;
    static constexpr float kTeleportGap = 0.05f;

    // The name the run report counts this kind under (the class name).
    std::string kind = "Titanv2";
    // Cleared by a creator that hands an existing titan on in a new form (it was dropped once).
    bool countAsDrop = true;
    // Set by a form change that destroys this form while the same titan lives on as another.
    void HandOn() { handedOn_ = true; }

    // ---- engine steps ----
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // ---- the panel and the landing: the creator calls SetUI, then SetUpInAppeart ----
    // Move and attack sticks and the close button on; close bound to GoAway once.
    virtual void SetUI();
    // Starts the landing wait and the voice loop.
    virtual void SetUpInAppeart();
    // Called by the body parts when one is hit: pooled blood at most once per random 0-1 s.
    virtual void BloodEffect(eng::Vec2 pos);
    // Called by the body parts from a teleport gate: the whole titan moves (once per 0.05 s).
    void Teleport(eng::Vec2 pos);
    // Titans take no damage of their own.
    void Damage(float dame) { (void)dame; }

    // Called by the feet on contact begin (+1) and end (-1).
    void AddFootCollision(int delta);
    int totalFootCollision() const { return totalFootCollision_; }
    int gunState() const { return gunState_; }
    eng::Rigidbody2D* headRb2() const { return headRb2_; }
    eng::Transform* arm1() const { return Up_Arm1_Axis.get(); }
    eng::Transform* arm2() const { return Up_Arm2_Axis.get(); }
    bool landed() const { return landed_; }

    // The close button: hide the panel, show the display, wake the skill switch, camera back to
    // dragging, and the titan is destroyed.
    virtual void GoAway();
    // Reset, home or another map: the screen handed back and the titan destroyed.
    virtual void OnMapCleared();

protected:
    // ---- hooks ----
    // Called when the first foot touches something after none did.
    virtual void FootBeginStartGround() {}
    // Called once the landing wait is over (panel shown, camera following).
    virtual void FootTouchGroundFirstTime() {}
    // Called by the voice loop.
    virtual void TitanVoice() {}
    // Called every frame with the move stick: the head's sideways push.
    virtual void MoveByJoystick(eng::Vec2 dir);
    // Called every frame with the attack stick: the arms ease toward it and the guns follow.
    virtual void AttackByJoystick(eng::Vec2 dir, float dt);
    // The gun state from the stick's x, with the hook calls of the transition.
    virtual void UpdateGunStatus(float x);
    virtual void StartGun1() {}
    virtual void EndGun1() {}
    virtual void StartGun2() {}
    virtual void EndGun2() {}

    // Normalized linear blend of two rotations, t clamped to [0, 1].
    static eng::Quat Interpolate(eng::Quat a, eng::Quat b, float t);

    eng::Rigidbody2D* headRb2_ = nullptr;
    // The longest wait for a first foot contact, counted down by the wait (0: at once).
    float maxTimeShowUIControlInStart = 4;

private:
    eng::Routine WaitForFootTouchSomethingInStart();
    eng::Routine PlayTitanVoiceAuto();
    void SetFeetForceY(float y);
    void EaseBack(eng::Transform* arm, float dt);

    eng::Handle<eng::Transform> Up_Arm1_Axis, Up_Arm2_Axis;
    eng::Handle<eng::ConstantForce2D> headCf2_, foot1Cf2_, foot2Cf2_;
    int totalFootCollision_ = 0;
    int lastTotalFootCollision_ = 0;
    float lastTimeCreateBloodEffect_ = std::numeric_limits<float>::lowest();
    float lastTimeTeleport_ = std::numeric_limits<float>::lowest();
    int gunState_ = 0;
    bool landed_ = false;
    bool gone_ = false;
    bool counted_ = false;
    bool handedOn_ = false;
    float lastMoveSign_ = 0;
};
