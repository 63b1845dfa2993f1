#pragma once
// Runs every tween of the scene once a frame, after Update and the routines: scaled time by
// default, unscaled time for tweens set so (UI during a freeze). Finished and killed tweens
// are dropped here, and a tween whose target has been destroyed is dropped before it would
// touch it.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/scene.hpp"
#include "engine/tween/tween_core.hpp"

namespace eng {

class TweenSystem final : public SceneSystem {
public:
    // The one in the current scene, added on first use.
    static TweenSystem& Get();
    // The one in the current scene, or null when no tween was ever made there.
    static TweenSystem* Find();
    TweenSystem() = default;
    ~TweenSystem() override;

    void OnAfterUpdate() override;
    // One step with explicit clocks (the frame calls it with the frame deltas).
    void Step(float scaledDt, float unscaledDt);

    void Add(std::shared_ptr<TweenCore> t);
    // Each returns how many tweens it killed (nested ones included).
    int Kill(const Object* target, bool complete = false);
    int KillById(std::string_view id, bool complete = false);
    int KillAll(bool complete = false);
    bool IsTweening(const Object* target) const;
    // Live tweens at the top level (a sequence counts once).
    size_t ActiveCount() const;

private:
    template <class Match> int KillWhere(Match&& m, bool complete);
    void Sweep();

    std::vector<std::shared_ptr<TweenCore>> tweens_;
    std::vector<std::shared_ptr<TweenCore>> added_;  // made during a step: they run from the next
    bool stepping_ = false;
};

}  // namespace eng
