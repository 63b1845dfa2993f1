#pragma once
// A timeline of tweens and callbacks played as one tween. Each nested tween starts (and reads
// its start value) when the playhead first reaches it, so a move appended after another move
// starts from where the first one ended.
#include <memory>
#include <vector>

#include "engine/tween/tween_core.hpp"

namespace eng {

class TweenSequenceCore final : public TweenCore {
public:
    TweenSequenceCore() { ease = Ease::Linear; }

    bool Append(const std::shared_ptr<TweenCore>& t);
    bool Join(const std::shared_ptr<TweenCore>& t);
    bool Insert(float at, const std::shared_ptr<TweenCore>& t);
    bool Prepend(const std::shared_ptr<TweenCore>& t);
    void AppendInterval(float s);
    void PrependInterval(float s);
    void AppendCallback(std::function<void()> f);
    void InsertCallback(float at, std::function<void()> f);
    void PrependCallback(std::function<void()> f);

    // Kills the live nested tweens that match (at any depth); returns how many.
    template <class Match> int KillNestedWhere(Match&& match, bool complete) {
        int n = 0;
        for (size_t i = 0; i < entries_.size(); ++i) {
            std::shared_ptr<TweenCore> t = entries_[i].tween;
            if (!t || t->dead()) continue;
            if (match(static_cast<const TweenCore&>(*t))) {
                t->Kill(complete);
                ++n;
            } else if (auto* s = dynamic_cast<TweenSequenceCore*>(t.get())) {
                n += s->KillNestedWhere(match, complete);
            }
        }
        return n;
    }
    template <class Match> bool HasNestedWhere(Match&& match) const {
        bool found = false;
        ForEachNested([&](const TweenCore& c) {
            if (!c.dead() && !c.TargetLost() && match(c)) found = true;
        });
        return found;
    }
    void KillChildren();
    void ReleaseChildren();
    // Visits the nested tweens, depth first.
    template <class F> void ForEachNested(F&& f) const {
        for (const Entry& e : entries_)
            if (e.tween) {
                f(*e.tween);
                if (auto* s = dynamic_cast<TweenSequenceCore*>(e.tween.get())) s->ForEachNested(f);
            }
    }

protected:
    bool Setup() override { return true; }
    void Apply(float eased, int loop) override;

private:
    struct Entry {
        double start = 0;
        std::shared_ptr<TweenCore> tween;  // null for a callback
        std::function<void()> callback;
    };
    bool Adopt(const std::shared_ptr<TweenCore>& t);
    bool Editable() const;
    void Add(double at, std::shared_ptr<TweenCore> t, std::function<void()> cb);
    void Shift(double by);
    void RunTo(double x, bool fireCallbacks);

    std::vector<Entry> entries_;  // sorted by start, stable for equal starts
    double lastStart_ = 0;
    double head_ = -1;  // playhead of the timeline; -1 before the first apply
    int lastLoop_ = -1;
};

}  // namespace eng
