#pragma once
// The screen transition: an opaque cover with a "Loading..." label and a spinner fades in, the
// caller's action runs under it, and the cover fades away a little over two seconds later.
// Calls that overlap share one cover: each action runs exactly once and in call order (at once
// when the cover is already up), and only the newest call's schedule uncovers the screen.
#include <functional>
#include <vector>

#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "frame/singleton.hpp"

class TransferSceneMain : public Singleton<TransferSceneMain> {
public:
    static constexpr float kFadeInSeconds = 0.03f;
    static constexpr float kIdleSeconds = 1.0f;
    static constexpr float kHoldSeconds = 1.2f;
    static constexpr float kFadeOutSeconds = 0.02f;
    static constexpr float kSpinDegreesPerSecond = 150;

    enum class State { Hidden, FadingIn, Covered, FadingOut };

    void InitOnAwakeFuction() override;
    void InitOnStartFuction() override;
    void TransferScene(std::function<void()> action);

    State state() const { return state_; }
    // Actions waiting for the cover to be fully up.
    size_t pendingActions() const { return pending_.size(); }
    // How many uncover schedules were started and how many ran to the end (one banner each).
    int schedulesStarted() const { return schedulesStarted_; }
    int uncovered() const { return uncovered_; }

    eng::Handle<eng::Image> transferImage;
    eng::Handle<eng::Text> loadingTmp;
    eng::Handle<eng::Image> loadingImage;

private:
    void FadeIn();
    void OnCovered();
    void Schedule();
    void StartSpin();
    void StopSpin();
    void FadeOut();
    void OnUncovered();
    void KillFades();
    void SetAlpha(float a);
    float Alpha() const;

    State state_ = State::Hidden;
    std::vector<std::function<void()>> pending_;
    int schedulesStarted_ = 0;
    int uncovered_ = 0;
};
