#pragma once
// The pizza grenade of the skill: a wobbling pizza that falls and bounces about and goes off
// 5 s after it was placed.
#include "weapons/bomb_base.hpp"

class PizzaGrenadeBlock : public BombBase {
public:
    static constexpr float kFuse = 5;
    static constexpr float kRadius = 3.4f;
    static constexpr float kForce = 70;
    static constexpr int kMaxObjectsDamaged = 6;
    static constexpr eng::Vec2 kDameRandom{30, 70};
    // The jelly wobble of its picture.
    static constexpr float kWobble = 0.12f;
    static constexpr float kWobbleSeconds = 0.18f;

    // Seconds since it was placed.
    float lifeTime = 0;
    eng::Handle<eng::SpriteRenderer> topping;

    void InitComponents() override;
    void OnActive() override;
    void PlayExplodeSound() override;
    void onDisableEvent() override;
    void Update() override;

private:
    void Wobble();
};
