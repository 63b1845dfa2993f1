/*
 * Chains tweens so that each stroke's callback starts the next, and the end of the first living
 * wing's chain calls Start again. Stop breaks the loop by clearing flapping_ and killing the
 * tweens. The callbacks keep a plain this, so the object has to outlive its running tweens.
 */
#include "titans/v2/titanv2_wings.hpp"

#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tweens.hpp"
#include "frame/tolve_function.hpp"

using namespace eng;

void Titanv2Wings::Find(Transform* root) {
    wings_.clear();
    for (Transform* t : TolveFunction::FindAllChildrenWithName(root, "wingAxis")) wings_.emplace_back(t);
}

void Titanv2Wings::Start() {
    flapping_ = true;
    ++beats_;
    bool restartQueued = false;
    for (auto& h : wings_) {
        Transform* w = h.get();
        if (!w) continue;
        // Without this, a Start in mid-beat would leave two chains pulling at one wing.
        Tweens::Kill(w);
        w->setLocalScale({1, 1, 1});
        w->setLocalRotation(Quat::identity());
        // The fold waits 0.34 s, until the down stroke ends; with fold and spread that makes 0.34
        // + 0.2 + 0.12 = 0.66 s, inside the 0.74 s beat.
        DOScaleY(w, kFoldScaleY, kFoldTime).SetDelay(kScaleDelay).SetEase(Ease::InSine).OnComplete([h] {
            if (Transform* t = h.get()) DOScaleY(t, 1, kSpreadTime).SetEase(Ease::OutSine);
        });
        // Only the first wing's beat restarts the cycle, so all wings start together each time.
        const bool restarts = !restartQueued;
        restartQueued = true;
        DOLocalRotate(w, {0, 0, kDownAngle}, kDownTime).SetEase(Ease::InSine).OnComplete([this, h, restarts] {
            Transform* t = h.get();
            if (!t) return;
            DOLocalRotate(t, {0, 0, kUpAngle}, kUpTime).SetEase(Ease::OutSine).OnComplete([this, h, restarts] {
                Transform* t2 = h.get();
                if (!t2) return;
                DOLocalRotate(t2, {0, 0, 0}, kBackTime).SetEase(Ease::InSine).OnComplete([this, restarts] {
                    if (restarts && flapping_) Start();
                });
            });
        });
    }
}

void Titanv2Wings::Stop() {
    flapping_ = false;
    for (auto& h : wings_) {
        Transform* w = h.get();
        if (!w) continue;
        Tweens::Kill(w);
        DOScaleY(w, 1, kRestTime).SetEase(Ease::InSine);
        DOLocalRotate(w, {0, 0, 0}, kRestTime).SetEase(Ease::InSine);
    }
}
