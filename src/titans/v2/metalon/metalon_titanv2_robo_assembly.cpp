/*
 * Animates the robot's pieces with timed routines that start short tweens, wait, and finally call
 * the completion action. Awake must run first: it sorts the rig's direct children into the main
 * piece, the numbered parts and the hidden "notPart" nodes. The order of the children therefore
 * decides which piece flies when. The waits are fixed and do not listen to the tweens, so changing
 * a move time means checking the waits too.
 */
#include "titans/v2/metalon/metalon_titanv2_robo_assembly.hpp"

#include <string>

#include "engine/core/log.hpp"
#include "titans/v2/titanv2_controls.hpp"
#include "weapons/titan_stats.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "frame/pool_ids.hpp"
#include "frame/pool_mgr.hpp"

using eng::Vec3;

void MetalonTitanv2RoboAssembly::Awake() {
    // A reset, home or another map ends a form change with its city: no form follows.
    eng::Handle<MetalonTitanv2RoboAssembly> self(this);
    // The callback holds a handle because the rig may be gone when the map is cleared. The pending
    // check keeps a rig already being destroyed from being recorded a second time.
    Titanv2Controls::OnMapCleared(this, [self] {
        MetalonTitanv2RoboAssembly* rig = self.get();
        if (!rig || rig->gameObject()->isDestroyPending()) return;
        if (rig->carriesTitan) TitanStats::RecordGone("MetalonTitanv2");
        eng::Destroy(rig->gameObject());
    });
    main_ = transform()->Find("main");
    parts_.clear();
    for (eng::Transform* c : transform()->children()) {
        if (c->gameObject()->name() == "notPart") {
            c->gameObject()->SetActive(false);
        } else if (c != main_.get()) {
            parts_.emplace_back(c);
        }
    }
    if (!main_) eng::Log::Warning("MetalonTitanv2RoboAssembly: the rig has no \"main\" piece");
    // The routines address eight pieces; with fewer the missing ones are skipped and the
    // waits stay the same.
    if (partCount() < kPartsUsed)
        eng::Log::Warning("MetalonTitanv2RoboAssembly: the rig has " + std::to_string(partCount()) +
                          " pieces, 8 expected; the missing ones are left out");
}

// A rig that still holds the screen when it goes (its change was cut short) gives it back.
void MetalonTitanv2RoboAssembly::OnDestroy() { Titanv2Controls::ReleaseControl(this); }

eng::Transform* MetalonTitanv2RoboAssembly::part(int i) const {
    return i >= 0 && i < partCount() ? parts_[i].get() : nullptr;
}

void MetalonTitanv2RoboAssembly::SetUp(std::function<void()> onComplete) { StartRoutine(SetUpAuto(std::move(onComplete))); }
void MetalonTitanv2RoboAssembly::Dismantle(std::function<void()> onComplete) {
    StartRoutine(DismantleAuto(std::move(onComplete)));
}

// Hides only the numbered parts; the main piece stays visible through the build.
void MetalonTitanv2RoboAssembly::HidePart() {
    for (auto& p : parts_)
        if (eng::Transform* t = p.get()) t->gameObject()->SetActive(false);
}

void MetalonTitanv2RoboAssembly::FlyIn(int i) {
    eng::Transform* t = part(i);
    if (!t) return;
    t->gameObject()->SetActive(true);
    // The piece flies from wherever it stands in the rig to its parent's origin, which is its
    // assembled place.
    eng::DOLocalMove(t, Vec3{0, 0, 0}, kBuildMove).SetEase(eng::Ease::InSine);
}

void MetalonTitanv2RoboAssembly::FlyOff(eng::Transform* t) {
    if (!t) return;
    // The tween's end looks the piece up through a handle, since the piece may have been destroyed
    // by then.
    eng::Handle<eng::GameObject> go(t->gameObject());
    eng::DOLocalMove(t, Vec3{0, kApartHeight, 0}, kApartMove).SetEase(eng::Ease::InSine).OnComplete([go] {
        if (eng::GameObject* g = go.get()) g->SetActive(false);
    });
}

eng::Routine MetalonTitanv2RoboAssembly::SetUpAuto(std::function<void()> onComplete) {
    HidePart();
    for (int pair = 0; pair < kPartsUsed / 2; ++pair) {
        FlyIn(pair * 2);
        FlyIn(pair * 2 + 1);
        // Three steps of 0.1 s and a last wait of 0.46 s make 0.76 s; the last pair lands after
        // 0.1 s of that wait and the robot stands whole for the rest.
        co_await eng::Wait(pair + 1 < kPartsUsed / 2 ? kBuildStep : kBuildLastWait);
    }
    if (PoolMgr* pools = PoolMgr::instance()) {
        const Vec3 p = transform()->position();
        pools->SpawnObject(PrefabsEffectName::MetalonTitanv2RoboSetupCompleteEffect,
                           {p.x + kDoneEffectX, p.y + kDoneEffectY});
    }
    if (onComplete) onComplete();
}

eng::Routine MetalonTitanv2RoboAssembly::DismantleAuto(std::function<void()> onComplete) {
    // Puts the parts in their assembled places first, so that each one leaves from there even if a
    // build left it elsewhere.
    for (auto& p : parts_)
        if (eng::Transform* t = p.get()) t->setLocalPosition({0, 0, 0});
    FlyOff(part(2));
    FlyOff(part(3));
    co_await eng::Wait(kApartStep);
    FlyOff(part(0));
    FlyOff(part(1));
    co_await eng::Wait(kApartStep);
    FlyOff(main_.get());
    co_await eng::Wait(kApartStep);
    // These pieces start at 0.3 s and fly for 0.38 s, so they are hidden at about 0.68 s, just
    // before the completion at 0.74 s.
    for (int i = 4; i < kPartsUsed; ++i) FlyOff(part(i));
    co_await eng::Wait(kApartLastWait);
    if (onComplete) onComplete();
}
