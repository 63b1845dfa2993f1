/*
 * Carries a piloted flyer from its panel binding to its removal. Each frame Update steers and then
 * attacks, until water sets brokenByWater and leaves the body to physics. The close button runs
 * GoAway and then the Departure climb, which ends in LeaveNow, while a map clear calls LeaveNow
 * directly. The cleaned_ flag makes the handing back of held things happen once, whether leaving
 * or scene teardown comes first, and counted_ lets OnDestroy record a loss only for a flyer that
 * was recorded as arriving.
 */
#include "creatures/astro_flyer_base.hpp"

#include <cmath>

#include "creatures/creature_stats.hpp"
#include "creatures/pilot_panel.hpp"
#include "creatures/summoned_kit.hpp"
#include "engine/core/random.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/collision2d.hpp"
#include "engine/tween/sprite_tweens.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tweens.hpp"
#include "frame/camera_touch_event.hpp"
#include "frame/event_data.hpp"
#include "frame/event_dispatcher.hpp"
#include "frame/event_names.hpp"
#include "frame/tolve_function.hpp"
#include "weapons/titan_stats.hpp"
#include "world/block_base.hpp"
#include "world/main_map.hpp"

using namespace eng;
using K = SummonedKit;

namespace {
void Announce(std::string_view name, bool on) {
    EventData e;
    e.E_Bool = on;
    EventDispatcher<EventData>::DispatchEvent(name, e);
}
}  // namespace

// A vector too short to have a direction gives zero instead of a division by almost nothing; {3,
// 4} gives {0.6, 0.8}.
Vec2 AstroFlyerBase::Unit(Vec2 v) {
    const float m = v.magnitude();
    return m > 1e-5f ? v / m : Vec2{};
}

void AstroFlyerBase::Awake() {
    Transform* r = transform();
    rb2 = GetComponent<Rigidbody2D>();
    if (Transform* up = TolveFunction::FindFirstChildWithName(r, "Up_Body")) {
        Up_BodyRb2 = up->gameObject()->GetComponent<Rigidbody2D>();
        // When the node has no body of its own, the nearest one up the hierarchy is steered, which
        // can be the same body as rb2.
        if (!Up_BodyRb2) Up_BodyRb2 = up->gameObject()->GetComponentInParent<Rigidbody2D>();
    }
    fireLayer = K::ParticlesOf(r, "fireLayer");
    fireLayerAdd = K::ParticlesOf(r, "fireLayerAdd");
    electricEffect = K::ParticlesOf(r, "electricEffect");
    hitWaterEffect = K::ParticlesOf(r, "hitWaterEffect");
    for (Transform* g : TolveFunction::FindAllChildrenWithName(r, "glow"))
        if (auto* sr = g->gameObject()->GetComponent<SpriteRenderer>()) glow.push_back(sr);
    // The true argument includes inactive parts, so one switched on later can still report its
    // hits to GetDame.
    for (auto* part : gameObject()->GetComponentsInChildren<AstroToiletPartBase>(true)) part->AstroToilet = Handle<AstroFlyerBase>(this);
}

void AstroFlyerBase::Start() {
    if (MainMap* map = MainMap::instance()) {
        // The listener holds a handle and tests it, so a call that arrives after the flyer is gone
        // does nothing.
        Handle<AstroFlyerBase> self(this);
        clearListener_ = map->onClearMapAction.AddListener(this, [self] {
            if (self) self->LeaveNow();
        });
        subscribed_ = true;
    }
}

void AstroFlyerBase::SetUI() {
    PilotPanel::SetPilot(this);
    PilotPanel::OnOff(true, true, false, false, true);
    Handle<AstroFlyerBase> self(this);
    PilotPanel::BindClose(this, [self] {
        if (self) self->GoAway();
    });
    // Showing the panel again for the same flyer must not count a second arrival.
    if (!counted_) {
        counted_ = true;
        TitanStats::RecordDropped(Kind());
        TitanStats::RecordLanded();
        CreatureStats::RecordSpawned(Kind());
    }
    StartRoutine(Voice());
}

Routine AstroFlyerBase::Voice() {
    co_await Wait(0.5f);
    // The condition is read only between waits, so a short circuit lets the current 20 to 30
    // second pause run out before the voice ends. A flyer whose VoiceStopsWhenBroken is false
    // keeps speaking after the break.
    while (!(brokenByWater && VoiceStopsWhenBroken())) {
        K::Play(VoiceSound());
        co_await Wait(Random::Range(20.0f, 30.0f));
    }
}

void AstroFlyerBase::Update() {
    if (brokenByWater) return;
    MoveWithJoystick();
    AttackWithJoystick();
}

void AstroFlyerBase::MoveWithJoystick() {
    // A hit at 10.0 s leaves the stick unread until 10.2 s, which keeps the zero speed set by
    // GetDame from being overwritten on the next frame. A further hit restarts the pause.
    if (Time::time() < lastTimeGetDame + kHitPause) return;
    const Vec2 stick = PilotPanel::Move(this);
    // A centred stick returns without setting a speed, so the body keeps drifting with what it
    // last had.
    if (stick.sqrMagnitude() < 1e-10f) return;
    // Only the stick's direction counts: {0.3, 0.4} becomes {0.6, 0.8} and then {14.4, 19.2} at
    // the default speed of 24.
    if (Up_BodyRb2 && !leaving) Up_BodyRb2->setVelocity(Unit(stick) * moveSpeed);
    // Both comparisons are strict, so flying straight up or down keeps the current facing.
    // Negating the x scale mirrors the child nodes too.
    if ((stick.x > 0 && !directionIsRight) || (stick.x < 0 && directionIsRight)) {
        directionIsRight = stick.x > 0;
        Vec3 s = transform()->localScale();
        s.x = -s.x;
        transform()->setLocalScale(s);
    }
}

void AstroFlyerBase::GetDame() {
    lastTimeGetDame = Time::time();
    if (Up_BodyRb2) Up_BodyRb2->setVelocity({0, 0});
}

void AstroFlyerBase::GoAway() {
    if (leaving) return;
    TitanStats::RecordLeft();
    // A shorted flyer skips the engine show and is removed at once.
    if (brokenByWater) {
        LeaveNow();
        return;
    }
    leaving = true;
    StopAttackForGood();
    StartRoutine(Departure());
}

Routine AstroFlyerBase::Departure() {
    PilotPanel::Hide();
    PilotPanel::Unbind(this);
    PilotPanel::ClearPilot(this);
    TitanStats::RecordFlyStart();
    // The climb is the show's: the body follows the tweens, not its own speed.
    if (rb2) {
        rb2->setVelocity({0, 0});
        rb2->setBodyType(RigidbodyType2D::Kinematic);
    }
    co_await Wait(0.2f);
    const Vec3 up = transform()->up();
    DOPunchPosition(transform(), up * Random::Range(0.7f, 0.8f), 2, 8, 1).SetEase(Ease::Linear);
    co_await Wait(1.5f);
    if (fireLayerAdd) K::PlayFx(fireLayerAdd);
    co_await Wait(0.7f);
    K::Play(audioEnum::AstroToiletFlyEngine);
    // Ends any tween still on the transform, so that the climb alone drives its position.
    Tweens::Kill(transform());
    Handle<AstroFlyerBase> self(this);
    // The speed-based setting makes kClimbSpeed a rate and not a duration: a climb of 75 units
    // takes 0.5 s. The goal is fixed when the climb starts.
    DOMoveY(transform(), K::ViewTop().y + 20, kClimbSpeed).SetSpeedBased().SetEase(Ease::InQuad).OnComplete([self] {
        if (self) self->LeaveNow();
    });
}

void AstroFlyerBase::LeaveNow() {
    if (cleaned_) return;
    // Cleanup must precede Destroy: it sets cleaned_, which makes OnDestroy skip its own release.
    Cleanup();
    Destroy(gameObject());
}

void AstroFlyerBase::Cleanup() {
    if (cleaned_) return;
    // Set before the calls below, so that any of them leading back here returns at once.
    cleaned_ = true;
    StopAttackForGood();
    ReleaseHeld();
    PilotPanel::Hide();
    PilotPanel::Unbind(this);
    PilotPanel::ClearPilot(this);
    Announce(EventNames::SET_MAIN_UI_IN_GAME, true);
    Announce(EventNames::SET_SKILLS_TOGGLE_ACTIVE, true);
    if (CameraTouchEvent* cam = CameraTouchEvent::instance()) cam->ChangerToCameraDrag();
}

void AstroFlyerBase::OnDestroy() {
    Tweens::Kill(transform());
    if (subscribed_)
        if (MainMap* map = MainMap::instance()) map->onClearMapAction.RemoveListener(clearListener_);
    subscribed_ = false;
    // Taken down by the scene (a new game) rather than by leaving: what it held is given back.
    if (!cleaned_ && !Scene::Current().quitting()) {
        cleaned_ = true;
        StopAttackForGood();
        ReleaseHeld();
        PilotPanel::Unbind(this);
        PilotPanel::ClearPilot(this);
    }
    // A flyer that never reached SetUI was not counted in, so it is not counted out.
    if (counted_) {
        TitanStats::RecordGone(Kind());
        CreatureStats::RecordGone(Kind());
    }
    counted_ = false;
}

void AstroFlyerBase::IEnterWater(Vec2 point) {
    (void)point;
    if (brokenByWater) return;
    // Latched before the break, so touching water again neither repeats the effects nor records a
    // second short circuit.
    brokenByWater = true;
    BreakByWater();
}

void AstroFlyerBase::BreakByWater() {
    TitanStats::RecordShortCircuit();
    K::Play(audioEnum::AstroToiletShortCircuit);
    K::StopFx(fireLayer);
    K::PlayFx(electricEffect);
    K::PlayFx(hitWaterEffect);
    // A short circuit stops what it was doing: no beams run on in the water.
    StopAttackForGood();
    if (rb2) {
        rb2->setBodyType(RigidbodyType2D::Dynamic);
        rb2->setMass(50);
        rb2->setGravityScale(10);
        // Lifting the constraints lets the random spin below turn the body while the raised
        // gravity pulls it down.
        rb2->setConstraints(RigidbodyConstraints2D::None);
        rb2->setAngularVelocity(Random::Range(-100.0f, 100.0f));
    }
    if (Up_BodyRb2) Up_BodyRb2->setDrag(0);
    for (SpriteRenderer* g : glow) DOFade(g, 0, 2).SetDelay(0.25f).SetEase(Ease::InSine);
}

// ---------------- parts ----------------

void AstroToiletPartBase::IDamage(float damage, Vec2 hitPoint) {
    ObjBase::IDamage(damage, hitPoint);
    BloodEffect();
    if (AstroToilet) AstroToilet->GetDame();
}

void AstroToiletPartBase::IDamageByFire(float damage) { ObjBase::IDamageByFire(damage * 2); }

void AstroToiletPartBase::BloodEffect() {
    // The threshold is drawn afresh on each call, so the spacing is irregular: a hit 0.4 s after
    // the last effect passes about four times in ten, and one after more than a second passes
    // every time.
    const float wait = Random::Range(0.0f, 1.0f);
    if (Time::time() - lastTimeCreateBloodEffect < wait) return;
    lastTimeCreateBloodEffect = Time::time();
    const Vec2 p = K::Pos2(transform());
    K::Effect(PrefabsEffectName::AstroToiletBlood, p + Vec2{Random::Range(-3.0f, 3.0f), Random::Range(-3.0f, 3.0f)});
}

void AstroToiletPartBase::CreateCollisionEffect(Vec2 point) { K::Effect(PrefabsEffectName::DirtFromBuildingBreak1, point); }

void AstroToiletPartBase::OnCollisionEnter2D(const Collision2D& c) {
    // One timer serves everything this part touches, so a second block struck within 1.5 s is
    // neither pushed nor given dust.
    if (Time::time() < lastTimeCollision + kContactEvery) return;
    lastTimeCollision = Time::time();
    if (c.gameObject)
        if (BlockBase* block = c.gameObject->GetComponent<BlockBase>()) {
            const Vec3 d = block->transform()->position() - transform()->position();
            const float len = d.magnitude();
            // The push points from the part to the block; coinciding centres give a zero push
            // instead of a division by zero.
            const Vec2 unit = len > 0 ? Vec2{d.x / len, d.y / len} : Vec2{};
            block->ISetVelocity(unit * static_cast<float>(Random::Range(100, 150)));
        }
    CreateCollisionEffect(c.contactCount > 0 ? c.GetContact(0).point : K::Pos2(transform()));
}
