/*
 * Adds blinking, hump sprays and voice to the four-legged walk. InitWalker finds the eye and
 * fountains once per object, while StartWalker draws the oil or water choice anew for each life,
 * and that choice later picks the fountain a hit sets off. Sprays and hit voices each keep their
 * own time stamp for spacing.
 */
#include "creatures/camelcino_gusini_brainrot_controller.hpp"

#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tweens.hpp"
#include "frame/tolve_function.hpp"

using namespace eng;

void CamelcinoGusiniBrainrotController::InitWalker() {
    eye = TolveFunction::FindFirstChildWithName(transform(), "eye");
    // Gives null when the child is absent, so each use of a fountain checks it first.
    auto fountain = [this](const char* n) -> ParticleSystem* {
        Transform* t = TolveFunction::FindFirstChildWithName(transform(), n);
        return t ? t->gameObject()->GetComponent<ParticleSystem>() : nullptr;
    };
    waterFountain = fountain("waterFountain");
    oilFountain = fountain("oilFountain");
}

void CamelcinoGusiniBrainrotController::StartWalker() {
    // BlinkEye uses the eye unchecked, so it starts only when one was found.
    if (eye) StartRoutine(BlinkEye());
    isOilCamel = TolveFunction::GetRandom(kOilPercent);
    if (isOilCamel && oilFountain) oilFountain->Play();
}

Routine CamelcinoGusiniBrainrotController::BlinkEye() {
    for (;;) {
        co_await Wait(Random::Range(kBlinkMinWait, kBlinkMaxWait));
        DOScaleY(eye, 0, 0.05f).SetEase(Ease::OutSine);
        co_await Wait(0.05f);
        DOScaleY(eye, 1, 0.075f).SetEase(Ease::InSine);
        co_await Wait(0.075f);
    }
}

void CamelcinoGusiniBrainrotController::IDamage(float damage, Vec2 pos) {
    BrainrotCreatureControllerBase::IDamage(damage, pos);
    // Every hit counts here, also one inside the spacing or taken by the field; a hit that
    // killed has put the camel away already.
    if (gameObject()->activeInHierarchy()) WaterSprayOnDamage();
}

void CamelcinoGusiniBrainrotController::WaterSprayOnDamage() {
    const float now = Time::time();
    // The stamp starts at kLowestTime so the first hit can spray; after a spray at 20, hits before
    // 30 do nothing. Refused hits do not extend the wait.
    if (now < lastTimeWaterSpay + kSpraySpacing) return;
    lastTimeWaterSpay = now;
    ParticleSystem* f = isOilCamel ? oilFountain : waterFountain;
    if (f) f->Play();
}

void CamelcinoGusiniBrainrotController::HitVoice() {
    const float now = Time::time();
    if (now < lastTimeHitSound + kHitSoundSpacing) return;
    lastTimeHitSound = now;
    Play(audioEnum::CamelcinoGusiniVoice);
}

void CamelcinoGusiniBrainrotController::PlayVoiceSoundAutoDurationLife() { Play(audioEnum::CamelcinoGusiniVoice); }

void CamelcinoGusiniBrainrotController::DeadEffect() { PlayAt(PrefabsEffectName::CamelcinoGusiniDead, rootPos()); }

void CamelcinoGusiniBrainrotController::OnCreatureDisable() {
    if (!eye) return;
    // Being disabled in mid-blink could leave the eye squashed for the next life. The tween is
    // killed before the scale is restored, so it cannot overwrite it.
    Tweens::Kill(eye);
    eye->setLocalScale({1, 1, 1});
}
