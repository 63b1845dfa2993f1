/*
 * Adds a retch to the legged walker: a hit that counts starts the water at once, with the sound
 * and a forward push following 1.2 s later. IDamage passes every hit on to the base class, whether
 * or not it sets off a retch.
 */
#include "creatures/tralalero_vitrallino_brainrot_controller.hpp"

#include "engine/core/time.hpp"
#include "frame/tolve_function.hpp"

using namespace eng;

void TralaleroVitrallinoBrainrotController::InitWalker() {
    if (Transform* t = TolveFunction::FindFirstChildWithName(transform(), "vomitWater")) {
        vomitWater = t->gameObject()->GetComponent<ParticleSystem>();
        vomitSound = t->gameObject()->GetComponent<AudioSource>();
    }
}

void TralaleroVitrallinoBrainrotController::IDamage(float damage, Vec2 pos) {
    // Only a hit that will count makes it retch; the field may still absorb that hit.
    if (IsCompleteDelayDamage()) VomitOnDame();
    BrainrotCreatureControllerBase::IDamage(damage, pos);
}

void TralaleroVitrallinoBrainrotController::VomitOnDame() {
    const float now = Time::time();
    // Hits inside the gap are dropped, not queued: after a retch at 10 s, the next can start from
    // 22 s on.
    if (now < lastTimeVomit + kVomitSpacing) return;
    lastTimeVomit = now;
    StartRoutine(PushAfterVomit());
    if (vomitWater) vomitWater->Play();
    if (vomitSound) vomitSound->PlayDelayed(kPushDelay);
}

Routine TralaleroVitrallinoBrainrotController::PushAfterVomit() {
    co_await Wait(kPushDelay);
    // The direction is read after the wait, so a creature that turned meanwhile is pushed the way
    // it now faces, with +22000 or -22000.
    if (mainRb2) mainRb2->AddForce({static_cast<float>(direction) * kPushForce, 0});
}

void TralaleroVitrallinoBrainrotController::StartVoiceSound() { Play(audioEnum::TralaleroTralalaVoice, 0.33f); }

void TralaleroVitrallinoBrainrotController::DeadEffect() { PlayAt(PrefabsEffectName::TralaleroVitrallinoDead, rootPos()); }
