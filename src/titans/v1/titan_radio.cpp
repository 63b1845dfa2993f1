/*
 * Runs a weapon tower in two layers. The titan turns the move stick into a clamped tower angle
 * and, when a push begins or ends, starts or stops a routine that keeps calling Shooting() on the
 * tower. The tower has its own routine for the bullets, and once shown its laser is cast each
 * frame to find laserHitPos, which the aim marker and the search for extra targets then use. Tower
 * and marker are both detached into world space, so this code has to move and destroy them itself.
 */
#include "titans/v1/titan_radio.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/physics2d.hpp"
#include "frame/audio.hpp"
#include "frame/pool_mgr.hpp"
#include "frame/tag_and_layer.hpp"
#include "frame/tolve_function.hpp"
#include "titans/titan_shots.hpp"
#include "titans/v1/titan_radio_bullet.hpp"

using namespace eng;

namespace {
constexpr float kRadToDeg = 57.2957795f;

Transform* Find(Transform* root, const char* name) { return TolveFunction::FindFirstChildWithName(root, name); }
}  // namespace

// ---------------- the tower ----------------

void TitanRadioTower::Awake() {
    if (Transform* l = Find(transform(), "Laser")) Laser = l->gameObject()->GetComponent<LineRenderer>();
    if (LineRenderer* l = Laser.get()) {
        l->setPositionCount(2);
        l->SetPosition(0, {});
        l->SetPosition(1, {});
        l->gameObject()->SetActive(false);
    }
    laserHitLayer = TagAndLayer::GetLaserHitLayer();
    if (Transform* aim = Find(transform(), "TitanRadioAim")) {
        TitanRadioAim = aim;
        if (Transform* c = Find(aim, "TitanRadioAimChild")) TitanRadioAimChild = c->gameObject()->GetComponent<SpriteRenderer>();
        // The marker stays where the laser hits, whatever the tower does.
        aim->SetParent(nullptr, true);
        aim->gameObject()->SetActive(false);
    }
    if (Transform* p = Find(transform(), "power")) power = p->gameObject()->GetComponent<ParticleSystem>();
}

// Awake() detached the marker, so it would outlive the tower if it were not destroyed here.
void TitanRadioTower::OnDestroy() {
    if (Transform* aim = TitanRadioAim.get()) Destroy(aim->gameObject());
}

Vec2 TitanRadioTower::LaserOrigin() const {
    const LineRenderer* l = Laser.get();
    const Vec3 p = l ? l->transform()->position() : transform()->position();
    return {p.x, p.y};
}

Vec2 TitanRadioTower::LaserDirection() const {
    const LineRenderer* l = Laser.get();
    const Vec3 r = l ? l->transform()->right() : transform()->right();
    return Vec2{r.x, r.y}.normalized();
}

// The cast comes first: the two calls after it work from the laserHitPos it refreshes.
void TitanRadioTower::Update() {
    LaserRaycast();
    UpdateAimPos();
    AimInTarget();
}

void TitanRadioTower::LaserRaycast() {
    LineRenderer* l = Laser.get();
    if (!showLaser || !l) return;
    const Vec2 o = LaserOrigin(), d = LaserDirection();
    l->SetPosition(0, {o.x, o.y, 0});
    // The titan's own plates are on a layer the laser sees: the first hit that is not a titan.
    for (const RaycastHit2D& h : Physics2D::RaycastAll(o, d, kLaserLength, laserHitLayer)) {
        if (!h.collider || TitanShots::IsTitanPart(h.collider->gameObject())) continue;
        laserHitPos = h.point;
        l->SetPosition(1, {h.point.x, h.point.y, 0});
        return;
    }
    // Nothing but titan parts on the ray: the line is drawn at full length and laserHitPos keeps
    // the last hit.
    const Vec2 end = o + d * kLaserLength;
    l->SetPosition(1, {end.x, end.y, 0});
}

void TitanRadioTower::UpdateAimPos() {
    Transform* aim = TitanRadioAim.get();
    if (showLaser && aim && aim->gameObject()->activeSelf()) aim->setPosition({laserHitPos.x, laserHitPos.y, 0});
}

// Restarts the pulse every 2.2 s. A pulse takes about 1.71 s (0.71 turn, 0.25 delay, 0.75 fade
// out), so the marker is hidden again before the next one.
void TitanRadioTower::AimInTarget() {
    if (!showLaser) return;
    const float now = Time::time();
    if (now - lastTimeAim < kAimPulseSeconds) return;
    lastTimeAim = now;
    if (Transform* aim = TitanRadioAim.get()) {
        aim->gameObject()->SetActive(true);
        aim->setPosition({laserHitPos.x, laserHitPos.y, 0});
        // The callback runs later, when the marker may be gone, so it holds a handle and tests it.
        Handle<GameObject> marker(aim->gameObject());
        TitanRadioAim::Pulse(aim, TitanRadioAimChild.get(), [marker] {
            if (marker) marker->SetActive(false);
        });
    }
    if (now - lastTimeStopShoot > kMarkQuietSeconds && !isShooting) CreateFewAimInTarget();
}

// Reached only on a pulse, so the 3 s gap stretches to whole pulses: marks at 0 s, none at 2.2 s,
// marks again at about 4.4 s.
void TitanRadioTower::CreateFewAimInTarget() {
    const float now = Time::time();
    if (now - lastCreateFewAimInTarget < kMarkEverySeconds) return;
    lastCreateFewAimInTarget = now;
    // Centred one radius past the hit, so the circle begins at the hit point and reaches 7.5 units
    // further along the laser.
    const Vec2 centre = laserHitPos + LaserDirection() * kMarkRadius;
    std::vector<Vec2> targets;
    for (Collider2D* c : Physics2D::OverlapCircleAll(centre, kMarkRadius, TagAndLayer::GetBombCanApplyLayers())) {
        if (TitanShots::IsTitanPart(c->gameObject())) continue;
        const Vec3 p = c->transform()->position();
        targets.push_back({p.x, p.y});
        if (static_cast<int>(targets.size()) == kMarksAtOnce) break;
    }
    PoolMgr* pools = PoolMgr::instance();
    if (!pools) return;
    for (Vec2 p : targets)
        if (GameObject* go = pools->SpawnObject(PrefabsSkillName::TitanRadioAim, p))
            if (auto* m = go->GetComponent<class TitanRadioAim>()) m->StartAim();
}

void TitanRadioTower::Shooting() {
    if (!showLaser) {
        showLaser = true;
        if (LineRenderer* l = Laser.get()) l->gameObject()->SetActive(true);
    }
    isShooting = true;
    // One loop at a time: a repeated call keeps the volley's pace instead of adding another.
    if (!loop_.running()) loop_ = StartRoutine(ShootingAuto());
}

// Bullets leave 0.75 s after the start and then every 2.2 s: 0.75, 2.95, 5.15. The loop has no
// exit of its own; StopShotting() ends it from outside.
Routine TitanRadioTower::ShootingAuto() {
    if (ParticleSystem* p = power.get()) {
        p->gameObject()->SetActive(true);
        p->Play();
    }
    co_await Wait(kWindUpSeconds);
    while (true) {
        if (Audio* audio = Audio::instance()) audio->PlaySound(audioEnum::TitanRadioShoot);
        SpawnBullet();
        co_await Wait(kShotSeconds);
    }
}

void TitanRadioTower::SpawnBullet() {
    PoolMgr* pools = PoolMgr::instance();
    if (!pools) return;
    const Vec2 o = LaserOrigin(), d = LaserDirection();
    // A laser along +x gives a = 0 and a turn of 90 degrees, which points the bullet's down axis
    // along +x.
    const float a = std::atan2(d.y, d.x) * kRadToDeg;
    // The bullet flies along its own down axis: turned a quarter past the laser.
    GameObject* go = pools->SpawnObject(PrefabsSkillName::TitanRadioBullet, o, Quat::Euler({0, 0, a + 90}));
    TitanShots::Fired(go);
}

void TitanRadioTower::StopShotting() {
    Log::Debug("stop shotting " + std::to_string(Time::time()));
    isShooting = false;
    lastTimeStopShoot = Time::time();
    StopAllRoutines();
    // With the handle cleared, the next Shooting() finds no running loop and starts a new one,
    // wind-up included.
    loop_.Clear();
    if (ParticleSystem* p = power.get()) {
        p->Stop();
        p->gameObject()->SetActive(false);
    }
}

void TitanRadioTower::Flip() {
    // In world space the tower needs no mirroring: it turns round to face the new way.
    transform()->setRotation(transform()->rotation() * Quat::Euler({0, 0, 180}));
}

// ---------------- the titan ----------------

float TitanRadio::ClampAim(float a, int facing) {
    // Facing right, 100 becomes 40. Facing left, the allowed angles lie within 40 degrees of 180,
    // on both sides of the jump from 180 to -180, hence the two tests: 100 becomes 140, -100
    // becomes -140, and 170 stays.
    if (facing > 0) return std::clamp(a, -kAimClamp, kAimClamp);
    if (a > -180 + kAimClamp && a < 0) return -180 + kAimClamp;
    if (a > 0 && a < 180 - kAimClamp) return 180 - kAimClamp;
    return a;
}

void TitanRadio::InitComponents() {
    TitanFlyBase::InitComponents();
    handMove = Find(transform(), "handMove");
    handMoveFromCenter = Find(transform(), "Up_Arm2");
    towerLaserAxis = Find(transform(), "towerLaserAxis");
    titanRadioTower = towerLaserAxis ? towerLaserAxis->gameObject()->GetComponent<TitanRadioTower>() : nullptr;
    if (Transform* t = towerLaserAxis.get()) {
        // Parent and local position must be read before the detach, which changes both;
        // LateUpdate() rebuilds the tower's place from them.
        towerMount = t->parent();
        towerMountPoint = t->localPosition();
        t->SetParent(nullptr, true);
    }
}

// Carries over the position only: the tower's rotation stays as RotateHand() or Flip() last set
// it.
void TitanRadio::LateUpdate() {
    Transform* t = towerLaserAxis.get();
    Transform* mount = towerMount.get();
    if (!t || !mount) return;
    Vec3 p = mount->TransformPoint(towerMountPoint);
    p.z = 0;
    t->setPosition(p);
}

void TitanRadio::OnDestroy() {
    if (Transform* t = towerLaserAxis.get()) Destroy(t->gameObject());
    TitanFlyBase::OnDestroy();
}

// The stick has three zones. At rest, the attack stops; outside the dead square, the tower turns
// and the attack starts; in between, nothing changes, so a running attack goes on at its last
// angle. fireInLastFrame makes start and stop run once per push, not every frame.
void TitanRadio::AttackWithJoystick() {
    const Vec2 d = MoveDirection();
    if (AtRest(d)) {
        if (fireInLastFrame) {
            fireInLastFrame = false;
            StopAttack();
        }
    } else if (!InDeadSquare(d)) {
        RotateHand(d);
        if (!fireInLastFrame) {
            fireInLastFrame = true;
            StartAttack();
        }
    }
}

void TitanRadio::RotateHand(Vec2 stick) {
    // Only the tower's angle is clamped; the hand is moved by the raw stick.
    const float a = ClampAim(std::atan2(stick.y, stick.x) * kRadToDeg, direction_);
    if (Transform* t = towerLaserAxis.get()) t->setRotation(Quat::Euler({0, 0, a}));
    MoveHandToward(handMove.get(), handMoveFromCenter.get(), stick);
}

void TitanRadio::StartAttack() {
    // Stopping first keeps a second fire routine from running beside the old one.
    StopAttack();
    FireFromTowerCorou = StartWeaponRoutine(FireFromTowerAuto());
}

Routine TitanRadio::FireFromTowerAuto() {
    co_await Wait(kFirstShootingDelay);
    while (true) {
        if (TitanRadioTower* t = titanRadioTower.get()) t->Shooting();
        co_await Wait(attackCountDown);
    }
}

void TitanRadio::StopAttack() {
    StopWeaponRoutine(FireFromTowerCorou);
    if (TitanRadioTower* t = titanRadioTower.get()) t->StopShotting();
}

void TitanRadio::Flip() {
    TitanFlyBase::Flip();
    if (TitanRadioTower* t = titanRadioTower.get()) t->Flip();
}

void TitanRadio::GoAway() {
    // The departure stops the fire (the base stops the attack first), then the tower goes.
    TitanFlyBase::GoAway();
    fireInLastFrame = false;
    if (Transform* t = towerLaserAxis.get()) Destroy(t->gameObject());
    // With the handles empty, LateUpdate() returns early and later StopAttack() or Flip() calls
    // pass the tower by.
    towerLaserAxis.Reset();
    titanRadioTower.Reset();
}
