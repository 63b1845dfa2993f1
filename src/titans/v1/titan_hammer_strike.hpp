#pragma once
// The hammer strike the camera titan's hammer and the three-eyed titan's halberd share: on a
// contact with a body moving at least sqrt(3) units/s, at most once per 0.2 s of game time,
// everything of the hammer layers within 5 units of "damagerPos" takes 20..60 damage and, if
// it lives, is thrown away from the centre at a whole 50..149 units/s; then thunder and the
// hit effect. The striking titan's own parts are left out (a swing would tear its own arm off).
//
//   TitanHammerStrike      the strike; put it on the weapon's object, with a "damagerPos" child.
//       DamagerInTarget(otherBody)  one contact; returns true when it struck.
//       armed()                     whether contacts strike (always, unless a subclass says).
//   CameraManHammer        always armed.
//   ErlangShenHalberd      armed only while isAttack is set (StartAttackMode / StopAttackMode).
#include <limits>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/physics/collision2d.hpp"
#include "engine/physics/rigidbody2d.hpp"

class TitanHammerStrike : public eng::Component {
public:
    static constexpr float kMinSqrSpeed = 3;
    static constexpr float kCooldown = 0.2f;
    static constexpr float kRadius = 5;
    static constexpr float kDamageMin = 20, kDamageMax = 60;
    static constexpr int kPushMin = 50, kPushMax = 149;

    static inline int damagerLayer = -1;
    eng::Transform* damagerPos = nullptr;
    std::vector<eng::Collider2D*> contactCl2;
    float lastTimeDamagerTarget = std::numeric_limits<float>::lowest();

    void Awake() override;
    void OnCollisionEnter2D(const eng::Collision2D& c) override;
    bool DamagerInTarget(eng::Rigidbody2D* other);
    void ThunderEffect();
    virtual bool armed() const { return true; }
    int strikes() const { return strikes_; }

private:
    int strikes_ = 0;
};

class CameraManHammer : public TitanHammerStrike {};

class ErlangShenHalberd : public TitanHammerStrike {
public:
    bool isAttack = false;
    void StartAttackMode() { isAttack = true; }
    void StopAttackMode() { isAttack = false; }
    bool armed() const override { return isAttack; }
};
