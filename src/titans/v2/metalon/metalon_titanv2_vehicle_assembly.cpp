/*
 * Plays the car's build and its breakup over however many "part" nodes the rig has. Awake gathers
 * them into three lists that share one index: the part, its sprite and its starting position. The
 * routines walk that index, start a tween for each part and wait a fixed step, then make a last
 * wait before calling the completion action. OnDestroy gives back the screen and kills the tweens
 * still running on parts and sprites.
 */
#include "titans/v2/metalon/metalon_titanv2_vehicle_assembly.hpp"

#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "titans/v2/titanv2_controls.hpp"
#include "weapons/titan_stats.hpp"
#include "engine/tween/sprite_tweens.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tweens.hpp"
#include "frame/tolve_function.hpp"

using eng::Vec3;

void MetalonTitanv2VehicleAssembly::Awake() {
    // A reset, home or another map ends a form change with its city: no form follows.
    eng::Handle<MetalonTitanv2VehicleAssembly> self(this);
    // Looks the rig up through a handle, as it may be gone by then, and skips one already being
    // destroyed so its titan is recorded only once.
    Titanv2Controls::OnMapCleared(this, [self] {
        MetalonTitanv2VehicleAssembly* rig = self.get();
        if (!rig || rig->gameObject()->isDestroyPending()) return;
        if (rig->carriesTitan) TitanStats::RecordGone("MetalonTitanv2");
        eng::Destroy(rig->gameObject());
    });
    for (eng::Transform* t : TolveFunction::FindAllChildrenWithName(transform(), "part")) {
        parts_.emplace_back(t);
        // An empty handle is stored for a part without a sprite, so the three lists keep the same
        // length and index.
        partsSr_.emplace_back(t->gameObject()->GetComponentInChildren<eng::SpriteRenderer>(true));
        // The start of the drop has to be read now, because both routines later move the part to
        // the origin.
        originalPositions_.push_back(t->localPosition());
        if (!partsSr_.back())
            eng::Log::Warning("MetalonTitanv2VehicleAssembly: a \"part\" has no sprite; it is moved but not faded");
    }
    if (eng::Transform* fx = TolveFunction::FindFirstChildWithName(transform(), "doneEffect"))
        doneEffect_ = fx->gameObject()->GetComponent<eng::ParticleSystem>();
    if (!doneEffect_) eng::Log::Warning("MetalonTitanv2VehicleAssembly: the rig has no \"doneEffect\"");
    if (eng::Transform* form = TolveFunction::FindFirstChildWithName(transform(), "form"))
        form->gameObject()->SetActive(false);
}

void MetalonTitanv2VehicleAssembly::OnDestroy() {
    // A rig that still holds the screen when it goes (its change was cut short) gives it back.
    Titanv2Controls::ReleaseControl(this);
    // Moves run on the transform and fades on the sprite, so each needs its own kill.
    for (auto& p : parts_)
        if (eng::Transform* t = p.get()) eng::Tweens::Kill(t);
    for (auto& sr : partsSr_)
        if (eng::SpriteRenderer* s = sr.get()) eng::Tweens::Kill(s);
}

void MetalonTitanv2VehicleAssembly::HideAllPart() {
    for (auto& p : parts_)
        if (eng::Transform* t = p.get()) t->gameObject()->SetActive(false);
}

void MetalonTitanv2VehicleAssembly::SetUp(std::function<void()> onComplete) {
    // Hidden before the routine starts, so that no part shows until its own turn to drop.
    HideAllPart();
    StartRoutine(SetUpRoutine(std::move(onComplete)));
}

void MetalonTitanv2VehicleAssembly::Dismantle(std::function<void()> onComplete) {
    StartRoutine(DismantleRoutine(std::move(onComplete)));
}

eng::Routine MetalonTitanv2VehicleAssembly::SetUpRoutine(std::function<void()> onComplete) {
    for (int i = 0; i < partCount(); ++i) {
        if (eng::Transform* t = part(i)) {
            // The stored position is where the drop begins; the assembled place is the local
            // origin.
            t->setLocalPosition(originalPositions_[i]);
            t->gameObject()->SetActive(true);
            auto tween = eng::DOLocalMove(t, Vec3{0, 0, 0}, kBuildMove).SetEase(eng::Ease::OutBounce);
            // One effect serves the whole rig, so parts 0, 2, 4 and so on move it above their own
            // sprite as they land; the odd ones land without it.
            if (i % 2 == 0) {
                eng::Handle<eng::SpriteRenderer> sr = partsSr_[i];
                eng::Handle<eng::ParticleSystem> fx = doneEffect_;
                tween.OnComplete([sr, fx] {
                    eng::ParticleSystem* e = fx.get();
                    eng::SpriteRenderer* s = sr.get();
                    if (!e || !s) return;
                    const Vec3 p = s->transform()->position();
                    e->transform()->setPosition({p.x, p.y + kDoneEffectAbove, p.z});
                    e->Play();
                });
            }
        }
        // A drop lasts 0.345 s, nearly three steps, so up to three parts move at once. The step is
        // waited even for a missing part, which keeps the total time the same.
        co_await eng::Wait(kBuildStep);
    }
    // The last part has 0.119175 + 0.2625 = about 0.382 s after its start, enough for its 0.345 s
    // bounce to finish before the completion action.
    co_await eng::Wait(kBuildLastWait);
    if (onComplete) onComplete();
}

eng::Routine MetalonTitanv2VehicleAssembly::DismantleRoutine(std::function<void()> onComplete) {
    for (auto& p : parts_)
        if (eng::Transform* t = p.get()) t->setLocalPosition({0, 0, 0});
    const Vec3 up = transform()->up() * kApartDistance;
    for (int i = 0; i < partCount(); ++i) {
        if (eng::Transform* t = part(i)) {
            eng::Handle<eng::GameObject> go(t->gameObject());
            eng::DOLocalMove(t, up, kApartMove).SetEase(eng::Ease::OutExpo).OnComplete([go] {
                if (eng::GameObject* g = go.get()) g->SetActive(false);
            });
            if (eng::SpriteRenderer* s = partsSr_[i].get()) eng::DOFade(s, 0, kApartMove).SetEase(eng::Ease::InSine);
        }
        co_await eng::Wait(kApartStep);
    }
    // With four parts the last leaves at 0.24 s and is hidden at 0.70 s; completion comes at 4 x
    // 0.08 + 0.88 = 1.2 s, half a second after it.
    co_await eng::Wait(kApartLastWait);
    if (onComplete) onComplete();
}
