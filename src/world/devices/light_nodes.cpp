/*
 * Switches the lights of the lamp-like blocks by showing and hiding child transforms, with
 * coroutines for those that run by themselves. Taps flip what is shown, while cracking, breaking
 * and, on some blocks, vines or melting put it out. Blocks with a routine stop it when they go
 * dark, as it would otherwise show its lights again. A flag or the health then keeps taps from
 * relighting a dead block, and RestoreWorkingState brings the lit state back.
 */
#include "world/devices/light_nodes.hpp"

#include "engine/core/random.hpp"
#include "engine/resources/resources.hpp"
#include "world/rubblon_data.hpp"

using namespace eng;

// ---------------- the tower of running lights ----------------

void ElectrictTowerNode::FindChildren() {
    lightParent = Find("lightParent");
    lights = lightParent ? lightParent->children() : std::vector<Transform*>{};
}

void ElectrictTowerNode::RestoreWorkingState() {
    isTurnOffButtons = false;
    Show(lightParent, true);
    // The lamps start hidden because RunLights assumes a dark tower: it hides only the lamp it has
    // just shown.
    for (Transform* l : lights) Show(l, false);
}

void ElectrictTowerNode::StartDisplay() {
    if (!lights.empty()) StartRoutine(RunLights());
}

// A single lamp runs along the tower. With four lamps the first lights at 1.5 s, each stays on
// 0.45 s, and after 0.5 s of dark the round restarts, 2.3 s in all. The first delay is not
// repeated.
Routine ElectrictTowerNode::RunLights() {
    co_await Wait(kFirstDelay);
    while (true) {
        for (Transform* l : lights) {
            Show(l, true);
            co_await Wait(kLampSeconds);
            Show(l, false);
        }
        co_await Wait(kDarkSeconds);
    }
}

void ElectrictTowerNode::OnTap() {
    if (isTurnOffButtons) return;
    // Hides the parent only, so the light keeps running underneath and reappears further along.
    Show(lightParent, !Shown(lightParent));
}

void ElectrictTowerNode::TurnOffButtons() {
    if (isTurnOffButtons) return;
    isTurnOffButtons = true;
    TurnOff();
    StopAllRoutines();
    // The routine may have been stopped between showing a lamp and hiding it, so all of them are
    // hidden here.
    for (Transform* l : lights) Show(l, false);
}

void ElectrictTowerNode::ICreateVines() {
    // holdVines() is read before the base call, so the answer is the one from before this call's
    // own work.
    if (!holdVines()) TurnOffButtons();
    BlockBase::ICreateVines();
}

// ---------------- the charge remover ----------------

void ElectricChargeRemoverNode::OnTap() {
    if (health() > 0) Show(lightT, !Shown(lightT));
}

void ElectricChargeRemoverNode::ICreateVines() {
    if (!holdVines()) Show(lightT, false);
    BlockBase::ICreateVines();
}

// ---------------- lamps ----------------

SpritePtr& LEDLightNode::ClassCrackedSprite() {
    // A function-local static gives one picture per class. LightNode needs its own override, or
    // both kinds of lamp would share whichever picture was loaded first.
    static SpritePtr s;
    return s;
}

SpritePtr& LightNode::ClassCrackedSprite() {
    static SpritePtr s;
    return s;
}

void LEDLightNode::OnTap() {
    if (health() > 0) Show(light, !Shown(light));
}

void LEDLightNode::OnCrack() {
    SpritePtr& shared = ClassCrackedSprite();
    // The first lamp of the class to crack does the lookup with its ID and name, and later ones
    // reuse the result. A null result is not kept as an answer: the next crack looks again.
    if (!shared) shared = RubblonData::CrackSpriteFor(ID, gameObject()->name());
    if (mainSprite && shared) mainSprite->setSprite(shared);
    Show(light, false);
}

void LEDLightNode::ICreateVines() {
    if (!holdVines()) Show(light, false);
    BlockBase::ICreateVines();
}

void LEDLightNode::IStartMelt(float duration, float delay) {
    Show(light, false);
    BlockBase::IStartMelt(duration, delay);
}

// ---------------- the dashboard ----------------

void WallDashboardNode::FindChildren() {
    redLight = Find("redLight");
    greenLight = Find("greenLight");
}

void WallDashboardNode::RestoreWorkingState() {
    isTurnOffButtons = false;
    Show(redLight, true);
    Show(greenLight, false);
}

// The handle is kept so that a tap can stop this one routine and start it afresh.
void WallDashboardNode::StartDisplay() { swap_ = StartRoutine(SwapLights()); }

Routine WallDashboardNode::SwapLights() {
    while (true) {
        co_await Wait(kHoldSeconds);
        // Both lights are set from one reading of the red one, so exactly one is meant to be lit
        // after a swap: red on gives red off and green on.
        const bool red = Shown(redLight);
        Show(redLight, !red);
        Show(greenLight, red);
    }
}

void WallDashboardNode::OnTap() {
    if (isTurnOffButtons) return;
    // The old routine is stopped before a new one starts, otherwise two would swap the lights
    // against each other. Restarting also gives the tapped state a full ten seconds: a tap at 9 s
    // is followed by a swap at 19 s, not at 10.
    StopRoutine(swap_);
    Show(redLight, !Shown(redLight));
    Show(greenLight, !Shown(greenLight));
    swap_ = StartRoutine(SwapLights());
}

void WallDashboardNode::TurnOffButtons() {
    if (isTurnOffButtons) return;
    isTurnOffButtons = true;
    TurnOff();
    StopRoutine(swap_);
    Show(redLight, false);
    Show(greenLight, false);
}

// ---------------- the fusion reactor ----------------

void FusionReactorNode::FindChildren() {
    glow = Find("glow");
    laserEffect = Find("LaserEffect");
}

void FusionReactorNode::RestoreWorkingState() {
    isActive = true;
    Show(glow, true);
    Show(laserEffect, true);
}

void FusionReactorNode::TurnSwitch() { Show(laserEffect, !Shown(laserEffect)); }

void FusionReactorNode::OnTap() {
    // Both tests count: a cracked reactor may still have health, but its isActive is already
    // false.
    if (health() > 0 && isActive) TurnSwitch();
}

void FusionReactorNode::OnCrack() {
    StopAllRoutines();
    Show(laserEffect, false);
    Show(glow, false);
    isActive = false;
    TurnOff();
}

// Repeats the switching off done in OnCrack, so the reactor goes dark even if it breaks without
// having cracked.
void FusionReactorNode::OnBreak() {
    ShrinkToWreck();
    Show(glow, false);
    Show(laserEffect, false);
    isActive = false;
    TurnOff();
}

// ---------------- the Tesla emitter ----------------

void TeslaEmitNode::RestoreWorkingState() {
    if (electricEffect) Show(electricEffect->transform(), true);
}

void TeslaEmitNode::OnTap() {
    if (health() > 0 && electricEffect) electricEffect->Emit(Random::Range(1, 3));
}

void TeslaEmitNode::OnBreak() {
    // Hides the effect's whole transform; RestoreWorkingState shows it again.
    if (electricEffect) Show(electricEffect->transform(), false);
    ShrinkToWreck();
}
