/*
 * Runs what titans share: steering, walking, ground contact, turning, water damage and leaving.
 * Awake gathers the parts and arms some against water; SetUI then takes the controls, and
 * SetUpInAppeart waits for a landing before the panel appears. Each frame the stick starts, turns
 * or stops the Move routine, which walks by switching forces on legs and feet, while FixedUpdate
 * recounts foot contacts. controlled_ names the one steered titan, and every way out passes
 * through ReleaseControl, which hands the screen back once.
 */
#include "titans/titan_base.hpp"

#include <algorithm>

#include "engine/core/random.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/tween/sprite_tweens.hpp"
#include "frame/camera_touch_event.hpp"
#include "frame/control_titan_ui.hpp"
#include "frame/event_data.hpp"
#include "frame/event_dispatcher.hpp"
#include "frame/event_names.hpp"
#include "frame/main_game.hpp"
#include "frame/pool_mgr.hpp"
#include "frame/tolve_function.hpp"
#include "titans/short_circuit_with_water.hpp"
#include "titans/titan_part_base.hpp"
#include "titans/titan_shots.hpp"
#include "weapons/titan_stats.hpp"
#include "world/main_map.hpp"

using namespace eng;

namespace {

// The weapon's routines live on a component of their own, so stopping them leaves the
// walking, the voice, the landing wait and the hover of the titan alone.
class TitanWeaponRoutines : public Component {};

void Announce(std::string_view name, bool value) {
    EventData e;
    e.E_Bool = value;
    EventDispatcher<EventData>::DispatchEvent(name, e);
}

ConstantForce2D* ForceOf(Transform* root, const char* child) {
    Transform* t = TolveFunction::FindFirstChildWithName(root, child);
    return t ? t->gameObject()->GetComponent<ConstantForce2D>() : nullptr;
}

}  // namespace

// ---------------- creation ----------------

void TitanBase::Awake() {
    // The object's name stands in for an unset kind, which OnDestroy later reports to the
    // statistics.
    if (kind.empty()) kind = gameObject()->name();
    weaponRoutines_ = gameObject()->AddComponent<TitanWeaponRoutines>();
    // Must come before the water set-up, which reads feet_.
    InitComponents();
    InitShortCircuitWithWater();
    // Reset, home and another map take the titan away with the city it stood in.
    if (MainMap* map = MainMap::instance()) map->onClearMapAction.AddListener(this, [this] { OnMapCleared(); });
    if (MainGame* game = MainGame::instance()) game->onLoadMapAction.AddListener(this, [this] { OnMapCleared(); });
}

void TitanBase::InitComponents() {
    // The lists are emptied before filling, so running this again does not double their entries.
    parts_.clear();
    feet_.clear();
    for (TitanPartBase* p : gameObject()->GetComponentsInChildren<TitanPartBase>(true)) {
        p->titanBaseControl = this;
        parts_.emplace_back(p);
        if (auto* f = dynamic_cast<TitanFootPartBase*>(p)) feet_.emplace_back(f);
    }
    // The force on the titan's root object is the one that pushes it sideways when walking.
    head = GetComponent<ConstantForce2D>();
    upLeg1 = ForceOf(transform(), "Up_Leg1");
    upLeg2 = ForceOf(transform(), "Up_Leg2");
    midLeg1 = ForceOf(transform(), "Mid_leg1");
    midLeg2 = ForceOf(transform(), "Mid_leg2");
    Foot1 = ForceOf(transform(), "Foot1");
    Foot2 = ForceOf(transform(), "Foot2");
    partsHj2.clear();
    // Records each jointed part's local position as its rest pose, which FlipHingeJoint restores;
    // it has to be read before movement shifts the parts.
    for (HingeJoint2D* j : gameObject()->GetComponentsInChildren<HingeJoint2D>(true))
        if (auto* part = j->gameObject()->GetComponent<TitanPartBase>())
            partsHj2.push_back({Handle<HingeJoint2D>(j), Handle<TitanPartBase>(part), j->transform()->localPosition()});
    glow.clear();
    for (Transform* t : TolveFunction::FindAllChildrenWithName(transform(), "glow"))
        if (auto* sr = t->gameObject()->GetComponent<SpriteRenderer>()) glow.emplace_back(sr);
    Transform* e = TolveFunction::FindFirstChildWithName(transform(), "electricEffect");
    electricEffect = e ? e->gameObject() : nullptr;
    Transform* w = TolveFunction::FindFirstChildWithName(transform(), "hitWaterEffect");
    hitWaterEffect = w ? w->gameObject() : nullptr;
}

void TitanBase::InitShortCircuitWithWater() {
    std::vector<Collider2D*> colliders = gameObject()->GetComponentsInChildren<Collider2D>(true);
    // Without colliders the random pick below would index an empty list.
    if (colliders.empty()) return;
    auto arm = [this](GameObject* go) {
        auto* water = go->AddComponent<ShortCircuitWithWater>();
        water->OnShortCircuitWithWater.AddListener(this, [this] { HitByWater(); });
    };
    if (!feet_.empty() && feet_.front()) arm(feet_.front()->gameObject());
    // Draws may repeat or hit a collider whose object is no titan part, and such draws are
    // skipped. kRandomWaterParts is therefore an upper limit on the extra parts armed: if the same
    // part is drawn twice, it is armed once.
    for (int i = 0; i < kRandomWaterParts; ++i) {
        Collider2D* c = colliders[static_cast<size_t>(Random::Range(0, static_cast<int>(colliders.size())))];
        GameObject* go = c->gameObject();
        if (go->GetComponent<TitanPartBase>() && !go->GetComponent<ShortCircuitWithWater>()) arm(go);
    }
}

// ---------------- control ----------------

TitanBase* TitanBase::Controlled() { return controlled_.get(); }

bool TitanBase::isControlled() const {
    if (controlled_.get() != this) return false;
    ControlTitanUI* ui = ControlTitanUI::Get();
    // With no control UI, holding controlled_ is enough; with one, the UI must also name this
    // titan as its pilot.
    return !ui || ui->IsPilot(this);
}

Vec2 TitanBase::MoveDirection() const {
    ControlTitanUI* ui = ControlTitanUI::Get();
    // An unsteered titan reads a zero stick, which MoveByJoystick treats as rest, so losing
    // control also ends its walk.
    return ui && isControlled() ? ui->MoveDirection() : Vec2{};
}

Vec2 TitanBase::AttackDirection() const {
    ControlTitanUI* ui = ControlTitanUI::Get();
    return ui && isControlled() ? ui->AttackDirection() : Vec2{};
}

bool TitanBase::IsJoystickAttackInUse() const { return !AtRest(AttackDirection()); }

void TitanBase::SetUI() {
    // The newest titan is the one steered; one still leaving reads the sticks no more.
    if (TitanBase* old = controlled_.get(); old && old != this) old->ReleaseControl();
    // Set only after the old titan's release, which checks controlled_ to decide whether it may
    // hide the panel and give back the skills and camera. Taking control first would make it skip
    // that.
    controlled_ = this;
    released_ = false;
    if (ControlTitanUI* ui = ControlTitanUI::Get()) {
        ui->SetPilot(this);
        ui->OnOffControlButtons(true, true, false, false, true);
        ui->Bind(ControlTitanUI::PanelButton::Close, this, [this] { GoAway(); });
    }
}

void TitanBase::SetUpInAppeart() {
    StartRoutine(WaitForFootTouchSomethingInStart());
    StartRoutine(PlayTitanVoiceAuto());
}

Routine TitanBase::WaitForFootTouchSomethingInStart() {
    SetFeetForceY(footForceOnFalling);
    // Ends at the first foot contact or after kLandingPolls waits, so a titan whose feet touch
    // nothing still counts as landed and gets its panel.
    for (int i = 0; i < kLandingPolls && totalFootCollision_ == 0; ++i) co_await Wait(kLandingPollSeconds);
    Landed();
}

void TitanBase::Landed() {
    landed_ = true;
    TitanStats::RecordLanded();
    // A titan that lost control while falling lands without taking over the panel or the camera.
    if (!isControlled()) return;
    if (ControlTitanUI* ui = ControlTitanUI::Get()) ui->ShowControlTitanUIPanel();
    if (CameraTouchEvent* cam = CameraTouchEvent::instance()) cam->ChangerToCameraFollow(transform());
}

Routine TitanBase::PlayTitanVoiceAuto() {
    co_await Wait(kFirstVoiceSeconds);
    while (true) {
        TitanVoice();
        co_await Wait(Random::Range(kVoiceMinSeconds, kVoiceMaxSeconds));
    }
}

void TitanBase::ReleaseControl() {
    // GoAway and OnMapCleared release first and OnDestroy releases again; the flag turns the later
    // call into a no-op until SetUI clears it.
    if (released_) return;
    released_ = true;
    // Must be read before controlled_ is reset and the pilot cleared, since either would make
    // isControlled false and the screen would not be handed back.
    const bool wasSteered = isControlled();
    if (controlled_.get() == this) controlled_.Reset();
    ControlTitanUI* ui = ControlTitanUI::Get();
    if (ui) {
        ui->Unbind(this);
        ui->ClearPilot(this);
    }
    // A newer titan has the screen: it is not ours to hand back.
    if (!wasSteered) return;
    if (ui) ui->HideControlTitanUIPanel();
    Announce(EventNames::SET_MAIN_UI_IN_GAME, true);
    Announce(EventNames::SET_SKILLS_TOGGLE_ACTIVE, true);
    if (CameraTouchEvent* cam = CameraTouchEvent::instance()) cam->ChangerToCameraDrag();
}

void TitanBase::KeepOnlyCloseButton() {
    if (ControlTitanUI* ui = ControlTitanUI::Get(); ui && isControlled()) ui->OnOffControlButtons(false, false, false, false, true);
}

void TitanBase::GoAway() {
    TitanStats::RecordLeft();
    StopAttack();
    ReleaseControl();
    Destroy(gameObject());
}

void TitanBase::OnMapCleared() {
    ReleaseControl();
    // The clear-map and load-map actions both lead here, so destruction may already be pending
    // from the other.
    if (!gameObject()->isDestroyPending()) Destroy(gameObject());
}

void TitanBase::OnDestroy() {
    ReleaseControl();
    TitanStats::RecordGone(kind);
}

// ---------------- per frame ----------------

void TitanBase::Update() {
    // Once wet, the sticks are no longer read, so nothing here restarts the walk or the attack
    // that HitByWater stopped.
    if (isHitByWater_) return;
    MoveByJoystick();
    AttackWithJoystick();
}

void TitanBase::FixedUpdate() {
    // A foot's other side may be gone without an end: the count drops what no longer exists.
    FootContactsChanged();
}

void TitanBase::MoveByJoystick() {
    const Vec2 d = MoveDirection();
    const bool rest = AtRest(d);
    // True when the stick points away from the facing: d.x = -0.5 with direction_ 1 is against,
    // while d.x = 0 never is.
    const bool against = (d.x < 0 && direction_ > 0) || (d.x > 0 && direction_ < 0);
    if (moveStateInLastFrame_) {
        if (rest) {
            moveStateInLastFrame_ = false;
            StopMove();
        } else if (against) {
            Flip();
            // The head's push carries the sign of direction_, so it is set again at once; the leg
            // torques follow at the next phase of Move.
            SetForceMove();
        }
    } else if (!rest) {
        if (against) Flip();
        // Turning works in the air, but walking needs a foot on the ground. Until then
        // moveStateInLastFrame_ stays false, so a held stick is tried again each frame and the
        // walk begins on contact.
        if (totalFootCollision_ > 0) {
            moveStateInLastFrame_ = true;
            StartMove();
        }
    }
}

void TitanBase::StartMove() {
    // Ends a running walk first, so that two Move routines never drive the legs together.
    StopMove();
    isMove_ = true;
    TitanStats::RecordWalkStart();
    moveCorou_ = StartRoutine(Move());
}

void TitanBase::StopMove() {
    if (!isMove_) return;
    isMove_ = false;
    StopRoutine(moveCorou_);
    moveCorou_.Clear();
    walkPhase_ = 0;
    // Only the sideways push is cleared; the vertical part of the force is left alone.
    if (ConstantForce2D* h = head.get()) h->relativeForce.x = 0;
}

void TitanBase::SetForceMove() {
    if (ConstantForce2D* h = head.get()) h->relativeForce.x = static_cast<float>(direction_) * moveForce;
}

void TitanBase::SetFeetForceY(float y) {
    if (ConstantForce2D* f = Foot1.get()) f->force.y = y;
    if (ConstantForce2D* f = Foot2.get()) f->force.y = y;
}

// Walks in two alternating phases until StopMove ends the routine. In phase 1 Foot1 gets
// footForce2 while Foot2 gets the planted force; phase 2 swaps the feet and the upper-leg torques,
// while the mid-leg torques keep their own values throughout.
Routine TitanBase::Move() {
    SetForceMove();
    if (ConstantForce2D* f = Foot1.get()) f->force = {0, footForce2};
    if (ConstantForce2D* f = Foot2.get()) f->force = {0, footForce2};
    const float planted = footForce1 * kPlantedFootFactor;
    auto torques = [this](float up1, float up2) {
        // Read at every phase rather than once, so a Flip during the walk reverses the torques
        // without restarting the routine.
        const float d = static_cast<float>(direction_);
        if (ConstantForce2D* f = upLeg1.get()) f->torque = d * up1;
        if (ConstantForce2D* f = midLeg1.get()) f->torque = d * midLegForce1;
        if (ConstantForce2D* f = upLeg2.get()) f->torque = d * up2;
        if (ConstantForce2D* f = midLeg2.get()) f->torque = d * midLegForce2;
    };
    while (true) {
        walkPhase_ = 1;
        torques(upLegForce1, upLegForce2);
        if (ConstantForce2D* f = Foot1.get()) f->force = {0, footForce2};
        if (ConstantForce2D* f = Foot2.get()) f->force = {0, planted * footForceIncrease};
        co_await Wait(kPhaseASeconds);
        walkPhase_ = 2;
        torques(upLegForce2, upLegForce1);
        if (ConstantForce2D* f = Foot1.get()) f->force = {0, planted * footForceIncrease};
        if (ConstantForce2D* f = Foot2.get()) f->force = {0, footForce2};
        co_await Wait(kPhaseBSeconds);
    }
}

// ---------------- feet ----------------

void TitanBase::FootContactsChanged() {
    // Summed afresh from the feet instead of counted up and down, so a missed contact end cannot
    // leave a lasting error.
    int n = 0;
    for (Handle<TitanFootPartBase>& f : feet_)
        if (TitanFootPartBase* foot = f.get()) n += foot->contactCount();
    if (n != totalFootCollision_) SetTotalFootCollision(n);
}

void TitanBase::SetTotalFootCollision(int n) {
    totalFootCollision_ = n;
    // Acts only when contact begins or ends: 0 to 2 sets the ground force and calls
    // FootBeginStartGround, 2 to 3 changes nothing, and 3 to 0 brings back the falling force.
    if (n > lastTotalFootCollision_) {
        if (n >= 1 && lastTotalFootCollision_ == 0) {
            SetFeetForceY(footForceOnGround);
            FootBeginStartGround();
        }
    } else if (n < lastTotalFootCollision_) {
        if (n == 0) SetFeetForceY(footForceOnFalling);
    }
    // Updated last, because the comparisons above need the previous count.
    lastTotalFootCollision_ = n;
}

// ---------------- turning ----------------

void TitanBase::Flip() {
    Vec3 s = transform()->localScale();
    s.x = -s.x;
    transform()->setLocalScale(s);
    // Facing is derived from the mirrored scale so the two cannot drift apart: a scale x of 1
    // becomes -1 and direction_ becomes -1.
    direction_ = s.x < 0 ? -1 : 1;
    FlipHingeJoint();
}

void TitanBase::FlipHingeJoint() {
    // The physics mirrors a hinge's limits with its mirrored body, so the turn of the scale
    // above already turns them; here each part is put back in its rest pose. A joint that broke
    // (its component is gone) or a part that vanished stays as it is.
    for (PartJoint& pj : partsHj2) {
        HingeJoint2D* j = pj.joint.get();
        TitanPartBase* part = pj.part.get();
        // Parts already inactive are passed over too, since the SetActive(true) below would switch
        // them on.
        if (!j || j->isBroken() || !part || part->vanished() || !part->gameObject()->activeSelf()) continue;
        GameObject* go = part->gameObject();
        // The part is off while its position and rotation are put back, and returns only once both
        // are in the rest pose.
        go->SetActive(false);
        go->transform().setLocalPosition(pj.restPosition);
        go->transform().setLocalRotation(Quat::identity());
        go->SetActive(true);
    }
}

// ---------------- water, blood, teleport ----------------

void TitanBase::HitByWater() {
    // Several parts can be armed and each raises its own event, but the titan reacts to the first
    // alone.
    if (isHitByWater_) return;
    isHitByWater_ = true;
    TitanStats::RecordShortCircuit();
    if (ConstantForce2D* h = head.get()) h->force = {0, 0};
    for (Handle<SpriteRenderer>& g : glow)
        if (SpriteRenderer* sr = g.get()) DOFade(sr, 0, kGlowFadeSeconds).SetEase(Ease::InSine).SetDelay(kGlowFadeDelay);
    if (GameObject* e = hitWaterEffect.get()) {
        e->SetActive(true);
        if (auto* ps = e->GetComponent<ParticleSystem>()) ps->Play();
    }
    if (GameObject* e = electricEffect.get()) {
        e->SetActive(true);
        if (auto* ps = e->GetComponent<ParticleSystem>()) ps->Play();
    }
    // Runs after isHitByWater_ is set, so the next Update cannot start the attack or the walk
    // again.
    StopAttack();
    StopMove();
    ShowUIInFirstHitWater();
}

void TitanBase::ShowUIInFirstHitWater() {
    // Dead in the water, but never stranded: the panel keeps its close button.
    KeepOnlyCloseButton();
    if (CameraTouchEvent* cam = CameraTouchEvent::instance(); cam && isControlled()) cam->ChangerToCameraFollow(transform());
}

void TitanBase::BloodEffect(Vec2 at) {
    const float now = Time::time();
    // The wait is drawn anew on each call: 0.1 s after the last effect, a draw of 0.25 rejects the
    // call and a draw of 0.05 lets it through. This thins out the effects of rapid hits at
    // irregular intervals.
    if (now - lastTimeCreateBloodEffect_ < Random::Range(0.0f, kBloodIntervalMax)) return;
    lastTimeCreateBloodEffect_ = now;
    if (PoolMgr* pools = PoolMgr::instance()) pools->SpawnObject(PrefabsEffectName::SpeakerManBlood, at);
}

void TitanBase::Teleport(Vec2 to) {
    const float now = Time::time();
    // Calls too soon after the last accepted jump are dropped, and a dropped call does not extend
    // the wait.
    if (now - lastTimeTeleport_ < kTeleportInterval) return;
    lastTimeTeleport_ = now;
    transform()->setPosition({to.x, to.y, 0});
}

// ---------------- for subclasses ----------------

RoutineHandle TitanBase::StartWeaponRoutine(Routine r) {
    // If the routine component is gone, nothing starts and the caller gets an empty handle.
    Component* owner = weaponRoutines_.get();
    return owner ? owner->StartRoutine(std::move(r)) : RoutineHandle{};
}

void TitanBase::StopWeaponRoutine(RoutineHandle& h) {
    if (Component* owner = weaponRoutines_.get()) owner->StopRoutine(h);
    // Cleared even without an owner, so the caller is never left holding a stale handle.
    h.Clear();
}

void TitanBase::StopWeaponRoutines() {
    if (Component* owner = weaponRoutines_.get()) owner->StopAllRoutines();
}

void TitanBase::MoveHandToward(Transform* hand, Transform* centre, Vec2 stick) {
    if (!hand || !centre) return;
    const Vec3 c = centre->position();
    // The stick offsets the hand from its centre: with centre (5, 3), stick (1, 0) and
    // maxHandMoveDistance 2, the target is (7, 3). A stick at rest brings the hand back to the
    // centre.
    const Vec3 target{c.x + stick.x * maxHandMoveDistance, c.y + stick.y * maxHandMoveDistance, 0};
    // The clamp keeps a long frame from overshooting: speed 10 and a 0.2 s frame give 2, cut to 1,
    // which lands exactly on the target.
    Vec3 p = Vec3::Lerp(hand->position(), target, std::clamp(handMoveSpeed * Time::deltaTime(), 0.0f, 1.0f));
    p.z = 0;
    hand->setPosition(p);
}
