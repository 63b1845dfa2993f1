#pragma once
// A handle to a sequence: tweens and callbacks on one timeline, played, looped and killed as
// one tween. Build it in full before the next frame; it starts then and is locked from then on.
// A tween added to a sequence is driven by it alone (its own delay and loops included).
#include <functional>
#include <memory>

#include "engine/tween/tween.hpp"

namespace eng {

class TweenSequenceCore;

class TweenSequence : public Tween {
public:
    TweenSequence() = default;
    explicit TweenSequence(std::shared_ptr<TweenSequenceCore> core);

    // After everything so far.
    TweenSequence& Append(const Tween& t);
    // At the same time as the tween appended or inserted last.
    TweenSequence& Join(const Tween& t);
    // At the given time from the sequence start.
    TweenSequence& Insert(float atSeconds, const Tween& t);
    // Before everything so far (which moves later by the tween's length).
    TweenSequence& Prepend(const Tween& t);
    TweenSequence& AppendInterval(float seconds);
    TweenSequence& PrependInterval(float seconds);
    TweenSequence& AppendCallback(std::function<void()> f);
    TweenSequence& InsertCallback(float atSeconds, std::function<void()> f);
    TweenSequence& PrependCallback(std::function<void()> f);

private:
    TweenSequenceCore* seq() const;
};

}  // namespace eng
