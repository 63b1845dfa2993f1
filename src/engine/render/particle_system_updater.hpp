#pragma once
// Steps every particle system that is playing or still has particles, in one pass after the
// frame's updates. Systems join and leave the list themselves; the rest are never visited.
#include <vector>

#include "engine/core/scene.hpp"

namespace eng {

class ParticleSystem;

class ParticleSystemUpdater final : public SceneSystem {
public:
    // The scene's updater, added on first use. The main loop should install it at start-up so
    // it is never added while the scene is walking its systems.
    static ParticleSystemUpdater& Install(Scene& scene);

    void OnAfterUpdate() override;
    // Steps the list by an explicit delta (tests, benchmarks).
    void StepAll(float dt);

    size_t activeCount() const { return count_; }

private:
    friend class ParticleSystem;
    void Add(ParticleSystem* ps);
    void Remove(ParticleSystem* ps);
    void Compact();

    std::vector<ParticleSystem*> list_;
    size_t count_ = 0;
    bool stepping_ = false;
    bool holes_ = false;
};

}  // namespace eng
