/*
 * Runs the machine blocks: endless tweens and coroutines give them their idle motion, taps disturb
 * it and damage ends it. The order matters: FindChildren looks up the named parts and notes their
 * rest poses, RestoreWorkingState puts the parts back and lowers the stop flags, and StartDisplay
 * then starts the motion from there. On machines with a stop flag, a damage hook leads to a stop
 * method that raises it, and taps are ignored until RestoreWorkingState lowers it. A named part
 * that is not found is skipped.
 */
#include "world/devices/engine_nodes.hpp"

#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tweens.hpp"
#include "frame/audio.hpp"

using namespace eng;

// ---------------- shaking machines ----------------

void ShakingDeviceNode::OnTap() {
    // A new shake after StopVibrate would set a stopped machine moving again.
    if (isStopVibrate) return;
    Shake(vibrateAxis, ShakeStrength());
}

// Has no early return, so crack, break and destroy may each run it; a repeat goes through the same
// three steps.
void ShakingDeviceNode::StopVibrate() {
    isStopVibrate = true;
    TurnOff();
    if (vibrateAxis) Tweens::Kill(vibrateAxis);
}

// Ends the current shake but leaves isStopVibrate alone, so the next tap can shake again, unlike
// after StopVibrate.
void ShakingDeviceNode::StopDisplay() {
    if (vibrateAxis) Tweens::Kill(vibrateAxis);
}

// ---------------- the engine with power bars ----------------

void VilaEngineNode::StopDisplay() {
    ShakingDeviceNode::StopDisplay();
    // These tweens loop without end (SetLoops with -1), so they have to be killed explicitly.
    for (Transform* bar : {powerBar1, powerBar2})
        if (bar) Tweens::Kill(bar);
}


// The rest poses must be read before a tween moves the bars. Read later, they would hold a pose
// from mid-stroke, and RestoreWorkingState would return the bars to it.
void VilaEngineNode::FindChildren() {
    ShakingDeviceNode::FindChildren();
    powerBar1 = Find("powerBar1");
    powerBar2 = Find("powerBar2");
    if (powerBar1) bar1Rest_ = {powerBar1->localPosition(), powerBar1->localScale()};
    if (powerBar2) bar2Rest_ = {powerBar2->localPosition(), powerBar2->localScale()};
}

void VilaEngineNode::RestoreWorkingState() {
    ShakingDeviceNode::RestoreWorkingState();
    isStopProcess = false;
    for (auto [bar, rest] : {std::pair{powerBar1, bar1Rest_}, std::pair{powerBar2, bar2Rest_}}) {
        if (!bar) continue;
        // The kill comes before the pose is set, since a live tween would overwrite it on its next
        // update.
        Tweens::Kill(bar);
        bar->setLocalPosition(rest.pos);
        bar->setLocalScale(rest.scale);
        Show(bar, true);
    }
}

void VilaEngineNode::StartDisplay() {
    // Shift and stretch share one duration, ease and delay, which keeps them in step. The tweens
    // get only an end value, so a stroke starts from the pose the bar has now.
    auto pump = [](Transform* bar, float seconds, float delay) {
        if (!bar) return;
        DOLocalMoveX(bar, kBarX, seconds).SetEase(Ease::InOutSine).SetDelay(delay).SetLoops(-1, LoopType::Restart);
        DOScaleX(bar, kBarScaleX, seconds).SetEase(Ease::InOutSine).SetDelay(delay).SetLoops(-1, LoopType::Restart);
    };
    pump(powerBar1, kBar1Seconds, 0);
    // Bar 2 starts half a second after bar 1 and takes six seconds for a stroke that bar 1 makes
    // in one.
    pump(powerBar2, kBar2Seconds, kBar2Delay);
}

void VilaEngineNode::OnTap() {
    if (isStopProcess) return;
    ShakingDeviceNode::OnTap();
}

// The flag lets only the first of crack, break and destroy do the work. The bars are hidden as
// well as killed, because a killed tween leaves its bar wherever it stood.
void VilaEngineNode::StopProcess() {
    if (isStopProcess) return;
    isStopProcess = true;
    StopVibrate();
    StopAllRoutines();
    for (Transform* bar : {powerBar1, powerBar2}) {
        if (!bar) continue;
        Tweens::Kill(bar);
        Show(bar, false);
    }
}

// ---------------- the small engine ----------------

void MiniEngineNode::OnTap() {
    const float now = Time::time();
    // Limits answers only at zero health. After an answer at 10.0 s a tap at 11.5 is dropped and
    // one at 12.0 plays, as 2.0 is not below the interval. Dropped taps do not move lastTimeClick,
    // so steady tapping cannot postpone the next answer.
    if (health() <= 0 && now - lastTimeClick < kBrokenAnswerInterval) return;
    lastTimeClick = now;
    if (ParticleSystem* fx = FindEffect("engineEffect")) fx->Play();
}

// ---------------- the rocket engine ----------------

void RocketEngineNode::FindChildren() {
    electricEffect = FindEffect("electricEffect");
    launchEffect = FindEffect("launchEffect");
}

void RocketEngineNode::RestoreWorkingState() {
    isFlameOn = true;
    isStopProcess = false;
    // Matches isFlameOn being true, so that the first tap puts the flame out.
    if (launchEffect) launchEffect->Play();
}

// Alternates on isFlameOn: from a restored engine the first tap stops the flame, the second fires
// the sparks and relights it, the third stops it again.
void RocketEngineNode::OnTap() {
    if (isStopProcess) return;
    if (isFlameOn) {
        if (launchEffect) launchEffect->Stop();
    } else {
        if (electricEffect) electricEffect->Play();
        if (launchEffect) launchEffect->Play();
    }
    isFlameOn = !isFlameOn;
}

void RocketEngineNode::StopProcess() {
    if (isStopProcess) return;
    isStopProcess = true;
    TurnOff();
    if (launchEffect) launchEffect->Stop();
}

// ---------------- the computer tree ----------------

void ComputerTreeNode::FindChildren() {
    buttonParent = Find("buttonParent");
    buttons = buttonParent ? buttonParent->children() : std::vector<Transform*>{};
    engineBar = Find("engineBar");
    // The comma operator puts both assignments under the one if.
    if (engineBar) barRestPos_ = engineBar->localPosition(), barRestScale_ = engineBar->localScale();
}

void ComputerTreeNode::RestoreWorkingState() {
    isStopButtons = false;
    Show(buttonParent, true);
    // The buttons start dark under a visible parent, ready for RunButtons to light them in turn.
    for (Transform* b : buttons) Show(b, false);
    if (engineBar) {
        Tweens::Kill(engineBar);
        engineBar->setLocalPosition(barRestPos_);
        engineBar->setLocalScale(barRestScale_);
        Show(engineBar, true);
    }
}

void ComputerTreeNode::StartDisplay() {
    // One random delay serves both bar tweens: the bar moves and stretches together, while several
    // trees started at once fall out of step.
    const float delay = Random::Range(0.0f, kBarDelayMax);
    if (engineBar) {
        DOLocalMoveY(engineBar, kBarY, kBarSeconds).SetEase(Ease::InOutSine).SetDelay(delay).SetLoops(-1, LoopType::Yoyo);
        DOScaleY(engineBar, kBarScaleY, kBarSeconds).SetEase(Ease::InOutSine).SetDelay(delay).SetLoops(-1, LoopType::Yoyo);
    }
    if (!buttons.empty()) StartRoutine(RunButtons());
}

// Lights the buttons one by one, then clears them all. With three buttons they come on at about
// 0.13, 0.26 and 0.39 s, go dark at 0.52, and the round repeats. The wait after the last button
// gives it a full step of light.
Routine ComputerTreeNode::RunButtons() {
    while (true) {
        for (Transform* b : buttons) {
            co_await Wait(kButtonStep);
            Show(b, true);
        }
        co_await Wait(kButtonStep);
        for (Transform* b : buttons) Show(b, false);
    }
}

void ComputerTreeNode::StopDisplay() {
    if (engineBar) Tweens::Kill(engineBar);
}

// Flips the bar and the buttons' parent, not the single buttons, so RunButtons keeps its place in
// the round while they are hidden.
void ComputerTreeNode::OnTap() {
    if (isStopButtons) return;
    Show(engineBar, !Shown(engineBar));
    Show(buttonParent, !Shown(buttonParent));
}

void ComputerTreeNode::StopButtons() {
    if (isStopButtons) return;
    isStopButtons = true;
    TurnOff();
    StopAllRoutines();
    Show(buttonParent, false);
    if (engineBar) {
        Tweens::Kill(engineBar);
        Show(engineBar, false);
    }
}

// The sparks are played outside StopButtons, which returns early on a tree that has already
// cracked; this way a break still shows them.
void ComputerTreeNode::OnBreak() {
    if (ParticleSystem* fx = FindEffect("electricEffect")) fx->Play();
    StopButtons();
}

// ---------------- conveyor and black box ----------------

void ConveyorNode::FindChildren() {
    wheelParent = Find("wheelParent");
    wheels = wheelParent ? wheelParent->children() : std::vector<Transform*>{};
}

void BlackBoxNode::OnTap() {
    if (health() <= 0) return;
    if (Audio* audio = Audio::instance()) audio->PlaySound(audioEnum::BlackBoxClick);
}
