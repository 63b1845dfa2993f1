#pragma once
// The pool of one template: a last-in-first-out stack of waiting (inactive) copies.
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"

class PoolTemplate {
public:
    explicit PoolTemplate(const eng::Prefab* pattern) : poolPattern(pattern) {}

    // A waiting copy, or a new one made inactive under parent. Either way the copy is inactive
    // and has not run a step at the template's position.
    eng::GameObject* GetPool(eng::Transform* parent = nullptr);
    // Takes a copy back (it is deactivated here). A copy already waiting is not pushed again.
    void Despawn(eng::GameObject* obj);
    // Pre-creates count waiting copies under parent.
    void CreateReadyPool(int count, eng::Transform* parent);
    // Destroys percent (limited to 0..100) of the waiting copies.
    void ClearAndDestroy(float percent);
    // Waiting copies still alive.
    int Count();

    // Copies made so far, those out in the world, and those waiting (for the run report).
    struct Stats {
        int created = 0, active = 0, waiting = 0;
    };
    Stats GetStats();
    // Copies out in the world now, wherever they hang.
    std::vector<eng::Handle<eng::GameObject>> OutCopies();

    const eng::Prefab* poolPattern;

private:
    eng::GameObject* MakeCopy(eng::Transform* parent);
    void PruneDead();
    std::vector<eng::Handle<eng::GameObject>> inactive;
    std::vector<eng::Handle<eng::GameObject>> made_;
};
