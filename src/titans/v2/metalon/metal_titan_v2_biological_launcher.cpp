/*
 * Turns a button press into a rocket: LaunchARocket checks the time gap, LaunchARocketModel picks
 * a shown model, hides it and starts its reload, and a pooled rocket then appears at that model's
 * place and angle. The models act as the ammunition, shown meaning loaded.
 */
#include "titans/v2/metalon/metal_titan_v2_biological_launcher.hpp"

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "frame/pool_ids.hpp"
#include "frame/pool_mgr.hpp"
#include "frame/tolve_function.hpp"
#include "titans/v2/metalon/metalon_titanv2_biological_rocket.hpp"
#include "titans/titan_shots.hpp"

using eng::Vec2;
using eng::Vec3;

void MetalTitanV2BiologicalLauncher::Awake() {
    attackPos_ = TolveFunction::FindFirstChildWithName(transform(), "attackPos");
    if (eng::Transform* a = attackPos_.get()) a->gameObject()->SetActive(false);
    for (eng::Transform* m : TolveFunction::FindAllChildrenWithName(transform(), "rocketModel")) rocketModel_.emplace_back(m);
    if (!attackPos_) eng::Log::Warning("MetalTitanV2BiologicalLauncher: no \"attackPos\"; rockets aim at the car");
}

eng::Transform* MetalTitanV2BiologicalLauncher::LaunchARocketModel() {
    const int n = modelCount();
    if (n == 0) return nullptr;
    // Steps before use, so with three loaded models the first launches take indices 1, 2 and 0.
    // The return for n == 0 keeps the lookup below from reading an empty list.
    currenRocketLaunchIndex_ += 1;
    if (currenRocketLaunchIndex_ >= n) currenRocketLaunchIndex_ = 0;
    auto take = [this](eng::Transform* m) {
        m->gameObject()->SetActive(false);
        StartRoutine(CountDownRocketModel(m));
        return m;
    };
    if (eng::Transform* m = rocketModel_[currenRocketLaunchIndex_].get(); m && m->gameObject()->activeSelf()) return take(m);
    // While the next model is still reloading, the first shown one serves instead and the index
    // stays put.
    for (auto& h : rocketModel_)
        if (eng::Transform* m = h.get(); m && m->gameObject()->activeSelf()) return take(m);
    return nullptr;
}

eng::Routine MetalTitanV2BiologicalLauncher::CountDownRocketModel(eng::Handle<eng::Transform> model) {
    co_await eng::Wait(kReload);
    if (eng::Transform* m = model.get()) m->gameObject()->SetActive(true);
}

void MetalTitanV2BiologicalLauncher::LaunchARocket() {
    const float now = eng::Time::time();
    if (now < lastTimeLaunch_ + kLaunchGap) return;
    // Stamped before a model is sought, so a press that finds none loaded also starts the gap.
    lastTimeLaunch_ = now;
    eng::Transform* m = LaunchARocketModel();
    if (!m) return;
    PoolMgr* pools = PoolMgr::instance();
    if (!pools) return;
    const Vec3 p = m->position();
    eng::GameObject* go =
        pools->SpawnObject(PrefabsSkillName::MetalonTitanv2BiologicalRocket, {p.x, p.y}, m->rotation(), false);
    auto* rocket = go ? go->GetComponent<MetalonTitanv2BiologicalRocket>() : nullptr;
    if (!rocket) return;
    const Vec3 aim = attackPos_ ? attackPos_->position() : transform()->position();
    // x and y are drawn separately, so targets fill a square: an aim at (100, 10) gives x from 95
    // to 105 and y from 5 to 15.
    const Vec2 target{aim.x + eng::Random::Range(-kAimSpread, kAimSpread), aim.y + eng::Random::Range(-kAimSpread, kAimSpread)};
    // Counted as a titan's shot, kept off every titan's parts, returned when the map is cleared.
    TitanShots::Fired(go);
    rocket->SetStart({p.x, p.y}, target);
    ++launches_;
}
