/*
 * Runs the boss's eye beams, blinking and voice on top of the four-legged walk. InitWalker gathers
 * the parts by child name, and StartWalker resets the state of a life and starts two endless
 * routines, one for blinking and one for the laser. The laser routine waits, shows the charge
 * effect, then hands over to FireLaser, which casts along the beams while tweens turn their
 * transforms. Missing parts are tolerated, so a template without eyes or effects still runs.
 * OnCreatureDisable puts back whatever the tweens were turning or squashing.
 */
#include "creatures/trulimero_tankino_brainrot_controller.hpp"

#include "engine/core/layers.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/physics2d.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tweens.hpp"
#include "frame/tag_and_layer.hpp"
#include "frame/tolve_function.hpp"
#include "world/obj_base.hpp"

using namespace eng;

// Clears one bit and leaves the other layers alone: if the creature layer's bit is 8, a mask of 12
// becomes 4. Without this the first creature in the way would stop the ray.
int TrulimeroTankinoBrainrotController::LaserMaskWithoutCreatures(int laserMask, int creatureLayer) {
    return laserMask & ~Layers::Bit(creatureLayer);
}

void TrulimeroTankinoBrainrotController::InitWalker() {
    laserLine = TolveFunction::FindAllChildrenWithName<LineRenderer>(transform(), "laserLine");
    laserHitLayer = LaserMaskWithoutCreatures(TagAndLayer::GetLaserHitLayer(), Layers::NameToLayer(TagAndLayer::brainrotCreature));
    head = TolveFunction::FindFirstChildWithName(transform(), "head");
    auto system = [this](const char* n) -> ParticleSystem* {
        Transform* t = TolveFunction::FindFirstChildWithName(transform(), n);
        return t ? t->gameObject()->GetComponent<ParticleSystem>() : nullptr;
    };
    charEffect1 = system("charEffect1");
    charEffect2 = system("charEffect2");
    eyeBlink = TolveFunction::FindAllChildrenWithName(transform(), "eyeBlink");
    laserEye = TolveFunction::FindFirstChildWithName(transform(), "laserEye");
    if (laserEye) laserEye->gameObject()->SetActive(false);
}

void TrulimeroTankinoBrainrotController::ShowBeams(bool on) {
    for (LineRenderer* l : laserLine) l->setEnabled(on);
}

// Beams and laserEye are switched off here because FireLaser hides them only after its loop ends,
// so a life cut short while firing can leave them on. The laser routine starts only when the roll
// grants the ability, and the head is then marked red as well.
void TrulimeroTankinoBrainrotController::StartWalker() {
    hasLaserEyeAbility = TolveFunction::GetRandom(100);
    ShowBeams(false);
    raysCast[0] = raysCast[1] = 0;
    if (hasLaserEyeAbility) {
        if (head) {
            const Vec3 h = head->position();
            AddRedToPixel({h.x, h.y});
        }
        StartRoutine(AttackLaserAuto());
    }
    showCharEffectCount = 0;
    if (!eyeBlink.empty()) StartRoutine(EyeBlinkAuto());
    if (laserEye) laserEye->gameObject()->SetActive(false);
}

void TrulimeroTankinoBrainrotController::ActualyFirstTimeFeetTouchSomething() {
    BrainrotCreatureControllerBase::ActualyFirstTimeFeetTouchSomething();
    ShowCharEffect();
}

void TrulimeroTankinoBrainrotController::ShowCharEffect() {
    // The count is tested before it is raised, so counts 0, 1 and 2 pass and a life gets three
    // shows: normally one at the first landing and two at the first two charges. Later charges
    // keep their wait but show nothing.
    if (showCharEffectCount > kMaxChargeShows) return;
    ++showCharEffectCount;
    ParticleSystem* fx = direction > 0 ? charEffect1 : charEffect2;
    if (fx) fx->Play();
}

// The first eye closes in 0.055 s and opens in 0.075 s; the second starts 0.25 s after the first.
// StartWalker starts this only when eyeBlink is not empty, which is what makes index 0 valid.
Routine TrulimeroTankinoBrainrotController::EyeBlinkAuto() {
    // One eye, or none, is a broken template: blink what there is.
    for (;;) {
        const float d = Random::Range(kBlinkMin, kBlinkMax);
        co_await Wait(d);
        DOScaleY(eyeBlink[0], 0, 0.055f).SetEase(Ease::InSine);
        co_await Wait(0.055f);
        DOScaleY(eyeBlink[0], 1, 0.075f).SetEase(Ease::OutSine);
        // The 0.055 s already spent closing the first eye is taken off the lag, leaving 0.195 s.
        co_await Wait(kSecondEyeLag - 0.055f);
        if (eyeBlink.size() > 1) {
            DOScaleY(eyeBlink[1], 0, 0.055f).SetEase(Ease::InSine);
            co_await Wait(0.055f);
            DOScaleY(eyeBlink[1], 1, 0.075f).SetEase(Ease::OutSine);
        }
        co_await Wait(0.075f);
    }
}

Routine TrulimeroTankinoBrainrotController::AttackLaserAuto() {
    co_await Wait(kFirstLaserWait);
    // With the default delay of 9 this is 6.8 to 11.2 s, so the first charge begins 10.4 to 14.9 s
    // into the life. The same range is drawn afresh after each firing.
    co_await Wait(delayLaserAttack * Random::Range(kLaserWaitMin, kLaserWaitMax));
    for (;;) {
        ShowCharEffect();
        co_await Wait(kChargeTime);
        Play(audioEnum::UFOMainGun);
        // Waiting on FireLaser itself keeps firings from overlapping, and the next pause is
        // counted from the end of the beams.
        co_await FireLaser();
        co_await Wait(delayLaserAttack * Random::Range(kLaserWaitMin, kLaserWaitMax));
    }
}

// Redraws both beams every frame, since the tweens turn them and the walk carries them, but casts
// rays only on some frames. Damage, fling and fire all come from those rays, so a target the line
// crosses between two casts is not touched.
Routine TrulimeroTankinoBrainrotController::FireLaser() {
    if (laserEye) laserEye->gameObject()->SetActive(true);
    ShowBeams(true);
    // Shared by both beams and set only when something is ignited: that object cannot be ignited
    // again until another one has been. It is only compared, never followed, so it does no harm if
    // the object is gone.
    ObjBase* lastHit = nullptr;
    float elapsed = 0;
    int tick[2] = {0, 0};
    LaserLineAnimation(kFiringTime);
    while (kFiringTime > elapsed) {
        // Two beams at most: a third line in a template is drawn by nobody.
        for (size_t i = 0; i < laserLine.size() && i < 2; ++i) {
            LineRenderer* beam = laserLine[i];
            const Vec3 p3 = beam->transform()->position();
            const Vec2 p{p3.x, p3.y};
            const Vec3 r = beam->transform()->right();
            // Multiplying by direction turns the axis right round when the creature faces the
            // other way.
            Vec2 v{r.x * direction, r.y * direction};
            const float len = v.magnitude();
            const Vec2 u = len > 0.00001f ? v / len : Vec2{0, 0};
            beam->setPositionCount(2);
            beam->SetPosition(0, {p.x, p.y, 0});
            beam->SetPosition(1, {p.x + kBeamLength * u.x, p.y + kBeamLength * u.y, 0});
            // The counter is raised after the test, so each beam casts on its first frame and then
            // on frames 25, 50 and so on. Everything below this line is skipped on the other
            // frames.
            if (tick[i]++ % kTicksPerRay != 0) continue;
            ++raysCast[i];
            // The ray starts 5 units ahead of the drawn start and keeps the full length, so it
            // reaches 255 units from the beam's origin while the line is drawn to 250.
            RaycastHit2D hit = Physics2D::Raycast(p + u * kRayOffset, u, kBeamLength, laserHitLayer);
            // The mask drops creatures by layer; the tag also spares those whose collider sits on
            // another layer. Such a hit still ends the ray, so nothing behind it is harmed.
            if (!hit || hit.collider->CompareTag(TagAndLayer::brainrotCreatureTag)) continue;
            ObjBase* obj = hit.collider->gameObject()->GetComponent<ObjBase>();
            if (!obj) continue;
            obj->IDamage(kBeamDamage, {0, 0});
            obj->ISetVelocity(u * kBeamFling);
            if (obj != lastHit && TolveFunction::GetRandom(kIgnitePercent)) {
                obj->IStartBurn();
                lastHit = obj;
            }
        }
        co_await NextFrame();
        elapsed += Time::deltaTime();
    }
    StopLaserLineAnimation();
    ShowBeams(false);
    if (laserEye) laserEye->gameObject()->SetActive(false);
}

// Beam 0 turns to -32 degrees in the first third (about 1.12 s), then across to +32 in the
// remaining 2.23 s; beam 1 mirrors it, which makes them cross. The second turn is chained from the
// first, as both drive the same rotation.
void TrulimeroTankinoBrainrotController::LaserLineAnimation(float duration) {
    for (size_t i = 0; i < laserLine.size() && i < 2; ++i) {
        Transform* t = laserLine[i]->transform();
        const float first = i == 0 ? -kSweepAngle : kSweepAngle;
        DOLocalRotate(t, {0, 0, first}, duration / 3).SetEase(Ease::OutCirc).OnComplete([t, first, duration] {
            DOLocalRotate(t, {0, 0, -first}, duration * 2 / 3).SetEase(Ease::OutCirc);
        });
    }
}

// Killing comes before the reset, or a running tween would turn the beam away from zero again.
void TrulimeroTankinoBrainrotController::StopLaserLineAnimation() {
    for (LineRenderer* l : laserLine) {
        Tweens::Kill(l->transform());
        l->transform()->setLocalEulerAngles({0, 0, 0});
    }
}

void TrulimeroTankinoBrainrotController::StartVoiceSound() { Play(audioEnum::TriptronTropaTripaVoice, 0.155f); }

void TrulimeroTankinoBrainrotController::HitVoice() {
    const float now = Time::time();
    // The gap is drawn anew after each cry, from 0 to 7.55 s, so hits in quick succession do not
    // cry in a steady rhythm.
    if (now < lastTimeHitSound + randomHitSoundDelay) return;
    lastTimeHitSound = now;
    randomHitSoundDelay = Random::Range(0.0f, kHitSoundMaxGap);
    Play(audioEnum::TrulimeroTankinoMeoMeo);
}

void TrulimeroTankinoBrainrotController::DeadEffect() { PlayAt(PrefabsEffectName::TrulimeroTankinoDead, rootPos()); }

void TrulimeroTankinoBrainrotController::OnCreatureDisable() {
    StopLaserLineAnimation();
    for (Transform* e : eyeBlink) {
        Tweens::Kill(e);
        // A blink stopped halfway would otherwise leave the eye flattened or shut.
        e->setLocalScale({1, 1, 1});
    }
}
