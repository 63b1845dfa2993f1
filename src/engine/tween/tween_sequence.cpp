/*
 * Passes the building calls of a sequence handle on to its core, which does the placing and the
 * checking. Each call returns the handle so they chain, and on an empty handle or a dead sequence
 * it does nothing. What the core returns is dropped, so a refused tween shows only as a warning in
 * the log.
 */
#include "engine/tween/tween_sequence.hpp"

#include "engine/tween/tween_sequence_core.hpp"

namespace eng {

TweenSequence::TweenSequence(std::shared_ptr<TweenSequenceCore> core) : Tween(std::move(core)) {}

// The static_cast relies on the constructor, which lets in only a TweenSequenceCore.
TweenSequenceCore* TweenSequence::seq() const {
    return core_ && !core_->dead() ? static_cast<TweenSequenceCore*>(core_.get()) : nullptr;
}

TweenSequence& TweenSequence::Append(const Tween& t) {
    if (auto* s = seq()) s->Append(t.core());
    return *this;
}
TweenSequence& TweenSequence::Join(const Tween& t) {
    if (auto* s = seq()) s->Join(t.core());
    return *this;
}
TweenSequence& TweenSequence::Insert(float at, const Tween& t) {
    if (auto* s = seq()) s->Insert(at, t.core());
    return *this;
}
TweenSequence& TweenSequence::Prepend(const Tween& t) {
    if (auto* s = seq()) s->Prepend(t.core());
    return *this;
}
TweenSequence& TweenSequence::AppendInterval(float seconds) {
    if (auto* s = seq()) s->AppendInterval(seconds);
    return *this;
}
TweenSequence& TweenSequence::PrependInterval(float seconds) {
    if (auto* s = seq()) s->PrependInterval(seconds);
    return *this;
}
TweenSequence& TweenSequence::AppendCallback(std::function<void()> f) {
    if (auto* s = seq()) s->AppendCallback(std::move(f));
    return *this;
}
TweenSequence& TweenSequence::InsertCallback(float at, std::function<void()> f) {
    if (auto* s = seq()) s->InsertCallback(at, std::move(f));
    return *this;
}
TweenSequence& TweenSequence::PrependCallback(std::function<void()> f) {
    if (auto* s = seq()) s->PrependCallback(std::move(f));
    return *this;
}

}  // namespace eng
