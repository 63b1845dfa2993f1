/*
 * Turns the attack stick into hand aiming and a pair of beams that run as one routine.
 * AttackWithJoystick starts that routine on the first frame of a hold and stops it on release.
 * ElectricAttack refreshes both aim points on a timer and calls BeamStep for each beam every
 * frame. BeamStep moves the beam's end, casts a short ray there and keeps what it meets in
 * objTarget1 or objTarget2, which StopElectrictAttack empties.
 */
#include "creatures/astro_toilet.hpp"

#include "creatures/pilot_panel.hpp"
#include "creatures/summoned_kit.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/physics2d.hpp"
#include "frame/camera_touch_event.hpp"
#include "frame/tag_and_layer.hpp"
#include "frame/tolve_function.hpp"
#include "weapons/titan_stats.hpp"

using namespace eng;
using K = SummonedKit;

void AstroToilet::Awake() {
    AstroFlyerBase::Awake();
    Transform* r = transform();
    auto find = [r](const char* n) { return TolveFunction::FindFirstChildWithName(r, n); };
    handMoveFromCenter = find("arm1");
    handMove1 = find("handMove1");
    handMove2 = find("handMove2");
    // The spacing is measured once from the starting pose and later used to place the second hand
    // from the first.
    if (handMove1 && handMove2) handMove2BaseHandMove1 = handMove2->position() - handMove1->position();
    spawnBullet1 = find("spawnBullet1");
    spawnBullet2 = find("spawnBullet2");
    if (Transform* t = find("ElectricLine1")) ElectricLine1 = t->gameObject()->GetComponent<LineRenderer>();
    if (Transform* t = find("ElectricLine2")) ElectricLine2 = t->gameObject()->GetComponent<LineRenderer>();
    checkTarget1 = find("checkTarget1");
    checkTarget2 = find("checkTarget2");
    endlaserEffect1 = K::ParticlesOf(r, "endlaserEffect1");
    endlaserEffect2 = K::ParticlesOf(r, "endlaserEffect2");
    for (ParticleSystem* fx : {endlaserEffect1, endlaserEffect2})
        if (fx) fx->gameObject()->SetActive(false);
}

void AstroToilet::SetUI() {
    AstroFlyerBase::SetUI();
    PilotPanel::Show();
    if (CameraTouchEvent* cam = CameraTouchEvent::instance()) cam->ChangerToCameraFollow(transform());
}

void AstroToilet::AttackWithJoystick() {
    const Vec2 stick = PilotPanel::Attack(this);
    if (stick.sqrMagnitude() < 1e-10f) {
        // The flag is true while the beams are on, so a resting stick stops them once and not on
        // every frame.
        if (attackFirstTime) {
            attackFirstTime = false;
            StopElectrictAttack();
        }
        return;
    }
    if (!handMoveFromCenter || !handMove1 || !handMove2) return;
    const Vec3 arm = handMoveFromCenter->position();
    const Vec3 target = arm + Vec3{stick.x, stick.y, 0} * maxHandMoveDistance;
    // The hands cover a fraction of the remaining gap: at speed 8 and a 0.02 s frame that is 0.16.
    // The clamp prevents overshoot on frames longer than 0.125 s.
    const float k = std::clamp(handMoveSpeed * Time::deltaTime(), 0.0f, 1.0f);
    for (Transform* h : {handMove1, handMove2}) {
        Vec3 p = h->position();
        p = p + (target - p) * k;
        p.z = 0;
        h->setPosition(p);
    }
    Vec3 p1 = handMove1->position();
    // Keeps the first hand at least kHandLead in front of the arm: with the arm at x 10 and facing
    // right, a hand at 12 is moved to 14.
    if (directionIsRight && p1.x < arm.x + kHandLead) handMove1->setPosition({arm.x + kHandLead, p1.y, 0});
    else if (!directionIsRight && p1.x > arm.x - kHandLead) handMove1->setPosition({arm.x - kHandLead, p1.y, 0});
    if (!attackFirstTime) {
        attackFirstTime = true;
        StartElectrictAttack();
    }
    // Replaces the eased position from the loop above, so the second hand also follows the
    // correction just made to the first.
    const Vec3 h2 = handMove1->position() + handMove2BaseHandMove1;
    handMove2->setPosition({h2.x, h2.y, 0});
}

void AstroToilet::StartElectrictAttack() {
    // Stopping first ensures that a repeated start never leaves two beam routines running.
    StopElectrictAttack();
    electricAttack = StartRoutine(ElectricAttack());
    K::Play(audioEnum::ToiletLaser);
    TitanStats::RecordShots(2);
    for (LineRenderer* l : {ElectricLine1, ElectricLine2})
        if (l) l->gameObject()->SetActive(true);
    for (ParticleSystem* fx : {endlaserEffect1, endlaserEffect2}) K::PlayFx(fx);
}

void AstroToilet::StopElectrictAttack() {
    if (electricAttack.running()) StopRoutine(electricAttack);
    electricAttack = {};
    for (LineRenderer* l : {ElectricLine1, ElectricLine2})
        if (l) l->gameObject()->SetActive(false);
    for (ParticleSystem* fx : {endlaserEffect1, endlaserEffect2})
        if (fx) fx->gameObject()->SetActive(false);
    objTarget1 = {};
    objTarget2 = {};
}

// A pooled object still exists, so a valid handle is not enough; it must also be active in the
// scene.
bool AstroToilet::Holds(const Handle<ObjBase>& h) { return h && h->gameObject()->activeInHierarchy(); }

Vec2 AstroToilet::GetDamagerPos(Vec2 point) const {
    const Collider2D* best = nullptr;
    float bestD = 0;
    for (Collider2D* c : Physics2D::OverlapCircleAll(point, kSearchRadius, TagAndLayer::GetBombCanApplyLayers())) {
        if (c->gameObject()->CompareTag(TagAndLayer::titanTag) || K::IsUnder(c->transform(), transform())) continue;
        // Distance is taken to the collider's node and not its edge, so a large object overlapping
        // the circle can lose to a smaller one whose centre is nearer.
        const float d = (K::Pos2(c->transform()) - point).sqrMagnitude();
        if (!best || d < bestD) {
            best = c;
            bestD = d;
        }
    }
    return best ? K::Pos2(best->transform()) : point;
}

Routine AstroToilet::ElectricAttack() {
    objTarget1 = {};
    objTarget2 = {};
    findTargetDelay = 0;
    target1 = target2 = {};
    for (;;) {
        const float dt = Time::deltaTime();
        findTargetDelay -= dt;
        // While either beam holds nothing the countdown runs six times as fast, so the next search
        // comes after about 0.59 s instead of 3.55 s. The starting value of zero makes the first
        // pass search at once.
        if (!Holds(objTarget1) || !Holds(objTarget2)) findTargetDelay -= 5 * dt;
        if (findTargetDelay <= 0) {
            if (checkTarget1) target1 = GetDamagerPos(K::Pos2(checkTarget1));
            if (checkTarget2) target2 = GetDamagerPos(K::Pos2(checkTarget2));
            findTargetDelay = kSearchEvery;
            ++searches;
        }
        BeamStep(ElectricLine1, endlaserEffect1, target1, objTarget1);
        BeamStep(ElectricLine2, endlaserEffect2, target2, objTarget2);
        co_await NextFrame();
    }
}

void AstroToilet::BeamStep(LineRenderer* line, ParticleSystem* endFx, Vec2& end, Handle<ObjBase>& held) {
    if (!line) return;
    const Vec2 o = K::Pos2(line->transform());
    // A held object that went back to its pool is none: nothing of a pooled block is hurt.
    if (held && !Holds(held)) held = {};
    if (held) end = K::Pos2(held->transform());
    else end = end + Unit(end - o) * kFreeRunPerFrame;
    if (endFx) endFx->transform()->setPosition({end.x, end.y, 0});
    line->useWorldSpace = true;
    line->setPositionCount(2);
    line->SetPosition(0, {o.x, o.y, 0});
    line->SetPosition(1, {end.x, end.y, 0});
    const Vec2 dir = Unit(end - o);
    const float dist = Vec2::Distance(o, end);
    // The ray starts one unit before the end, so an object right at the end is met. A beam 30 long
    // is tested from 29 to 39; one no longer than 1 is tested from its origin.
    const Vec2 from = dist > 1 ? end - dir * 1.0f : o;
    // Its own parts are never latched onto.
    const RaycastHit2D h = K::RaycastExcluding(from, dir, kLatchRay, TagAndLayer::GetBombCanApplyLayers(), transform());
    // A ray that meets nothing keeps the current hold, whereas a hit replaces it, even with none
    // when the collider has no ObjBase.
    if (h) held = Handle<ObjBase>(h.collider->gameObject()->GetComponent<ObjBase>());
    if (!Holds(held)) return;
    const Vec3 d3 = held->transform()->position() - line->transform()->position();
    const float len = d3.magnitude();
    held->ISetVelocity(len > 0 ? Vec2{d3.x / len, d3.y / len} * forceLine : Vec2{});
    // Checked again in case setting the velocity sent the object back to its pool.
    if (Holds(held)) held->IDamage(1, Vec2{});
}
