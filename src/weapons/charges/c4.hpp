#pragma once
// Remote charges. A C4 sits on a block (as its child, drawn just above it) blinking until the
// C4 skill sets it off; a C4Drop is the loose charge dropped where there is nothing to stick to,
// and goes off by itself after its fuse.
#include <functional>

#include "engine/core/routine.hpp"
#include "weapons/bomb_base.hpp"

// The blast both charges share.
struct ChargeBlast {
    static constexpr float kRadius = 2.5f;
    static constexpr float kForce = 50;
    static constexpr int kMaxObjectsDamaged = 4;
    static constexpr eng::Vec2 kDameRandom{40, 70};
    static constexpr float kEffectScale = 2;
    static ExplodeInfo Make(eng::Transform* at);
    // What both do after the bang.
    static void Shake();
};

class C4 : public BombBase {
public:
    // The blink of the signal light: it shows at this alpha, then fades and grows after a delay.
    static constexpr float kSignalAlpha = 0.7f;
    static constexpr float kSignalDelay = 0.5f;
    static constexpr float kSignalFade = 1.29f;
    static constexpr float kSignalGrow = 1.35f;
    static constexpr float kSignalScale = 1.65f;

    eng::Handle<eng::SpriteRenderer> signalSprite;
    // Told when the charge leaves play, however it leaves (the skill keeps a list of charges).
    static inline std::function<void(C4*)> onGone;

    void InitComponents() override;
    void OnActive() override;
    void disableThis() override;
    void onDisableEvent() override;

    void Trigger();
    // Draws the charge above the block it sits on; nothing without a renderer.
    void InsertSpriteRendererOnTop(eng::SpriteRenderer* host);
    void AnimationSignalSprite();
    // Blink cycles started in this life (a second life starts again from zero).
    int blinkCount() const { return blinks_; }
    // Counts the takes from the pool: a charge kept from an earlier life is told apart.
    uint64_t life() const { return life_; }

private:
    int blinks_ = 0;
    uint64_t life_ = 0;
    float signalBaseScale_ = 1;
    int baseOrder_ = 0, baseSignalOrder_ = 0, baseLayer_ = 0, baseSignalLayer_ = 0;
};

class C4Drop : public BombBase {
public:
    static constexpr float kFuse = 5;

    void InitComponents() override;
    void OnActive() override;
    void disableThis() override;
    void onDisableEvent() override;

private:
    eng::Routine ExplodeAuto();
    eng::RoutineHandle fuse_;
};
