#include "engine/render/particle_system_updater.hpp"

#include "engine/core/time.hpp"
#include "engine/render/particle_system.hpp"

namespace eng {

ParticleSystemUpdater& ParticleSystemUpdater::Install(Scene& scene) {
    if (auto* u = scene.GetSystem<ParticleSystemUpdater>()) return *u;
    return scene.AddSystem<ParticleSystemUpdater>();
}

void ParticleSystemUpdater::OnAfterUpdate() { StepAll(Time::deltaTime()); }

void ParticleSystemUpdater::StepAll(float dt) {
    stepping_ = true;
    // Systems may join during the pass (a stop callback playing another effect, a sub-emitter
    // waking up); they are stepped in the same pass.
    for (size_t i = 0; i < list_.size(); ++i) {
        ParticleSystem* ps = list_[i];
        if (!ps) continue;
        ps->Step(dt);
        if (list_[i] == ps) ps->FinishIfDone();
    }
    stepping_ = false;
    if (holes_) Compact();
}

void ParticleSystemUpdater::Add(ParticleSystem* ps) {
    ps->listIndex_ = static_cast<int32_t>(list_.size());
    list_.push_back(ps);
    ++count_;
}

void ParticleSystemUpdater::Remove(ParticleSystem* ps) {
    const int32_t i = ps->listIndex_;
    ps->listIndex_ = -1;
    if (i < 0 || static_cast<size_t>(i) >= list_.size() || list_[i] != ps) return;
    --count_;
    if (stepping_) {
        // The pass is walking the list: leave a hole and close it afterwards.
        list_[i] = nullptr;
        holes_ = true;
        return;
    }
    ParticleSystem* last = list_.back();
    list_.pop_back();
    if (last != ps) {
        list_[i] = last;
        last->listIndex_ = i;
    }
}

void ParticleSystemUpdater::Compact() {
    size_t w = 0;
    for (ParticleSystem* ps : list_) {
        if (!ps) continue;
        ps->listIndex_ = static_cast<int32_t>(w);
        list_[w++] = ps;
    }
    list_.resize(w);
    holes_ = false;
}

}  // namespace eng
