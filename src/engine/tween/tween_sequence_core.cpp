/*
 * Plays tweens and callbacks on one timeline. The building methods keep entries_ sorted by start
 * time and grow duration to cover them, until the sequence starts. From then on the shared clock
 * calls Apply, which turns progress into a time and lets RunTo move the children there with Goto.
 * head_ holds the time last reached, which decides the direction and which callbacks are due.
 */
#include "engine/tween/tween_sequence_core.hpp"

#include <algorithm>

#include "engine/core/log.hpp"

namespace eng {

bool TweenSequenceCore::Editable() const {
    if (started_ || dead_) {
        Log::Warning("A sequence cannot be changed once it has started");
        return false;
    }
    return true;
}

bool TweenSequenceCore::Adopt(const std::shared_ptr<TweenCore>& t) {
    if (!Editable()) return false;
    if (!t || t.get() == this || t->dead_ || t->nested_ || t->started_) {
        Log::Warning("Sequence: only a fresh tween that is not in another sequence can be added");
        return false;
    }
    t->nested_ = true;
    if (t->loops < 0) {
        Log::Warning("Sequence: a nested tween cannot loop forever; it plays one loop");
        t->loops = 1;
    }
    if (t->speedBased) {
        // Its length is only known when it starts, too late to place what follows it.
        Log::Warning("Sequence: a nested tween cannot be speed-based; its speed is taken as a duration");
        t->speedBased = false;
    }
    return true;
}

void TweenSequenceCore::Add(double at, std::shared_ptr<TweenCore> t, std::function<void()> cb) {
    if (at < 0) at = 0;
    // upper_bound goes behind entries with an equal start, so one added later at the same time
    // also runs later.
    auto it = std::upper_bound(entries_.begin(), entries_.end(), at,
                               [](double v, const Entry& e) { return v < e.start; });
    const double span = t ? t->NestedSpan() : 0.0;
    entries_.insert(it, Entry{at, std::move(t), std::move(cb)});
    duration = static_cast<float>(std::max(static_cast<double>(duration), at + span));
    lastStart_ = at;
}

void TweenSequenceCore::Shift(double by) {
    for (Entry& e : entries_) e.start += by;
    duration = static_cast<float>(duration + by);
    // Keeps a later Join lined up with the entry it refers to.
    lastStart_ += by;
}

bool TweenSequenceCore::Append(const std::shared_ptr<TweenCore>& t) {
    if (!Adopt(t)) return false;
    Add(duration, t, nullptr);
    return true;
}

bool TweenSequenceCore::Join(const std::shared_ptr<TweenCore>& t) {
    if (!Adopt(t)) return false;
    Add(lastStart_, t, nullptr);
    return true;
}

bool TweenSequenceCore::Insert(float at, const std::shared_ptr<TweenCore>& t) {
    if (!Adopt(t)) return false;
    Add(at, t, nullptr);
    return true;
}

bool TweenSequenceCore::Prepend(const std::shared_ptr<TweenCore>& t) {
    if (!Adopt(t)) return false;
    // The others move first so that the new entry stays at 0; with a 2 s tween, starts 0 and 1
    // become 2 and 3.
    Shift(t->NestedSpan());
    entries_.insert(entries_.begin(), Entry{0, t, nullptr});
    lastStart_ = 0;
    return true;
}

void TweenSequenceCore::AppendInterval(float s) {
    // No entry is made; the next Append starts at the longer duration, while Join still uses
    // lastStart_.
    if (Editable() && s > 0) duration += s;
}

void TweenSequenceCore::PrependInterval(float s) {
    if (Editable() && s > 0) Shift(s);
}

void TweenSequenceCore::AppendCallback(std::function<void()> f) {
    if (Editable()) Add(duration, nullptr, std::move(f));
}

void TweenSequenceCore::InsertCallback(float at, std::function<void()> f) {
    if (Editable()) Add(at, nullptr, std::move(f));
}

void TweenSequenceCore::PrependCallback(std::function<void()> f) {
    if (Editable()) entries_.insert(entries_.begin(), Entry{0, nullptr, std::move(f)});
}

void TweenSequenceCore::Apply(float eased, int loop) {
    // Eases that overshoot are clamped, since the timeline has nothing before 0 or past its
    // duration.
    const double x = static_cast<double>(std::clamp(eased, 0.0f, 1.0f)) * duration;
    if (lastLoop_ >= 0 && loop != lastLoop_) {
        // Finish the loop that ended inside this frame (its last completions and callbacks)...
        const bool wasBackward = loopType == LoopType::Yoyo && lastLoop_ % 2 == 1;
        RunTo(wasBackward ? 0.0 : static_cast<double>(duration), !wasBackward);
        // ...and start the next one from the start values, unless it plays back.
        if (loopType != LoopType::Yoyo && !dead_) {
            RunTo(0, false);
            // Callbacks need head_ < start, so only a head below 0 lets those at 0 fire again.
            head_ = -1;
        }
    }
    lastLoop_ = loop;
    RunTo(x, true);
}

void TweenSequenceCore::RunTo(double x, bool fireCallbacks) {
    const bool forward = x >= head_;
    const size_t n = entries_.size();
    for (size_t j = 0; j < n && !dead_; ++j) {
        // Backward, the later tweens go first so the earliest start values are the ones left.
        Entry& e = entries_[forward ? j : n - 1 - j];
        if (!e.tween) {
            // The span is open at head_ and closed at x: a callback at 1 fires going from 0.5 to
            // 1, but not again from 1 to 1.5.
            if (forward && fireCallbacks && e.callback && head_ < e.start && e.start <= x) {
                auto cb = e.callback;  // the callback may kill the sequence
                cb();
            }
            continue;
        }
        TweenCore& c = *e.tween;
        if (c.dead_) continue;
        double local = x - e.start;
        // Starting a child captures its start values, so one not yet reached, or met only on the
        // way back, is left alone.
        if (!c.started_ && (local < 0 || !forward)) continue;
        // A frame that jumps past a child still lands it on its exact end and completes it.
        local = std::clamp(local, 0.0, c.NestedSpan());
        if (c.started_ && c.pos_ == local) continue;
        c.Goto(local);
    }
    head_ = (!forward && x <= 0) ? -1 : x;
}

void TweenSequenceCore::KillChildren() {
    for (Entry& e : entries_) {
        if (!e.tween) continue;
        // A nested sequence has children of its own, which Drop would not reach.
        if (auto* s = dynamic_cast<TweenSequenceCore*>(e.tween.get())) s->KillChildren();
        e.tween->Drop();
    }
}

void TweenSequenceCore::ReleaseChildren() {
    for (Entry& e : entries_) {
        if (!e.tween) continue;
        if (auto* s = dynamic_cast<TweenSequenceCore*>(e.tween.get())) s->ReleaseChildren();
        e.tween->ReleaseCallbacks();
    }
    // RunTo holds references into entries_, so this must not happen while it is looping.
    entries_.clear();
}

}  // namespace eng
