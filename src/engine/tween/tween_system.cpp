/*
 * Keeps the scene's tweens in two lists, the one being stepped and the one that takes tweens made
 * during a step. A killed tween stays in its list until the sweep at the end of a step, so
 * stepping, killing and counting skip dead entries. They also skip nested tweens, which their
 * sequence plays; kills and target queries look for those inside the sequences instead.
 */
#include "engine/tween/tween_system.hpp"

#include <algorithm>

#include "engine/core/time.hpp"
#include "engine/tween/tween_sequence_core.hpp"

namespace eng {

TweenSystem& TweenSystem::Get() {
    Scene& s = Scene::Current();
    if (auto* t = s.GetSystem<TweenSystem>()) return *t;
    return s.AddSystem<TweenSystem>();
}

// Unlike Get, this adds no system, so a query or a kill leaves a scene without tweens as it was,
// and it can be called with no current scene.
TweenSystem* TweenSystem::Find() {
    return Scene::HasCurrent() ? Scene::Current().GetSystem<TweenSystem>() : nullptr;
}

TweenSystem::~TweenSystem() {
    // Tweens still running hold callbacks that may hold their own handles: free them so the
    // scene's end frees the tweens too.
    for (auto* list : {&tweens_, &added_})
        for (auto& t : *list) {
            t->Drop();
            if (auto* s = dynamic_cast<TweenSequenceCore*>(t.get())) s->ReleaseChildren();
            t->ReleaseCallbacks();
        }
}

void TweenSystem::OnAfterUpdate() { Step(Time::deltaTime(), Time::unscaledDeltaTime()); }

void TweenSystem::Step(float scaledDt, float unscaledDt) {
    stepping_ = true;
    const size_t n = tweens_.size();
    for (size_t i = 0; i < n; ++i) {
        std::shared_ptr<TweenCore> t = tweens_[i];  // kept alive through its own callbacks
        // A nested tween is played by its sequence; advancing it here too would move it twice in
        // one frame.
        if (t->dead() || t->nested()) continue;
        t->Advance(t->unscaled ? unscaledDt : scaledDt);
    }
    stepping_ = false;
    Sweep();
    // Merged only after the loop, so a tween made by a callback gets its first advance in the next
    // step and takes no part of this one's delta.
    for (auto& t : added_) tweens_.push_back(std::move(t));
    added_.clear();
}

void TweenSystem::Sweep() {
    auto gone = [](const std::shared_ptr<TweenCore>& t) { return t->dead() || t->nested(); };
    for (auto& t : tweens_) {
        if (!t->dead()) continue;
        if (auto* s = dynamic_cast<TweenSequenceCore*>(t.get())) {
            s->KillChildren();
            s->ReleaseChildren();
        }
        // Callbacks often capture their own tween handle; letting go breaks the cycle.
        t->ReleaseCallbacks();
    }
    // A nested tween that is still live leaves the list with its callbacks intact, as its sequence
    // holds and plays it.
    tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(), gone), tweens_.end());
}

void TweenSystem::Add(std::shared_ptr<TweenCore> t) {
    if (!t) return;
    (stepping_ ? added_ : tweens_).push_back(std::move(t));
}

template <class Match>
int TweenSystem::KillWhere(Match&& match, bool complete) {
    int killed = 0;
    // Completing fires callbacks, which may add tweens: walk by index over what exists now.
    for (auto* list : {&tweens_, &added_}) {
        const size_t n = list->size();
        for (size_t i = 0; i < n && i < list->size(); ++i) {
            // A copy, not a reference: a callback that adds a tween can reallocate the list during
            // Kill.
            std::shared_ptr<TweenCore> t = (*list)[i];
            if (t->dead() || t->nested()) continue;
            if (match(*t)) {
                t->Kill(complete);
                // A sequence that matches counts as one and its children are not searched; Sweep
                // kills them later.
                ++killed;
            } else if (auto* s = dynamic_cast<TweenSequenceCore*>(t.get())) {
                killed += s->KillNestedWhere(match, complete);
            }
        }
    }
    return killed;
}

int TweenSystem::Kill(const Object* target, bool complete) {
    // Null would otherwise match the tweens that have no target.
    if (!target) return 0;
    return KillWhere([target](const TweenCore& t) { return t.target() == target; }, complete);
}

int TweenSystem::KillById(std::string_view id, bool complete) {
    return KillWhere([id](const TweenCore& t) { return t.id == id; }, complete);
}

int TweenSystem::KillAll(bool complete) {
    return KillWhere([](const TweenCore&) { return true; }, complete);
}

bool TweenSystem::IsTweening(const Object* target) const {
    if (!target) return false;
    for (auto* list : {&tweens_, &added_}) {
        for (const auto& t : *list) {
            if (t->dead() || t->nested() || t->TargetLost()) continue;
            if (t->target() == target) return true;
            if (auto* s = dynamic_cast<const TweenSequenceCore*>(t.get());
                s && s->HasNestedWhere([target](const TweenCore& c) { return c.target() == target; }))
                return true;
        }
    }
    return false;
}

size_t TweenSystem::ActiveCount() const {
    size_t n = 0;
    for (auto* list : {&tweens_, &added_})
        for (const auto& t : *list)
            if (!t->dead() && !t->nested()) ++n;
    return n;
}

}  // namespace eng
