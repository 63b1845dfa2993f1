/*
 * Hides the screen behind a cover while callers' actions run, then uncovers it on a timer. The
 * state goes from Hidden through FadingIn, Covered and FadingOut back to Hidden, and a new call
 * during FadingOut turns it back to FadingIn. TransferScene queues an action or runs it at once
 * depending on that state, OnCovered empties the queue, and Schedule times the way out. Tweens are
 * grouped by target: the schedule on this object, the fades on the graphics, the spin on the
 * spinner's transform, so each group can be stopped alone.
 */
#include "frontend/transfer_scene_main.hpp"

#include "engine/core/log.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/tween/ui_tweens.hpp"
#include "frame/tolve_function.hpp"
#include "frontend/show_text_at_mouse.hpp"
#include "services/ad_manager.hpp"

using namespace eng;

namespace {
// A missing child is logged and gives an empty handle; the code below checks each handle, so the
// transition still runs its actions without that graphic.
template <class T>
Handle<T> FindChild(Transform* root, const char* name) {
    Transform* t = TolveFunction::FindFirstChildWithName(root, name);
    if (!t) {
        Log::Error(std::string("TransferSceneMain: the transition has no \"") + name + "\"");
        return {};
    }
    return Handle<T>(t->gameObject()->GetComponent<T>());
}
}  // namespace

void TransferSceneMain::InitOnAwakeFuction() {
    transferImage = FindChild<Image>(transform(), "transferImage");
    loadingTmp = FindChild<Text>(transform(), "loadingTmp");
    loadingImage = FindChild<Image>(transform(), "loadingImage");
    if (transferImage) transferImage->gameObject()->SetActive(true);
}

// A transition may have been requested before this runs; deactivating the object then would hide a
// cover already in use, hence the test of both state and queue.
void TransferSceneMain::InitOnStartFuction() {
    // Up only while a transition runs (a start straight into a map has none).
    if (state_ == State::Hidden && pending_.empty()) gameObject()->SetActive(false);
}

// An empty action is accepted and still plays the whole transition. The banner is hidden on each
// call but comes back only in OnUncovered, so overlapping calls bring it back once.
void TransferSceneMain::TransferScene(std::function<void()> action) {
    if (ShowTextAtMouse* texts = ShowTextAtMouse::instance()) texts->HideAllText();
    gameObject()->SetActive(true);
    if (AdManager::Exists()) AdManager::Instance()->HideBanner();
    switch (state_) {
        case State::Covered:
            // The screen is already hidden: the action runs now and this call's schedule
            // replaces the earlier one.
            if (action) action();
            // The action may have started a transition of its own, so the state is tested again
            // before the timer restarts.
            if (state_ == State::Covered) Schedule();
            return;
        case State::FadingIn:
            if (action) pending_.push_back(std::move(action));
            return;
        case State::Hidden:
        case State::FadingOut:
            // Queued before FadeIn, because without a transferImage FadeIn goes straight to
            // OnCovered, which empties the queue; pushed afterwards, the action would be left
            // waiting.
            if (action) pending_.push_back(std::move(action));
            FadeIn();
            return;
    }
}

void TransferSceneMain::FadeIn() {
    // A cover that was fading away rises again from where it is, with no flash of the game.
    const bool fromHidden = state_ == State::Hidden;
    // Stops a running schedule, and KillFades drops a fade-out together with its completion, so
    // OnUncovered cannot hide the object while the cover is rising again.
    Tweens::Kill(this);
    KillFades();
    StopSpin();
    if (fromHidden) SetAlpha(0);
    state_ = State::FadingIn;
    Handle<TransferSceneMain> self(this);
    // With no image there is no fade whose end could report the cover, so it counts as up at once.
    if (!transferImage) {
        OnCovered();
        return;
    }
    if (loadingTmp) DOFade(loadingTmp.get(), 1, kFadeInSeconds).SetEase(Ease::InSine).SetUpdate(true);
    if (loadingImage) DOFade(loadingImage.get(), 1, kFadeInSeconds).SetEase(Ease::InSine).SetUpdate(true);
    // Only this fade carries the completion, so OnCovered runs once even though three graphics
    // fade. SetUpdate(true) keeps the fades independent of the time scale, so a paused game does
    // not hold them up.
    DOFade(transferImage.get(), 1, kFadeInSeconds).SetEase(Ease::InSine).SetUpdate(true).OnComplete([self] {
        if (self) self->OnCovered();
    });
}

void TransferSceneMain::OnCovered() {
    // Set before the actions run, so that a nested TransferScene takes the Covered branch. With A
    // and B queued and A requesting C, the order is A, C inside A, then B.
    state_ = State::Covered;
    StartSpin();
    // Actions queued while the cover rose, in call order; one that starts a transition of its
    // own finds the cover up and runs at once.
    std::vector<std::function<void()>> actions;
    // Swapped into a local list so that the loop does not walk a vector that an action could
    // change.
    actions.swap(pending_);
    for (auto& a : actions)
        if (a) a();
    if (state_ == State::Covered) Schedule();
}

// Replaces any schedule still running, so the countdown starts anew: the spinner turns for 1
// second, stands still for 1.2, and the fade-out begins after 2.2. A call made 1.5 seconds into
// that moves the fade-out to 3.7 seconds after the first start.
void TransferSceneMain::Schedule() {
    Tweens::Kill(this);
    ++schedulesStarted_;
    Handle<TransferSceneMain> self(this);
    Tweens::Sequence(this)
        .AppendInterval(kIdleSeconds)
        .AppendCallback([self] {
            if (self) self->StopSpin();
        })
        .AppendInterval(kHoldSeconds)
        .AppendCallback([self] {
            if (self) self->FadeOut();
        })
        .SetUpdate(true);
}

void TransferSceneMain::StartSpin() {
    StopSpin();
    if (!loadingImage) return;
    Transform* t = loadingImage->transform();
    // Being speed based, the third argument is degrees per second, not a duration: a full turn at
    // 150 takes 2.4 seconds. Incremental loops carry on from the angle reached, without end, until
    // StopSpin kills the tween.
    DOLocalRotate(t, {0, 0, 360}, kSpinDegreesPerSecond, RotateMode::FastBeyond360)
        .SetSpeedBased(true)
        .SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::Incremental)
        .SetUpdate(true);
}

void TransferSceneMain::StopSpin() {
    if (loadingImage) Tweens::Kill(loadingImage->transform());
}

// The state changes first, so a call arriving during the fade raises the cover again instead of
// running its action on a screen coming into view.
void TransferSceneMain::FadeOut() {
    state_ = State::FadingOut;
    KillFades();
    Handle<TransferSceneMain> self(this);
    if (!transferImage) {
        OnUncovered();
        return;
    }
    if (loadingTmp) DOFade(loadingTmp.get(), 0, kFadeOutSeconds).SetEase(Ease::InSine).SetUpdate(true);
    if (loadingImage) DOFade(loadingImage.get(), 0, kFadeOutSeconds).SetEase(Ease::InSine).SetUpdate(true);
    DOFade(transferImage.get(), 0, kFadeOutSeconds).SetEase(Ease::InSine).SetUpdate(true).OnComplete([self] {
        if (self) self->OnUncovered();
    });
}

// Reached only when a fade-out runs to its end or there is no image to fade; an interrupted one
// neither counts in uncovered_ nor brings back the banner.
void TransferSceneMain::OnUncovered() {
    StopSpin();
    state_ = State::Hidden;
    ++uncovered_;
    gameObject()->SetActive(false);
    if (AdManager::Exists()) AdManager::Instance()->ShowBanner();
}

// Targets the graphics themselves, so the spin, which belongs to the transform, keeps running.
void TransferSceneMain::KillFades() {
    if (transferImage) Tweens::Kill(transferImage.get());
    if (loadingTmp) Tweens::Kill(loadingTmp.get());
    if (loadingImage) Tweens::Kill(loadingImage.get());
}

void TransferSceneMain::SetAlpha(float a) {
    if (transferImage) transferImage->setAlpha(a);
    if (loadingTmp) loadingTmp->setAlpha(a);
    if (loadingImage) loadingImage->setAlpha(a);
}

float TransferSceneMain::Alpha() const { return transferImage ? transferImage->alpha() : 0; }
