/*
 * Flies a creature along a sine wave under physics and lets it breathe fire, in two coroutines
 * that SetStart launches side by side. The flight routine drives gravity, height, rotation and the
 * mirroring at the view's edges; the fire routine reads that mirroring to aim its rays.
 * InitCreature has to run before SetStart, because it finds the child parts and the gravity value
 * that SetStart restores. OnCreatureDisable ends the fan's looped tween and sound.
 */
#include "creatures/dinomoto_propellino_brainrot_controller.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/physics/physics2d.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tweens.hpp"
#include "frame/camera_shake.hpp"
#include "frame/tag_and_layer.hpp"
#include "frame/tolve_function.hpp"
#include "world/obj_base.hpp"

using namespace eng;

void DinomotoPropellinoBrainrotController::InitCreature() {
    fanAxis = TolveFunction::FindFirstChildWithName(transform(), "fanAxis");
    if (fanAxis) fanSound = fanAxis->gameObject()->GetComponent<AudioSource>();
    if (Transform* t = TolveFunction::FindFirstChildWithName(transform(), "breathFire"))
        breathFire = t->gameObject()->GetComponent<ParticleSystem>();
    // Read here, before a flight has zeroed it; read in SetStart, a reused copy would hand over 0.
    if (mainRb2) templateGravityScale = mainRb2->gravityScale();
}

void DinomotoPropellinoBrainrotController::SetStart() {
    BrainrotCreatureControllerBase::SetStart();
    heal = kHealth;
    // A flyer from the pool would otherwise hover with the last flight's zero gravity.
    if (mainRb2) mainRb2->setGravityScale(templateGravityScale);
    flameRays = 0;
    StartRoutine(StartAutoFly());
    StartRoutine(StartBreathFireAuto());
    Play(audioEnum::BrrBrrPatapimVoice, 2.25f);
}

Routine DinomotoPropellinoBrainrotController::StartAutoFly() {
    // Until this wait ends the body is still under its own gravity.
    co_await Wait(Random::Range(kTakeOffMin, kTakeOffMax));
    if (fanSound) {
        fanSound->setVolume(Random::Range(0.05f, 0.13f));
        fanSound->Play();
    }
    // An endless loop, 0.012 s down to flat and 0.012 s back, so OnCreatureDisable has to kill it.
    if (fanAxis) DOScaleY(fanAxis, 0, 0.012f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    const float speed = Random::Range(kSpeedMin, kSpeedMax) * kSpeed;
    float clock = 0;
    for (;;) {
        co_await NextFixedStep();
        if (!mainRb2) continue;
        const float dt = Time::fixedDeltaTime();
        clock += dt;
        const float target = kCentreHeight + kAmplitude * std::sin(clock * kFrequency);
        const Vec2 pos = mainRb2->position();
        // Closes part of the gap to the wave instead of jumping onto it, which makes the take-off
        // gradual. With a 0.02 s step the part is 1.2 * 0.02 = 0.024, so 10 units below the target
        // it rises 0.24. The clamp stops a very long step from overshooting.
        mainRb2->MovePosition({pos.x, pos.y + (target - pos.y) * std::clamp(kHeightRate * dt, 0.0f, 1.0f)});
        mainRb2->setGravityScale(0);
        mainRb2->AddForce({speed * dt * static_cast<float>(direction), 0});
        const float r = mainRb2->rotation();
        // Brings the turn back to level into -180..180 so the body takes the short way round: at r
        // = 350 the remainder -350 becomes 10, and at r = 170 it goes from -170 to 190 and back to
        // -170.
        float e = std::fmod(0 - r, 360.0f);
        if (e < 0) e += 360;
        if (e > 180) e -= 360;
        mainRb2->MoveRotation(r + std::clamp(kLevelRate * dt, 0.0f, 1.0f) * e);
        CameraShake* cam = CameraShake::instance();
        if (!cam) continue;
        const float x = transform()->position().x;
        Vec3 s = transform()->localScale();
        // The sign of the x scale records which way it faces, so each edge turns it once: after
        // this flip s.x is negative, and the test cannot pass again until the left edge has
        // flipped it back.
        if (s.x > 0 && x > cam->GetRightPosButOriginalSize().x - kTurnMargin) {
            direction = -1;
            s.x = -s.x;
            transform()->setLocalScale(s);
        } else if (s.x < 0 && x < cam->GetLeftPosButOriginalSize().x + kTurnMargin) {
            direction = 1;
            s.x = -s.x;
            transform()->setLocalScale(s);
        }
    }
}

Routine DinomotoPropellinoBrainrotController::StartBreathFireAuto() {
    co_await Wait(Random::Range(kBreathMinWait, kBreathMaxWait));
    for (;;) {
        if (TolveFunction::GetRandom(kCrankPercent)) Play(audioEnum::DinomotoPropellinoCrank);
        co_await Wait(Random::Range(0.05f, 0.5f));
        if (breathFire) breathFire->Play();
        // Awaited, not started on its own, so the particles stop once the burning is over.
        co_await BreathFireBurnObject();
        if (breathFire) breathFire->Stop();
        co_await Wait(Random::Range(kBreathMinWait, kBreathMaxWait));
    }
}

bool DinomotoPropellinoBrainrotController::IsOwnCollider(const Collider2D* c) const {
    return c->transform() == transform() || c->transform()->IsChildOf(transform());
}

Routine DinomotoPropellinoBrainrotController::BreathFireBurnObject() {
    float breath = Random::Range(kBreathMin, kBreathMax);
    // One pass per 0.125 s: a 1.5 s breath makes 12 passes and a 1.6 s breath 13, as a remainder
    // still gets a whole tick.
    do {
        const Vec3 r = transform()->right();
        Vec2 u{r.x, r.y};
        // right() follows the rotation but not the mirroring, so a flyer facing left needs the
        // direction reversed.
        if (!(transform()->localScale().x > 0)) u = u * -1.0f;
        const Vec3 o = breathFire ? breathFire->transform()->position() : transform()->position();
        ++flameRays;
        for (const RaycastHit2D& hit : Physics2D::RaycastAll({o.x, o.y}, u, kFlameLength, TagAndLayer::GetBombCanApplyLayers())) {
            // The flame starts inside the flyer's own head: it burns others, never itself.
            if (IsOwnCollider(hit.collider)) continue;
            ObjBase* obj = hit.collider->gameObject()->GetComponent<ObjBase>();
            if (!obj) continue;
            obj->IDamage(static_cast<float>(Random::Range(kFlameDamageMin, kFlameDamageMax + 1)), {0, 0});
            obj->IAddVelocityForce(u * kFlamePush);
            obj->IStartBurn();
        }
        co_await Wait(kBreathTick);
        breath -= kBreathTick;
    } while (breath > 0);
}

void DinomotoPropellinoBrainrotController::HitVoice() {
    const float now = Time::time();
    // Counts from the last voice played, not the last hit: after one at 10 s, a hit at 14 s is
    // silent and one at 15 s is heard.
    if (now < lastTimeHitSound + kHitSoundSpacing) return;
    lastTimeHitSound = now;
    Play(audioEnum::DinomotoPropellinoVoice);
}

void DinomotoPropellinoBrainrotController::DeadEffect() { PlayAt(PrefabsEffectName::DinomotoPropellinoDead, rootPos()); }

void DinomotoPropellinoBrainrotController::OnCreatureDisable() {
    if (fanAxis) {
        // Killed before the scale is reset, or the running loop would flatten the fan again.
        Tweens::Kill(fanAxis);
        fanAxis->setLocalScale({1, 1, 1});
    }
    if (fanSound) fanSound->Stop();
}
