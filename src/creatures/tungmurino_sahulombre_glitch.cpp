/*
 * Plays the whole life of the ring from tweens started on enable: 0.82 s of growth, then 0.62 s of
 * spin and shrink together, then back to the pool.
 */
#include "creatures/tungmurino_sahulombre_glitch.hpp"

#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tweens.hpp"
#include "frame/pool_mgr.hpp"

using namespace eng;

void TungmurinoSahulombreGlitch::OnEnable() {
    Transform* t = transform();
    // A reused ring comes back with its last turn and end scale, so both are reset.
    t->setLocalEulerAngles({0, 0, 0});
    t->setLocalScale({0, 0, 0});
    DOScale(t, kGrowScale, kGrowTime).SetEase(Ease::InOutSine).OnComplete([this, t] {
        DOLocalRotate(t, {0, 0, 360}, kSpinTime, RotateMode::FastBeyond360).SetEase(Ease::InSine);
        DOScale(t, kEndScale, kSpinTime).SetEase(Ease::InSine).OnComplete([this] { PoolMgr::Despawn(gameObject()); });
    });
}

// Stops a ring disabled early from being despawned later by its old tween.
void TungmurinoSahulombreGlitch::OnDisable() { Tweens::Kill(transform()); }
