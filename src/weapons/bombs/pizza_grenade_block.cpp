/*
 * Adds a fuse, a random topping and a wobble to the common bomb. OnActive resets the clock and
 * starts the wobble, Update adds up frame time until the fuse is over and calls Explode, and
 * onDisableEvent ends the wobble.
 */
#include "weapons/bombs/pizza_grenade_block.hpp"

#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tweens.hpp"
#include "frame/audio.hpp"
#include "frame/game_config2.hpp"
#include "frame/tolve_function.hpp"

using namespace eng;

void PizzaGrenadeBlock::InitComponents() {
    BombBase::InitComponents();
    explodeInfo = ExplodeInfo(transform(), kRadius, kForce, kMaxObjectsDamaged, kDameRandom,
                              PrefabsEffectName::PizzaGrenadeBlockExplode, {1, 1, 1});
    if (Transform* t = TolveFunction::FindFirstChildWithName(transform(), "topping"))
        topping = t->gameObject()->GetComponent<SpriteRenderer>();
}

void PizzaGrenadeBlock::OnActive() {
    BombBase::OnActive();
    // Every pizza starts its fuse afresh and shows a newly drawn picture.
    lifeTime = 0;
    if (SpriteRenderer* t = topping.get()) {
        const auto& pics = GameConfig2::pizzaGrenadeBlockSprite;
        if (!pics.empty()) t->setSprite(pics[static_cast<size_t>(Random::Range(0, static_cast<int>(pics.size())))]);
    }
    Wobble();
}

void PizzaGrenadeBlock::Wobble() {
    SpriteRenderer* s = bombInfo.mainSprite.get();
    if (!s) return;
    Transform* t = s->transform();
    // Ends the former tween and resets the scale, so that wobbles never stack. The new one swings
    // between (1, 1) and (1.12, 0.88), taking 0.18 s each way.
    Tweens::Kill(t);
    t->setLocalScale({1, 1, 1});
    DOScale(t, Vec3{1 + kWobble, 1 - kWobble, 1}, kWobbleSeconds).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
}

void PizzaGrenadeBlock::Update() {
    if (bombInfo.isExplode) return;
    lifeTime += Time::deltaTime();
    if (lifeTime > kFuse) Explode();
}

void PizzaGrenadeBlock::PlayExplodeSound() {
    if (Audio* audio = Audio::instance()) audio->PlaySound(audioEnum::PizzaGrenadeBlockExplode);
}

void PizzaGrenadeBlock::onDisableEvent() {
    BombBase::onDisableEvent();
    // The wobble loops without end, so it has to be killed when the pizza leaves play.
    if (SpriteRenderer* s = bombInfo.mainSprite.get()) Tweens::Kill(s->transform());
}
