/*
 * Drives the weapons of five titans and the pooled objects they fire. A titan's stick handler
 * compares the stick with the state it kept from earlier frames and starts or stops the weapon,
 * and a timed routine, a tween loop or the staff's spin then does the work. Shots are taken from
 * PoolMgr, and several need a setup call (SetStart, SetTarget or StartAttack) right after the
 * spawn. Strikes collect colliders with a physics query, pass them through Targets to get one
 * handle per object, and then push or damage each. Because shots are reused, OnEnable, OnDisable
 * or the setup call must reset what the last flight left behind.
 */
#include "titans/v1/titans_v1b.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/physics2d.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tweens.hpp"
#include "frame/audio.hpp"
#include "frame/camera_shake.hpp"
#include "frame/pool_mgr.hpp"
#include "frame/tag_and_layer.hpp"
#include "frame/tolve_function.hpp"
#include "titans/titan_part_base.hpp"
#include "titans/titan_shots.hpp"
#include "titans/v1/titan_aim_clamp.hpp"
#include "world/data_bullet.hpp"
#include "world/obj_base.hpp"

using namespace eng;

namespace {

Vec2 XY(Vec3 v) { return {v.x, v.y}; }

void Play(audioEnum id) {
    if (Audio* a = Audio::instance()) a->PlaySound(id);
}

// Gives null when there is no pool manager, so callers test the result before using it.
GameObject* Spawn(PrefabsSkillName id, Vec2 at, Quat rot = Quat(0, 0, 0, 0)) {
    PoolMgr* pools = PoolMgr::instance();
    return pools ? pools->SpawnObject(id, at, rot) : nullptr;
}

void Effect(PrefabsEffectName id, Vec2 at, Quat rot = Quat(0, 0, 0, 0)) {
    if (PoolMgr* pools = PoolMgr::instance()) pools->SpawnObject(id, at, rot);
}

// Objects first, then act: damage may take an object away mid-walk.
template <class F>
std::vector<Handle<ObjBase>> Targets(const std::vector<Collider2D*>& cols, int limit, F keep) {
    // The result holds handles, not raw pointers, so callers can test each one again after a
    // damage call that may have removed the object.
    std::vector<Handle<ObjBase>> out;
    int n = 0;
    for (Collider2D* c : cols) {
        // The limit counts colliders looked at, before any filter. With a limit of 2 and two titan
        // parts first in the list, the result is empty even if a block comes third.
        if (++n > limit) break;
        if (!c || !c->gameObject() || TitanShots::IsTitanPart(c->gameObject())) continue;
        if (!keep(c)) continue;
        ObjBase* o = c->gameObject()->GetComponent<ObjBase>();
        if (!o) continue;
        // An object built from several colliders is entered once, so one strike damages or pushes
        // it once.
        if (std::find_if(out.begin(), out.end(), [o](const Handle<ObjBase>& h) { return h.get() == o; }) != out.end()) continue;
        out.emplace_back(o);
    }
    return out;
}

Vec2 UnitFrom(Vec3 from, Vec3 to) {
    const Vec3 d = to - from;
    const float len = d.magnitude();
    // Two points in the same place give a zero vector instead of a division by zero, so the push
    // that uses it is simply zero.
    return len > 0 ? Vec2{d.x / len, d.y / len} : Vec2{};
}

Color Hue(float h) {
    // Maps 0..1 onto the six sectors of the colour wheel. For example 0.5 becomes 3, so i = 3 and
    // f = 0, which gives {0, 1, 1}. An input of 1 becomes 6, wraps to sector 0 and gives the same
    // red as 0.
    h = std::clamp(h, 0.0f, 1.0f) * 6;
    const int i = static_cast<int>(std::floor(h)) % 6;
    const float f = h - std::floor(h);
    switch (i) {
        case 0: return {1, f, 0, 1};
        case 1: return {1 - f, 1, 0, 1};
        case 2: return {0, 1, f, 1};
        case 3: return {0, 1 - f, 1, 1};
        case 4: return {f, 0, 1, 1};
        default: return {1, 0, 1 - f, 1};
    }
}

}  // namespace

// ================= sword ring =================

void TitanPcSwordsGroup::SetStart(Transform* follow) {
    targetFollow = follow ? follow->gameObject() : nullptr;
    swordAxis = TolveFunction::FindAllChildrenWithName(transform(), "swordAxis");
    SwordsChildren = TolveFunction::FindAllChildrenWithName(transform(), "mainMesh");
    // swordsOriginalPos runs index for index with SwordsChildren. It must be filled before the
    // random offsets below are applied, because OnDisable puts the meshes back from it.
    swordsOriginalPos.clear();
    for (Transform* m : SwordsChildren) swordsOriginalPos.push_back(XY(m->localPosition()));
    // swordsEnable is the queue of swords ready to fire: ShootSword takes from the front and ReArm
    // adds at the back. The shuffle keeps the swords from leaving in their order in the hierarchy.
    swordsEnable = swordAxis;
    TolveFunction::ShuffleList(swordsEnable, 10);
    for (size_t i = 0; i < SwordsChildren.size(); ++i) {
        Transform* m = SwordsChildren[i];
        const Vec2 o = swordsOriginalPos[i];
        m->setLocalPosition({o.x + Random::Range(-1.0f, 1.0f), o.y + Random::Range(-1.5f, 1.5f), 0});
        Jitter(m);
    }
}

void TitanPcSwordsGroup::Jitter(Transform* mesh) {
    // Each shake starts the next one when it completes, with new random strength and length, so
    // the meshes keep drifting. The chain ends when the mesh is gone, when the ring is disabled,
    // or when OnDisable kills the tween.
    const Vec3 strength{Random::Range(0.05f, 0.1f) * TolveFunction::RandomNegativeOrPositiveNumber(),
                        Random::Range(0.4f, 0.8f) * TolveFunction::RandomNegativeOrPositiveNumber(), 0};
    DOShakePosition(mesh, Random::Range(1.0f, 1.5f), strength, 1, 1.5f, false, false)
        .SetEase(Ease::Linear)
        .OnComplete([this, h = Handle<GameObject>(mesh->gameObject())] {
            if (h && isActiveAndEnabled()) Jitter(h->transformPtr());
        });
}

void TitanPcSwordsGroup::Update() {
    GameObject* t = targetFollow.get();
    // A ring with no live target returns itself to the pool. This also holds for a ring that was
    // never given one, so SetStart has to run before the first Update.
    if (!t || t->isDestroyPending()) {
        PoolMgr::Despawn(gameObject());
        return;
    }
    // Closes a share of the gap each frame. The clamp to 1 makes a very long frame land on the
    // target instead of overshooting it.
    const Vec3 p = Vec3::Lerp(transform()->position(), t->transform().position(),
                              std::clamp(Time::deltaTime() * swordFollowSpeed, 0.0f, 1.0f));
    transform()->setPosition({p.x, p.y, 0});
    Vec3 s = transform()->localScale();
    // Copies the side the titan faces by flipping the ring's own x scale, and only when the two
    // signs differ, so the flip happens once per turn.
    if ((t->transform().lossyScale().x < 0) != (s.x < 0)) {
        s.x = -s.x;
        transform()->setLocalScale(s);
    }
}

void TitanPcSwordsGroup::RotateAllSword(Vec2 d) {
    // The angle is a world angle, and each axis turns a clamped share of the way to it per frame,
    // so the swords swing round instead of snapping.
    const Quat to = Quat::Euler(0, 0, std::atan2(d.y, d.x) * kRad2Deg);
    const float t = std::clamp(Time::deltaTime() * kTurnRate, 0.0f, 1.0f);
    for (Transform* a : swordAxis) a->setRotation(Quat::Slerp(a->rotation(), to, t));
}

GameObject* TitanPcSwordsGroup::ShootSword() {
    // Nothing is fired while the gap since the last shot is too short or while every sword is
    // still waiting in ReArm.
    if (Time::time() - lastTimeShoot < kShotGap || swordsEnable.empty()) return nullptr;
    lastTimeShoot = Time::time();
    Transform* axis = swordsEnable.front();
    swordsEnable.erase(swordsEnable.begin());
    axis->gameObject()->SetActive(false);
    // The wait runs on the ring, because the sword's own node has just been switched off.
    StartRoutine(ReArm(axis));
    if (axis->childCount() == 0) return nullptr;
    Transform* launch = axis->GetChild(0);
    // The launch node's x axis lies in the plane (the blade's push is along it), so the blade
    // takes its rotation as it is.
    // A mirrored ring shows its swords mirrored: the blade leaves the way the sword is drawn.
    Vec2 dir = XY(launch->right());
    // Together with the mirrored stick from TitanPC::Update this cancels out. Facing left with the
    // stick at (-0.8, 0.6), the ring is given (0.8, 0.6); a launch node lying along its axis ends
    // up with that direction, and the flip here sends the blade along (-0.8, 0.6), about 143
    // degrees.
    if (transform()->lossyScale().x < 0) dir.x = -dir.x;
    GameObject* blade = Spawn(PrefabsSkillName::TitanPcSwords, XY(launch->position()),
                              Quat::Euler(0, 0, std::atan2(dir.y, dir.x) * kRad2Deg));
    if (blade) TitanShots::Fired(blade);
    return blade;
}

Routine TitanPcSwordsGroup::ReArm(Transform* axis) {
    // OnDisable stops this wait halfway, so a sword can still be hidden and out of the queue at
    // that point. That is why OnDisable switches every axis on again and SetStart rebuilds the
    // queue.
    co_await Wait(swordShootCd);
    axis->gameObject()->SetActive(true);
    swordsEnable.push_back(axis);
}

void TitanPcSwordsGroup::OnDisable() {
    StopAllRoutines();
    for (size_t i = 0; i < SwordsChildren.size() && i < swordsOriginalPos.size(); ++i) {
        Transform* m = SwordsChildren[i];
        // The shake must be killed before the position is restored, or it would go on moving the
        // mesh away from its place.
        Tweens::Kill(m);
        m->setLocalPosition({swordsOriginalPos[i].x, swordsOriginalPos[i].y, 0});
        m->setLocalRotation(Quat::identity());
        m->gameObject()->SetActive(true);
    }
    // A ring taken again starts with every sword in place.
    for (Transform* a : swordAxis) {
        a->gameObject()->SetActive(true);
        a->setLocalRotation(Quat::identity());
    }
    // Undoes the mirroring that Update may have applied, so the next user of the ring starts
    // unflipped.
    transform()->setLocalScale({1, 1, 1});
    targetFollow = nullptr;
    // Without this, the first shot of a reused ring could be held back by the gap after its
    // previous owner's last shot.
    lastTimeShoot = kLowestTime;
}

void TitanPcSwords::Awake() {
    rb2 = gameObject()->GetComponent<Rigidbody2D>();
    cl2 = gameObject()->GetComponent<Collider2D>();
}

Vec2 TitanPcSwords::Axis() const { return XY(transform()->right()); }

void TitanPcSwords::OnEnable() {
    // The start point and, below, the launch axis are read here, so the blade must already have
    // its position and rotation when it is enabled.
    spawnPos = XY(transform()->position());
    lastPos_ = spawnPos;
    collisionFirstTime = false;
    // The collider stays off until FixedUpdate sees the blade kSafeDistance away from its spawn
    // point, so it does not touch what surrounds the titan at launch.
    if (cl2) cl2->setEnabled(false);
    StartRoutine(LifeAuto());
    if (rb2) {
        // Speed and spin left from an earlier flight are cleared first, so the impulse alone sets
        // the launch speed.
        rb2->setVelocity({});
        rb2->setAngularVelocity(0);
        rb2->AddForce(Axis() * initialForce, ForceMode2D::Impulse);
    }
}

Routine TitanPcSwords::LifeAuto() {
    co_await Wait(kLifeSeconds);
    PoolMgr::Despawn(gameObject());
}

void TitanPcSwords::FixedUpdate() {
    if (!rb2 || collisionFirstTime) return;
    const Vec2 pos = rb2->position();
    if (cl2 && !cl2->enabled() && (pos - spawnPos).magnitude() >= kSafeDistance) {
        cl2->setEnabled(true);
        // The sweep starts from the point where the collider comes on. Ground crossed before that
        // is not checked, so objects next to the titan are not hit afterwards.
        lastPos_ = pos;
    }
    if (cl2 && cl2->enabled()) SweepPath();
    // SweepPath may have ended the flight and put the blade away, in which case its velocity must
    // not be touched.
    if (collisionFirstTime) return;
    lastPos_ = rb2->position();
    const Vec2 v = rb2->velocity();
    // Speeds the blade up along its present direction of flight. A blade that is almost still has
    // no usable direction and is left alone.
    if (v.magnitude() > 1e-5f) rb2->setVelocity(v + v.normalized() * acceleration * Time::fixedDeltaTime());
}

void TitanPcSwords::SweepPath() {
    const Vec2 now = rb2->position();
    // Casts along the path since the last physics step, so a fast blade cannot jump over a thin
    // block. At 100 units per second and a step of 0.02 s it moves 2 units between checks.
    const Vec2 d = now - lastPos_;
    const float len = d.magnitude();
    if (len < 1e-4f) return;
    for (const RaycastHit2D& h :
         Physics2D::RaycastAll(lastPos_, d / len, len, TagAndLayer::GetBombCanApplyLayers(), QueryTriggerInteraction::Ignore)) {
        if (!h.collider || TitanShots::IsTitanPart(h.collider->gameObject())) continue;
        Hit(h.point);
        return;
    }
}

void TitanPcSwords::OnTriggerEnter2D(Collider2D* other) {
    // The sweep and the trigger can both report the same contact, and collisionFirstTime lets only
    // the first one through.
    if (collisionFirstTime || !other || other->gameObject()->CompareTag(TagAndLayer::titanTag)) return;
    Hit(XY(transform()->position()));
}

void TitanPcSwords::Hit(Vec2 at) {
    collisionFirstTime = true;
    const Vec2 axis = Axis();
    const Quat rot = transform()->rotation();
    PoolMgr::Despawn(gameObject());
    ContactDame(at);
    Effect(PrefabsEffectName::TitanPcSwordHit, at - axis * kEffectBack, rot);
}

int TitanPcSwords::ContactDame(Vec2 at) {
    const Vec2 axis = Axis();
    // The ray starts kRayBack behind the contact point, so an object whose surface lies right at
    // the contact is crossed as well. What it finds is pushed along the blade's axis, and no
    // damage is dealt here.
    const auto hits = Physics2D::RaycastAll(at - axis * kRayBack, axis, kRayLength, TagAndLayer::GetBombCanApplyLayers());
    std::vector<Collider2D*> cols;
    for (const RaycastHit2D& h : hits) cols.push_back(h.collider);
    int n = 0;
    for (Handle<ObjBase>& o : Targets(cols, 1 << 30, [](Collider2D*) { return true; })) {
        if (!o) continue;
        o->ISetVelocity(axis * forceToTarget);
        ++n;
    }
    return n;
}

void TitanPcSwords::HitEffect(Vec2 at) { Effect(PrefabsEffectName::TitanPcSwordHit, at - Axis() * kEffectBack, transform()->rotation()); }

void TitanPcSwords::OnDisable() {
    StopAllRoutines();
    if (rb2) rb2->setVelocity({});
}

void TitanPC::InitComponents() {
    TitanFlyBase::InitComponents();
    handMove = TolveFunction::FindFirstChildWithName(transform(), "handMove");
    handMoveFromCenter = TolveFunction::FindFirstChildWithName(transform(), "Up_Arm2");
}

void TitanPC::SetUpInAppeart() {
    TitanFlyBase::SetUpInAppeart();
    CreateSwordsAround();
}

void TitanPC::CreateSwordsAround() {
    GameObject* ring = Spawn(PrefabsSkillName::TitanPcSwordsGroup, XY(transform()->position()));
    // Without a ring the titan still works: the places that use swordsGroupScript test it first.
    if (!ring) return;
    swordsGroupScript = ring->GetComponent<TitanPcSwordsGroup>();
    if (swordsGroupScript) swordsGroupScript->SetStart(transform());
}

void TitanPC::Update() {
    // The base Update is not called from here, so moving and attacking are both stepped by this
    // method, and a titan hit by water does neither.
    if (!isHitByWater()) {
        MoveByJoystick();
        AttackWithJoystick();
    }
    const Vec2 d = MoveDirection();
    // The mirrored ring shows an angle mirrored about the vertical: facing left it is given the
    // stick mirrored the same way, so the swords (and the blades) point where the stick does.
    if (!AtRest(d) && !isHitByWater() && swordsGroupScript)
        swordsGroupScript->RotateAllSword(direction() > 0 ? d : Vec2{-d.x, d.y});
}

void TitanPC::AttackWithJoystick() {
    const Vec2 d = MoveDirection();
    // The first frame with the stick out of rest only starts the weapon; the hand follows the
    // stick from the next frame on. Firing uses the move stick, so the titan shoots while it
    // moves.
    if (!fireInLastFrame) {
        if (!AtRest(d)) {
            fireInLastFrame = true;
            StartAttack();
        }
        return;
    }
    if (!AtRest(d)) {
        RotateHand();
    } else {
        fireInLastFrame = false;
        StopAttack();
    }
}

void TitanPC::RotateHand() { MoveHandToward(handMove, handMoveFromCenter, MoveDirection()); }

void TitanPC::StartAttack() { fireBulletCorou = StartWeaponRoutine(FireBulletAuto()); }

void TitanPC::StopAttack() { StopWeaponRoutine(fireBulletCorou); }

Routine TitanPC::FireBulletAuto() {
    // The delay comes before the first shot, so a push of the stick shorter than kFirstShot fires
    // nothing.
    co_await Wait(kFirstShot);
    while (true) {
        Play(audioEnum::TitanPCShoot);
        if (swordsGroupScript) swordsGroupScript->ShootSword();
        co_await Wait(kShotEvery);
    }
}

void TitanPC::GoAway() { TitanFlyBase::GoAway(); }

void TitanPC::OnDestroy() { TitanFlyBase::OnDestroy(); }

// ================= blade monitor =================

void TiviManSlashAttack::Awake() {
    if (hitLayer == -1) hitLayer = TagAndLayer::GetBombCanApplyLayers();
    // A negative lifetime means it has not been set, and it is then measured from the particles
    // under "SlashEffect". DespawnAuto uses it to keep the slash until its effect has played out.
    if (maxLifeTimeEffect < 0)
        maxLifeTimeEffect = TolveFunction::GetParticleChildrenFromStartToDead(TolveFunction::FindFirstChildWithName(transform(), "SlashEffect"));
}

void TiviManSlashAttack::StartAttack() {
    // The damage lands at once, kAhead along the node's right axis, so the slash must be turned to
    // its final direction before this is called.
    Damager(XY(transform()->position()) + XY(transform()->right()) * kAhead);
    if (gameObject()->activeInHierarchy()) StartRoutine(DespawnAuto());
}

Routine TiviManSlashAttack::DespawnAuto() {
    // The floor of 0.05 s keeps the slash alive for a moment even when the measured lifetime is
    // zero or negative.
    co_await Wait(std::max(0.05f, maxLifeTimeEffect));
    PoolMgr::Despawn(gameObject());
}

int TiviManSlashAttack::Damager(Vec2 centre) {
    const Vec3 own = transform()->position();
    int n = 0;
    for (Handle<ObjBase>& o : Targets(Physics2D::OverlapCircleAll(centre, damagerRadius, hitLayer), kMaxColliders,
                                      [](Collider2D*) { return true; })) {
        if (!o) continue;
        const Vec3 p = o->transform()->position();
        // Damage is dealt only when GetRandom(30) allows it, while the push below goes to each
        // target that is still there. The handle is tested again in between because IDamage may
        // have removed the object.
        if (TolveFunction::GetRandom(30)) o->IDamage(Random::Range(20.0f, 50.0f), XY(p));
        if (!o) continue;
        o->ISetVelocity(UnitFrom({own.x, own.y, 0}, {p.x, p.y, 0}) * force * Random::Range(0.85f, 1.15f));
        ++n;
    }
    return n;
}

void TiviManSlashAttack::OnDisable() { StopAllRoutines(); }

void TiviManBlade::Awake() {
    if (damagerLayer == -1) damagerLayer = TagAndLayer::GetBombCanApplyLayers();
    if (Transform* s = TolveFunction::FindFirstChildWithName(transform(), "slideEffect"))
        slideEffect = s->gameObject()->GetComponentInChildren<ParticleSystem>(true);
    applyForceToBuildingPos = TolveFunction::FindFirstChildWithName(transform(), "applyForceToBuildingPos");
    if (!applyForceToBuildingPos) applyForceToBuildingPos = transform();
}

void TiviManBlade::Update() {
    if (!swinging) return;
    // Looks for something to cut in each frame of the swing and stops at the first cut made.
    // TryCut's time gap limits how often that can happen, however many blocks the blade is
    // touching.
    for (Collider2D* c : Physics2D::OverlapCircleAll(XY(applyForceToBuildingPos->position()), 1.5f, damagerLayer,
                                                     QueryTriggerInteraction::Ignore)) {
        if (c && !TitanShots::IsTitanPart(c->gameObject()) && TryCut(c)) return;
    }
}

bool TiviManBlade::TryCut(Collider2D* met) {
    if (!swinging || Time::time() - lastTimeCollision < kCutGap) return false;
    lastTimeCollision = Time::time();
    DamagerInTarget(met);
    return true;
}

void TiviManBlade::DamagerInTarget(Collider2D* met) {
    ++cuts_;
    const Vec3 c = applyForceToBuildingPos->position();
    // One cut reaches everything within kRadius of the blade point, not just the collider that set
    // it off. That collider is used only to place the slide effect.
    contactCl2 = Physics2D::OverlapCircleAll(XY(c), kRadius, damagerLayer);
    for (Handle<ObjBase>& o : Targets(contactCl2, 1 << 30, [](Collider2D*) { return true; })) {
        if (!o) continue;
        const Vec3 p = o->transform()->position();
        o->IDamage(Random::Range(20.0f, 60.0f), XY(p));
        // A target that was removed or killed by the damage gets no push.
        if (!o || o->isDead()) continue;
        o->ISetVelocity(UnitFrom(c, p) * static_cast<float>(Random::Range(50, 150)));
    }
    if (slideEffect && met) {
        slideEffect->transform()->setPosition(met->transform()->position());
        slideEffect->Play();
    }
    Play(audioEnum::LaserSword);
}

void TiviMan::InitComponents() {
    TitanFlyBase::InitComponents();
    hand2 = TolveFunction::FindFirstChildWithName(transform(), "hand2");
    handMove = TolveFunction::FindFirstChildWithName(transform(), "handMove");
    Up_Arm2 = TolveFunction::FindFirstChildWithName(transform(), "Up_Arm2");
    handAttackAxis = TolveFunction::FindFirstChildWithName(transform(), "handAttackAxis");
    glowMornitor = TolveFunction::FindFirstChildWithName(transform(), "glow");
    if (!hand2 || !handMove || !Up_Arm2 || !handAttackAxis || !glowMornitor)
        Log::Warning("TiviMan: a child of the template is missing; the blade stays still");
    if (handAttackAxis) blade = handAttackAxis->gameObject()->GetComponentInChildren<TiviManBlade>(true);
}

void TiviMan::StartMove() {
    TitanFlyBase::StartMove();
    Play(audioEnum::TvmanAction);
}

void TiviMan::AttackWithJoystick() {
    // The stick first aims and then strikes. Moving it from rest to (1, 0) moves the hand; the
    // next frame with the same value counts as held still and starts the swing. From then on a
    // change to (0, 1) no longer moves the hand, and the swing runs until the stick is back at
    // rest.
    const Vec2 d = MoveDirection();
    if (AtRest(d)) {
        if (isBladeAttacking) {
            isBladeAttacking = false;
            StopAttack();
        }
        attackStateInLastFrame = false;
        attackJoyStickLastFrame = d;
        return;
    }
    if (InDeadSquare(d)) return;
    const bool unchanged = (d - attackJoyStickLastFrame).sqrMagnitude() < kRestSquared;
    if (!isBladeAttacking && !unchanged) MoveHandToward(handMove, Up_Arm2, d);
    if (!attackStateInLastFrame && unchanged) {
        attackStateInLastFrame = true;
        isBladeAttacking = true;
        StartAttack();
        Play(audioEnum::TvmanAction);
    }
    attackJoyStickLastFrame = d;
}

void TiviMan::StartAttack() {
    // The blade cuts during its own swing loop (the loop is driven by the move stick).
    if (blade) blade->swinging = true;
    BladeAttack();
}

void TiviMan::BladeAttack() {
    if (!handAttackAxis || !handMove) return;
    DOLocalMove(handMove, {2.36f, 0.44f, 0}, 0.35f).SetDelay(0.2f).SetEase(Ease::InSine);
    const float z = handAttackAxis->localEulerAngles().z;
    // The target is a full turn below the present angle, for example from 30 to -330.
    // FastBeyond360 makes the tween travel all 360 degrees, where a shortest path would not move
    // at all.
    DOLocalRotate(handAttackAxis, {0, 0, z - 360}, 0.35f, RotateMode::FastBeyond360)
        .SetDelay(0.2f)
        .SetEase(Ease::InCirc)
        .OnComplete([this] {
            // Each finished turn queues the next one and throws a slash, so a round takes 0.2 s of
            // delay plus 0.35 s of turning, 0.55 s in all.
            BladeAttack();
            CreateSlash();
        });
}

void TiviMan::StopAttack() {
    if (hand2) Tweens::Kill(hand2);
    // Killing this turn is what ends the loop, because the next round is queued only from its
    // completion.
    if (handAttackAxis) Tweens::Kill(handAttackAxis);
    if (blade) blade->swinging = false;
}

void TiviMan::CreateSlash() {
    if (!glowMornitor) return;
    const Vec2 at = XY(glowMornitor->position()) + Vec2{5.0f * static_cast<float>(direction()), 0};
    GameObject* s = Spawn(PrefabsSkillName::TiviManSlashAttack, at);
    if (!s) return;
    TitanShots::Fired(s);
    ++slashes_;
    // Turned by half a circle, the slash's right axis points left. This has to come before
    // StartAttack, which places the damage along that axis.
    if (direction() < 0) s->transform().setRotation(Quat::Euler(0, 0, 180));
    if (TiviManSlashAttack* a = s->GetComponent<TiviManSlashAttack>()) a->StartAttack();
    Play(audioEnum::TvmanSlash);
}

void TiviMan::TitanVoice() { Play(audioEnum::TiviManVoice); }

// ================= screen light =================

void TiviWomenScreenLight::OnEnable() { StartRoutine(DamagerAuto()); }

void TiviWomenScreenLight::OnDisable() { StopAllRoutines(); }

Routine TiviWomenScreenLight::DamagerAuto() {
    while (true) {
        // The wait comes first, so a light that is switched off again within 0.8 s does not
        // strike. The random length is drawn anew for each strike.
        co_await Wait(Random::Range(0.8f, 1.2f));
        Strike();
    }
}

bool TiviWomenScreenLight::InCone(Vec2 p) const {
    // The cone opens along the node's +x as drawn: a mirrored titan shows it mirrored about
    // the vertical.
    const Vec2 apex = XY(transform()->position());
    Vec2 axis = XY(transform()->right());
    if (transform()->lossyScale().x < 0) axis.x = -axis.x;
    const Vec2 d = p - apex;
    // Splits the offset into the distance along the axis and the distance to its side. The allowed
    // width grows evenly from the apex: halfway along the cone it is half of kConeHalfWidth, plus
    // a fixed margin of 0.5.
    const float along = Vec2::Dot(d, axis);
    if (along < 0 || along > kConeLength) return false;
    const float across = std::abs(d.x * axis.y - d.y * axis.x);
    return across <= kConeHalfWidth * (along / kConeLength) + 0.5f;
}

int TiviWomenScreenLight::Strike() {
    const Vec2 apex = XY(transform()->position());
    Vec2 axis = XY(transform()->right());
    if (transform()->lossyScale().x < 0) axis.x = -axis.x;
    const Vec2 mid = apex + axis * (kConeLength * 0.5f);
    // The smallest circle around the cone's middle that reaches the apex and both far corners.
    // With a length of 6 and a half width of 4 it is sqrt(9 + 16) = 5. InCone then removes what
    // lies in the circle but outside the cone, judged by the collider's node position and not its
    // outline.
    const float r = std::sqrt(kConeLength * kConeLength * 0.25f + kConeHalfWidth * kConeHalfWidth);
    std::vector<Collider2D*> in;
    for (Collider2D* c : Physics2D::OverlapCircleAll(mid, r, TagAndLayer::GetBombCanApplyLayers(), QueryTriggerInteraction::Ignore)) {
        if (c && !c->isTrigger() && InCone(XY(c->transform()->position()))) in.push_back(c);
        if (static_cast<int>(in.size()) >= kMaxHits) break;
    }
    int n = 0;
    for (Handle<ObjBase>& o : Targets(in, kMaxHits, [](Collider2D*) { return true; })) {
        if (!o) continue;
        o->IBurnBlackSprite(3);
        // Each of these calls may remove the object, so the handle is tested before every further
        // one.
        if (o) o->IDamage(static_cast<float>(Random::Range(20, 30)), XY(o->transform()->position()));
        if (o) o->BreakThisFixedJoint();
        Vec2 dir = Random::insideUnitCircle();
        dir = dir.sqrMagnitude() > 0 ? dir.normalized() : Vec2{};
        if (o) o->ISetVelocity(dir * Random::Range(3.5f, 7.5f));
        ++n;
    }
    // Counts strikes that reached at least one object, not the objects reached.
    strikes_ += n > 0 ? 1 : 0;
    return n;
}

void TiviWomen::InitComponents() {
    TitanBase::InitComponents();
    handMove = TolveFunction::FindFirstChildWithName(transform(), "handMove");
    Up_Arm2 = TolveFunction::FindFirstChildWithName(transform(), "Up_Arm2");
    screenLight.clear();
    for (Transform* t : TolveFunction::FindAllChildrenWithName(transform(), "screenLight")) {
        if (SpriteRenderer* sr = t->gameObject()->GetComponent<SpriteRenderer>()) screenLight.push_back(sr);
        t->gameObject()->SetActive(false);
    }
    screenAxis = TolveFunction::FindAllChildrenWithName(transform(), "screenAxis");
}

float TiviWomen::ScreenAngle(Vec2 stick, bool facingLeft) {
    float a = std::atan2(stick.y, stick.x) * kRad2Deg;
    // Facing right, a stick at 70 degrees is held to 40. Facing left, the same 40 degree limit is
    // applied around 180: a stick at 100 degrees is moved to 140 and returned as 40, and one at
    // -170 passes unchanged and is returned as 350, the same as -10.
    if (!facingLeft) return std::clamp(a, -40.0f, 40.0f);
    if (a > -140 && a < 0) a = -140;
    else if (a > 0 && a < 140) a = 140;
    // The screens hang in the mirrored titan, which shows an angle mirrored about the vertical:
    // 180 - a shows the stick's own angle (a half turn, a + 180, would show it upside down).
    return 180 - a;
}

void TiviWomen::AttackWithJoystick() {
    const Vec2 d = AttackDirection();
    if (AtRest(d)) {
        if (isAttack) {
            isAttack = false;
            StopAttack();
        }
        attackJoyStickLastFrame = d;
        return;
    }
    if (InDeadSquare(d)) return;
    // The arm and the screens move only in frames where the stick has changed. Coming from rest
    // counts as a change, so that same test also starts the attack.
    if ((d - attackJoyStickLastFrame).sqrMagnitude() >= kRestSquared) {
        MoveHandToward(handMove, Up_Arm2, d);
        if (!isAttack) {
            isAttack = true;
            StartAttack();
        }
        RotateAllScreenAxis(d);
    }
    attackJoyStickLastFrame = d;
}

void TiviWomen::RotateAllScreenAxis(Vec2 stick) {
    if (screenAxis.empty()) return;
    const float a = ScreenAngle(stick, transform()->localScale().x < 0);
    titan_aim::TurnToward(screenAxis[0], a, Time::deltaTime() * headMoveSpeed);
    // Only the first screen is turned step by step. The others copy its world rotation, so they
    // all stay in line.
    for (size_t i = 1; i < screenAxis.size(); ++i) screenAxis[i]->setRotation(screenAxis[0]->rotation());
}

void TiviWomen::StartAttack() {
    // Stops a colour routine that may still be running, so that two never write the same sprites.
    StopWeaponRoutine(colorCorou_);
    colorCorou_ = StartWeaponRoutine(ChangeColorOverTime());
    for (SpriteRenderer* sr : screenLight) sr->gameObject()->SetActive(true);
}

void TiviWomen::StopAttack() {
    StopWeaponRoutine(colorCorou_);
    for (SpriteRenderer* sr : screenLight) sr->gameObject()->SetActive(false);
}

void TiviWomen::OnDisable() { StopWeaponRoutine(colorCorou_); }

Routine TiviWomen::ChangeColorOverTime() {
    while (true) {
        const float t = Time::time() * colorChangeSpeed;
        // Only the fraction of t is used, so the colours repeat without end. With t = 2.25 the hue
        // is 0.25, which gives {0.5, 1, 0}.
        const Color c = Hue(t - std::floor(t));
        for (SpriteRenderer* sr : screenLight) sr->setColor({c.r, c.g, c.b, 0.55f});
        co_await NextFrame();
    }
}

void TiviWomen::TitanVoice() { Play(audioEnum::TiviWomenVoice); }

// ================= laser-ball toilet =================

void ToiletEmperorBullet::InitComponents() {
    BulletBase::InitComponents();
    if (Transform* t = TolveFunction::FindFirstChildWithName(transform(), "trail"))
        trail = t->gameObject()->GetComponent<ParticleSystem>();
    if (laserHitLayer == -1) laserHitLayer = TagAndLayer::GetBombCanApplyLayers();
}

void ToiletEmperorBullet::InitData() { speed = DataBullet::toiletEmperorBulletSpeed; }

void ToiletEmperorBullet::SetStart(Vec2 spawnPos, Vec2 direction, float) {
    BulletBase::SetStart(spawnPos, direction, 1);
    if (trail) {
        // Particles from the ball's earlier flight are removed before the trail plays again.
        trail->Clear();
        trail->Play();
    }
    // Read back from the transform, so this has to follow the base SetStart. Both points start
    // equal, which keeps the first damage ray from reaching back to an earlier flight.
    startPos = posInLastFrame = XY(transform()->position());
    activeTime = Time::time();
    blasts_ = 0;
}

Vec2 ToiletEmperorBullet::Wander(Vec2 v) const {
    const Vec2 here = rb2 ? rb2->position() : XY(transform()->position());
    if ((here - startPos).magnitude() < maxDistance) {
        Vec2 r = Random::insideUnitCircle();
        r = r.sqrMagnitude() > 0 ? r.normalized() : Vec2{1, 0};
        r = r * Random::Range(kKickMin, kKickMax);
        const Vec2 u = v.sqrMagnitude() > 0 ? v.normalized() : Vec2{};
        // During the first 0.1 s a kick against the flight is reversed, so the ball always leaves
        // the muzzle. With v = (10, 0) and r = (-3, 2) the result is (13, -2); after 0.1 s the
        // same kick gives (7, 2).
        return (Vec2::Dot(r, u) > 0 || Time::time() - activeTime > 0.1f) ? v + r : v - r;
    }
    // Past maxDistance the random kicks stop and the ball heads straight back to its start point
    // at full speed, so it keeps roaming around the place it was fired from.
    return (startPos - here).normalized() * DataBullet::toiletEmperorBulletSpeed;
}

void ToiletEmperorBullet::Update() {
    BulletBase::Update();
    // The base Update can leave the ball inactive, and then it must not be steered or deal damage
    // any more.
    if (!gameObject()->activeInHierarchy() || !rb2) return;
    rb2->setVelocity(Wander(rb2->velocity()));
    DamagerByRaycast();
    // Must come after the damage ray, which runs from the old position to the new one.
    posInLastFrame = XY(transform()->position());
}

bool ToiletEmperorBullet::DamagerByRaycast() {
    const Vec2 now = XY(transform()->position());
    const Vec2 d = now - posInLastFrame;
    const float len = d.magnitude();
    if (len < 1e-5f) return false;
    const RaycastHit2D hit = Physics2D::Raycast(posInLastFrame, d / len, len, laserHitLayer);
    if (!hit.collider || TitanShots::IsTitanPart(hit.collider->gameObject())) return false;
    // A hit sets off a blast but does not put the ball away here, so one ball can blast several
    // times in a flight.
    ExplodeAround(hit.point);
    ExplodeEffect(hit.point);
    return true;
}

int ToiletEmperorBullet::ExplodeAround(Vec2 p) {
    ++blasts_;
    const Vec3 own = transform()->position();
    int n = 0;
    for (Handle<ObjBase>& o : Targets(Physics2D::OverlapCircleAll(p, kBlastRadius, laserHitLayer), kBlastMax,
                                      [](Collider2D*) { return true; })) {
        if (!o) continue;
        // The push points away from the ball's own position, not from the hit point p that the
        // search circle is centred on.
        o->IAddVelocityForce(UnitFrom(own, o->transform()->position()) * kBlastForce);
        ++n;
    }
    return n;
}

void ToiletEmperorBullet::ExplodeEffect(Vec2 p) { Effect(PrefabsEffectName::ToiletEmperorBulletExplode, p); }

void ToiletEmperorBullet::ITeleport(Vec2 exitPoint) {
    const Vec2 to = exitPoint + XY(transform()->up()) * 10;
    transform()->setPosition({to.x, to.y, 0});
    if (rb2) rb2->setPosition(to);
    // Without this the next damage ray would span the whole jump and set off a blast at whatever
    // lies between the two places.
    posInLastFrame = to;
}

void ToiletEmperorBullet::OnDisable() {
    BulletBase::OnDisable();
    StopAllRoutines();
}

void ToiletEmperor::InitComponents() {
    TitanFlyBase::InitComponents();
    headAxis = TolveFunction::FindFirstChildWithName(transform(), "headAxis");
    laserSpawn = TolveFunction::FindFirstChildWithName(transform(), "laserSpawn");
    if (Transform* e = TolveFunction::FindFirstChildWithName(transform(), "laserSpawnEffect"))
        laserSpawnEffect = e->gameObject()->GetComponent<ParticleSystem>();
}

void ToiletEmperor::AttackWithJoystick() {
    const Vec2 d = MoveDirection();
    if (AtRest(d)) {
        if (isAttack) {
            isAttack = false;
            StopAttack();
        }
        attackJoyStickLastFrame = d;
        return;
    }
    // Water is tested only after the rest case above, so letting go of the stick still stops the
    // weapon while the titan is wet.
    if (InDeadSquare(d) || isHitByWater()) return;
    if ((d - attackJoyStickLastFrame).sqrMagnitude() >= kRestSquared) {
        RotateHeadFollowJoystick(d);
        if (!isAttack) {
            isAttack = true;
            StartAttack();
        }
    }
    attackJoyStickLastFrame = d;
}

void ToiletEmperor::RotateHeadFollowJoystick(Vec2 stick) {
    if (!headAxis) return;
    titan_aim::TurnToward(headAxis, titan_aim::HeadAxisAngle(stick, transform()->localScale().x < 0),
                          Time::deltaTime() * headMoveSpeed);
}

void ToiletEmperor::StartAttack() {
    if (laserSpawnEffect) laserSpawnEffect->Play();
    StartWeaponRoutine(ShootLaserAuto());
}

Routine ToiletEmperor::ShootLaserAuto() {
    // The first ball leaves one full interval after the attack starts, while the spawn effect is
    // already playing.
    co_await Wait(kShotEvery);
    while (true) {
        SpawnLaserBullet();
        Play(audioEnum::ToiletEmperorShoot);
        co_await Wait(kShotEvery);
    }
}

// Only the weapon's routines stop: walking, the hover and the voice keep going.
void ToiletEmperor::StopAttack() {
    StopWeaponRoutines();
    if (laserSpawnEffect) laserSpawnEffect->Stop();
}

void ToiletEmperor::SpawnLaserBullet() {
    if (!laserSpawn) return;
    // The ball is taken at the origin and SetStart then gives it its real place and direction.
    GameObject* b = Spawn(PrefabsSkillName::ToiletEmperorBullet, {});
    if (!b) return;
    TitanShots::Fired(b);
    ++shots_;
    Vec2 dir = XY(laserSpawn->right());
    // Facing left the whole direction is reversed, (0.8, 0.6) to (-0.8, -0.6), unlike the sword
    // blades, where only x changes sign.
    if (transform()->localScale().x <= 0) dir = -dir;
    if (ToiletEmperorBullet* ball = b->GetComponent<ToiletEmperorBullet>()) ball->SetStart(XY(laserSpawn->position()), dir, 1);
}

void ToiletEmperor::HitByWater() {
    // The effect is hidden only on the first touch, so the state is tested before the base call
    // handles the water.
    if (!isHitByWater() && laserSpawnEffect) laserSpawnEffect->gameObject()->SetActive(false);
    TitanFlyBase::HitByWater();
}

void ToiletEmperor::TitanVoice() {
    ++voices_;
    Play(audioEnum::ToiletEmperorVoice);
}

// ================= staff monkey =================

void IronStaff::Awake() {
    if (damagerLayer == -1) damagerLayer = TagAndLayer::GetCameraManHammerDamagerLayer();
    damagerPos = TolveFunction::FindFirstChildWithName(transform(), "damagerPos");
    if (!damagerPos) damagerPos = transform();
    rb2 = gameObject()->GetComponent<Rigidbody2D>();
    if (Transform* t = TolveFunction::FindFirstChildWithName(transform(), "ironStaffTrail")) {
        ironStaffTrail = t->gameObject();
        t->gameObject()->SetActive(false);
    }
}

void IronStaff::StartRotate() {
    isRotate = true;
    if (ironStaffTrail) ironStaffTrail->SetActive(true);
}

void IronStaff::StopRotate() {
    isRotate = false;
    if (ironStaffTrail) ironStaffTrail->SetActive(false);
}

void IronStaff::FixedUpdate() {
    if (!rb2) return;
    // The staff is its own kinematic body riding in the hand: its spin pushes blocks, never
    // the arm that holds it.
    if (holder) rb2->MovePosition(XY(holder->position()));
    if (isRotate) {
        rb2->setAngularVelocity(rotateForce);
    } else {
        rb2->setAngularVelocity(0);
        // At rest the staff lies at a right angle to the hand: a hand at 30 degrees holds it at
        // 120. While it spins, only its position follows the hand.
        if (holder) rb2->MoveRotation(holder->eulerAngles().z + 90);
    }
}

void IronStaff::OnTriggerEnter2D(Collider2D* other) {
    if (!other || other->gameObject()->CompareTag(TagAndLayer::titanTag) || !isRotate) return;
    ++hitSounds_;
    Play(audioEnum::WukongStaffHit);
    // Each touch during a spin plays the sound, but strikes are at least kStrikeGap apart.
    // DamagerInTarget sets that clock itself.
    if (Time::time() - lastTimeDamagerTarget < kStrikeGap) return;
    DamagerInTarget();
    if (other && other->gameObject()->GetComponent<ObjBase>()) HitEffect(XY(other->transform()->position()));
}

int IronStaff::DamagerInTarget() {
    lastTimeDamagerTarget = Time::time();
    ++strikes_;
    const Vec3 own = transform()->position();
    // The strike covers a circle around damagerPos, so it reaches more than the object touched.
    // Objects with a TitanPartBase are left out, and those killed by the damage are neither pushed
    // nor counted.
    contactCl2 = Physics2D::OverlapCircleAll(XY(damagerPos->position()), kRadius, damagerLayer);
    int n = 0;
    for (Handle<ObjBase>& o : Targets(contactCl2, 1 << 30, [](Collider2D* c) {
             return !c->gameObject()->GetComponent<TitanPartBase>();
         })) {
        if (!o) continue;
        o->IDamage(Random::Range(70.0f, 150.0f), XY(o->transform()->position()));
        if (!o || o->isDead()) continue;
        o->ISetVelocity(UnitFrom(own, o->transform()->position()) * hitForce * Random::Range(0.8f, 1.2f));
        ++n;
    }
    return n;
}

void IronStaff::HitEffect(Vec2 p) { Effect(PrefabsEffectName::WukongStaffHit, p); }

void SomersaultCloud::SetTarget(Transform* to, std::function<void()> done) {
    target = to ? to->gameObject() : nullptr;
    // Tells a cloud that has not been given a target, which just waits, from one whose target has
    // disappeared, which Update returns to the pool.
    hadTarget = to != nullptr;
    moveCompleteAction = std::move(done);
}

void SomersaultCloud::Update() {
    if (!hadTarget) return;
    GameObject* t = target.get();
    // The titan it flew to is gone (destroyed mid-approach): nothing left to reach.
    if (!t || t->isDestroyPending()) {
        PoolMgr::Despawn(gameObject());
        return;
    }
    const Vec3 to = t->transform().position();
    transform()->setPosition(Vec3::Lerp(transform()->position(), to, std::clamp(Time::deltaTime() * kRate, 0.0f, 1.0f)));
    // Each step closes only a share of the gap, so the cloud may never arrive exactly; within 1
    // unit counts as reached.
    if ((XY(transform()->position()) - XY(to)).magnitude() < 1) {
        // The action is moved out and cleared before it is called, so it can run only once, even
        // if it changes this cloud.
        auto done = std::move(moveCompleteAction);
        moveCompleteAction = nullptr;
        if (done) done();
        PoolMgr::Despawn(gameObject());
    }
}

void SomersaultCloud::OnDisable() {
    target = nullptr;
    hadTarget = false;
    moveCompleteAction = nullptr;
}

void Wukong::InitComponents() {
    TitanFlyBase::InitComponents();
    handMove = TolveFunction::FindFirstChildWithName(transform(), "handMove");
    handMoveFromCenter = TolveFunction::FindFirstChildWithName(transform(), "Up_Arm2");
    if (Transform* s = TolveFunction::FindFirstChildWithName(transform(), "ironStaff")) {
        ironStaff = s->gameObject()->GetComponent<IronStaff>();
        // A holder that is already set is kept; otherwise the staff rides on the node named
        // "hand".
        if (ironStaff && !ironStaff->holder) ironStaff->holder = TolveFunction::FindFirstChildWithName(transform(), "hand");
    }
    somersaultCloud = TolveFunction::FindFirstChildWithName(transform(), "SomersaultCloud");
    if (somersaultCloud) somersaultCloud->gameObject()->SetActive(false);
    beardDirection1 = TolveFunction::FindFirstChildWithName(transform(), "beardDirection1");
    beardDirection2 = TolveFunction::FindFirstChildWithName(transform(), "beardDirection2");
}

void Wukong::AttackWithJoystick() {
    const Vec2 d = AttackDirection();
    if (AtRest(d)) {
        if (fireInLastFrame) {
            fireInLastFrame = false;
            if (ironStaff) ironStaff->StopRotate();
        }
        return;
    }
    // Within the dead square nothing changes: a spinning staff keeps spinning and a still one does
    // not start.
    if (InDeadSquare(d)) return;
    MoveHandToward(handMove, handMoveFromCenter, d);
    if (!fireInLastFrame) {
        fireInLastFrame = true;
        if (ironStaff) ironStaff->StartRotate();
    }
}

void Wukong::StopAttack() {
    fireInLastFrame = false;
    if (ironStaff) ironStaff->StopRotate();
}

void Wukong::Flip() {
    TitanFlyBase::Flip();
    for (Transform* b : {beardDirection1, beardDirection2}) {
        if (!b) continue;
        const Vec3 p = b->localPosition();
        // Mirrors the beard nodes with the titan, for example from x = 1.5 to -1.5, so turning
        // twice restores them.
        b->setLocalPosition({-p.x, p.y, 0});
    }
}

void Wukong::TitanVoice() { Play(audioEnum::WukongVoice); }

// No water part is installed, so this is never reached by water; a call still only counts as
// a touch-down, never a short circuit.
void Wukong::HitByWater() {}

void Wukong::StartFly() {
    TitanFlyBase::StartFly();
    CallSomersaultCloud();
}

void Wukong::CallSomersaultCloud() {
    // A cloud still on its way from an earlier take-off is put away first, so the titan has at
    // most one approaching.
    if (cloudCreate) PoolMgr::Despawn(cloudCreate->gameObject());
    cloudCreate = nullptr;
    if (!somersaultCloud) return;
    CameraShake* cam = CameraShake::instance();
    // The cloud comes in from behind: from the left edge of the view when the titan faces right,
    // and from the right edge otherwise. Without a camera it starts at the titan's own x.
    const float x = cam ? (transform()->localScale().x > 0 ? cam->GetCameraLeftEdgePos().x : cam->GetCameraRightEdgePos().x)
                        : transform()->position().x;
    GameObject* c = Spawn(PrefabsSkillName::SomersaultCloud, {x, somersaultCloud->position().y});
    if (!c) return;
    cloudCreate = c->GetComponent<SomersaultCloud>();
    if (!cloudCreate) return;
    // The action holds a handle to the titan's hidden cloud node, because that node may be gone by
    // the time the flying cloud arrives. On arrival the node is shown in place of the pooled
    // cloud.
    Handle<GameObject> node(somersaultCloud->gameObject());
    cloudCreate->SetTarget(somersaultCloud, [node] {
        if (node) node->SetActive(true);
    });
}

void Wukong::StopFly() {
    TitanFlyBase::StopFly();
    // Putting the cloud away also clears its arrival action in OnDisable, so it cannot show the
    // titan's cloud node after the landing.
    if (cloudCreate) PoolMgr::Despawn(cloudCreate->gameObject());
    cloudCreate = nullptr;
    if (somersaultCloud) somersaultCloud->gameObject()->SetActive(false);
}

void Wukong::OnDestroy() {
    // The approaching cloud belongs to the pool and not to the titan, so it has to be handed back
    // here.
    if (cloudCreate) PoolMgr::Despawn(cloudCreate->gameObject());
    cloudCreate = nullptr;
    TitanFlyBase::OnDestroy();
}
