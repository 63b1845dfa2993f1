/*
 * Drives the attacks of a family of titans from the player's stick, and holds the arm follower and
 * the laser beam that several of them rely on. InitComponents looks parts up by child name, so the
 * prefab's names are part of the contract. AttackWithJoystick then turns the stick into aim;
 * titans with a weapon to switch keep a flag, so that starting and stopping happen once, as the
 * stick leaves rest or returns to it. Between those two moments coroutines do the firing, taking
 * bullets from the shared pool and timing themselves with Wait or NextFrame. Hand-led titans move
 * a marker child, which TitanArmReach chases with physics.
 */
#include "titans/v1/titans_v1a.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/physics2d.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/tween/sprite_tweens.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tweens.hpp"
#include "frame/audio.hpp"
#include "frame/camera_shake.hpp"
#include "frame/pool_mgr.hpp"
#include "frame/tag_and_layer.hpp"
#include "frame/tolve_function.hpp"
#include "titans/titan_shots.hpp"
#include "titans/v1/titan_aim_clamp.hpp"
#include "weapons/bombs/atom_bomb.hpp"

using namespace eng;

namespace {
void Play(audioEnum id, float delay = 0) {
    if (Audio* audio = Audio::instance()) audio->PlaySound(id, delay);
}
void StopSound(audioEnum id) {
    if (Audio* audio = Audio::instance()) audio->StopSound(id);
}
Transform* Find(Transform* root, const char* name) { return TolveFunction::FindFirstChildWithName(root, name); }
// Prefers a component on the named child itself and falls back to that child's descendants. The
// result is null when the name or the component is missing, so callers have to test what they
// stored before using it.
template <class T>
T* FindComp(Transform* root, const char* name) {
    Transform* t = Find(root, name);
    if (!t) return nullptr;
    if (T* c = t->gameObject()->GetComponent<T>()) return c;
    return t->gameObject()->GetComponentInChildren<T>(true);
}
Vec2 XY(Vec3 v) { return {v.x, v.y}; }
// Activates the object before playing, because an effect whose object is switched off could not
// start. StopFx leaves the object active, so a later call here simply plays it again.
void PlayFx(ParticleSystem* ps) {
    if (!ps) return;
    ps->gameObject()->SetActive(true);
    ps->Play(true);
}
void StopFx(ParticleSystem* ps) {
    if (ps) ps->Stop(true);
}
// Compares squared lengths to spare a square root: the limit 1e-10 stands for a distance of
// 0.00001. A stick going from (0.5, 0) to (0.501, 0) gives about 1e-6 and counts as moved, while
// float noise below the limit does not.
bool Moved(Vec2 a, Vec2 b) { return (a - b).sqrMagnitude() >= 1e-10f; }
}  // namespace

// ---------------- the arm's reach ----------------

void TitanArmReach::Start() {
    Transform* root = transform();
    target = Find(root, "handMove");
    Transform* low = Find(root, "Low_Arm2");
    if (low) {
        arm = Handle<Rigidbody2D>(low->gameObject()->GetComponent<Rigidbody2D>());
        hand = Find(low, "hand");
        if (!hand) hand = low;
    }
}

// Steers the lower arm's rigidbody so that the hand closes in on handMove, the marker which the
// titans' stick code moves. It works through velocity rather than position, so the physics engine
// still resolves contacts and joints.
void TitanArmReach::FixedUpdate() {
    Rigidbody2D* rb = arm.get();
    if (!rb || !target || !hand) return;
    // The arm hangs free while the titan is hit by water or has not landed yet. An object without
    // a TitanBase skips this test and reaches all the time.
    if (auto* titan = GetComponent<TitanBase>(); titan && (titan->isHitByWater() || !titan->hasLanded())) return;
    const Vec2 gap = XY(target->position()) - XY(hand->position());
    Vec2 v = gap * kGain;
    // Speed grows with the distance to the target, so the hand slows as it arrives; the cap keeps
    // a far target from flinging the arm.
    if (v.magnitude() > kMaxSpeed) v = v.normalized() * kMaxSpeed;
    // Leaves the body's own fall and swing, adds the reach.
    rb->setVelocity(Vec2::Lerp(rb->velocity(), v, 0.35f));
}

// ---------------- rocket-pod toilet ----------------

void AstroGToiletGun::Awake() {
    spawnPoint = Find(transform(), "spawn");
    if (!spawnPoint) spawnPoint = transform();
    spawn = Handle<ParticleSystem>(spawnPoint->gameObject()->GetComponentInChildren<ParticleSystem>(true));
}

void AstroGToiletGun::StartGun() {
    // Ends a Fire loop that may still be running; a second one beside it would double the rate of
    // fire.
    StopAllRoutines();
    StartRoutine(Fire());
}

// Endless salvo loop that has to be stopped from outside. A delay follows every rocket, the last
// included, so the gap between two salvos is that delay plus 1.8 to 2.0 seconds.
Routine AstroGToiletGun::Fire() {
    co_await Wait(kFirstSalvo);
    while (true) {
        for (int i = 0; i < bulletInARound; ++i) {
            SpawnRocket();
            co_await Wait(delay);
        }
        Play(audioEnum::AstroGToiletOutBullet1);
        Play(audioEnum::AstroGToiletOutBullet2, 0.55f);
        co_await Wait(Random::Range(1.8f, 2.0f));
    }
}

// Sound and muzzle effect come first and play even if the pool yields no rocket. The counter and
// fireTimes are touched only once a rocket component has been found, so the two describe real
// launches.
void AstroGToiletGun::SpawnRocket() {
    Play(audioEnum::RocketArtillery);
    if (spawn) spawn->Play(true);
    PoolMgr* pools = PoolMgr::instance();
    if (!pools) return;
    const Vec3 p = spawnPoint->position();
    const Vec2 at{p.x + Random::Range(-1.0f, 1.0f), p.y + Random::Range(-1.0f, 1.0f)};
    GameObject* go = pools->SpawnObject(PrefabsSkillName::AstroGToiletRocket, at, spawnPoint->rotation(), true);
    auto* rocket = go ? go->GetComponent<AstroGToiletRocket>() : nullptr;
    if (!rocket) return;
    TitanShots::Fired(go);
    // Adds up to 40 degrees of scatter either way on top of the spawn point's rotation, so a salvo
    // fans out instead of flying in one line.
    go->transform().Rotate({0, 0, Random::Range(-40.0f, 40.0f)});
    // The sign of the world x scale tells the rocket which way the launcher is mirrored.
    rocket->SetStart(transform()->lossyScale().x > 0);
    ++fired_;
    fireTimes.push_back(Time::time());
}

void AstroGToilet::InitComponents() {
    TitanBase::InitComponents();
    rocketAxis = Find(transform(), "rocketAxis");
    handMove = Find(transform(), "handMove");
    handMoveFromCenter = Find(transform(), "Up_Arm2");
    rocket1 = Handle<AstroGToiletGun>(FindComp<AstroGToiletGun>(transform(), "rocket1"));
    rocket2 = Handle<AstroGToiletGun>(FindComp<AstroGToiletGun>(transform(), "rocket2"));
    overlapSmoke = Handle<ParticleSystem>(FindComp<ParticleSystem>(transform(), "overlapSmoke"));
    footForceIncrease = 15;
}

void AstroGToilet::FootBeginStartGround() { Play(audioEnum::AstroGToiletSmash); }

void AstroGToilet::StartMove() {
    TitanBase::StartMove();
    // The stamp is renewed at the end of this method on every start, so quick restarts postpone
    // the effect. After starts at 10, 13 and 17 seconds, one at 23 is 6 seconds past the last
    // stamp and plays it again.
    if (Time::time() - lastTimeStopMove > 5) {
        ++engineStarts;
        PlayFx(overlapSmoke.get());
        Play(audioEnum::AstroGToiletEngine);
    }
    lastTimeStopMove = Time::time();
}

// Has three zones: at rest the guns stop, inside the dead square nothing changes, and beyond it
// the pods aim and fire. Because the dead square returns early, a stick drifting through it
// neither starts nor cuts a salvo.
void AstroGToilet::AttackWithJoystick() {
    const Vec2 d = AttackDirection();
    if (AtRest(d)) {
        if (isAttack) {
            isAttack = false;
            StopAttack();
        }
        // Storing the rest position makes the next real push count as movement, which the start of
        // the attack below depends on.
        attackJoyStickLastFrame = d;
        return;
    }
    if (InDeadSquare(d)) return;
    // Aiming happens on frames where the stick changed; holding it still keeps the pods' angle
    // while the guns go on firing.
    if (Moved(d, attackJoyStickLastFrame)) {
        RotateRocket(d);
        if (!isAttack) {
            isAttack = true;
            StartAttack();
        }
    }
    attackJoyStickLastFrame = d;
}

void AstroGToilet::RotateRocket(Vec2 stick) {
    const float a = titan_aim::HeadAxisAngle(stick, titan_aim::FacesLeft(transform()));
    titan_aim::TurnToward(rocketAxis, a, Time::deltaTime() * headMoveSpeed);
}

void AstroGToilet::StartAttack() {
    if (rocket1) rocket1->StartGun();
    if (rocket2) rocket2->StartGun();
}

void AstroGToilet::StopAttack() {
    if (rocket1) rocket1->StopGun();
    if (rocket2) rocket2->StopGun();
}

void AstroGToilet::TitanVoice() { Play(audioEnum::AstroGToiletVoice); }

// ---------------- hammer camera ----------------

void CameraMan::InitComponents() {
    TitanFlyBase::InitComponents();
    handMove = Find(transform(), "handMove");
    handMoveFromCenter = Find(transform(), "Up_Arm2");
}

// There is no weapon to start or stop here: the movement stick drags the hand marker, and letting
// go leaves the marker where it is.
void CameraMan::AttackWithJoystick() {
    const Vec2 d = MoveDirection();
    if (AtRest(d) || InDeadSquare(d)) return;
    MoveHandToward(handMove, handMoveFromCenter, d);
}

void CameraMan::TitanVoice() { Play(audioEnum::CameraManVoice); }

// ---------------- sky-cannon duo ----------------

void DestroyedTitansDuo::InitComponents() {
    TitanFlyBase::InitComponents();
    handMove = Find(transform(), "handMove");
    handMoveFromCenter = Find(transform(), "Up_Arm2");
    FireEffect = Handle<ParticleSystem>(FindComp<ParticleSystem>(transform(), "FireEffect"));
}

// Reads the movement stick, so the titan fires while it is being steered. The flag lets
// StartAttack run once per push; calling it each frame would restart the opening wait and no shot
// would come.
void DestroyedTitansDuo::AttackWithJoystick() {
    const Vec2 d = MoveDirection();
    if (AtRest(d)) {
        if (fireInLastFrame) {
            fireInLastFrame = false;
            StopAttack();
        }
        return;
    }
    if (InDeadSquare(d)) return;
    MoveHandToward(handMove, handMoveFromCenter, d);
    if (!fireInLastFrame) {
        fireInLastFrame = true;
        StartAttack();
    }
}

void DestroyedTitansDuo::StartAttack() {
    // Clears the stored loop before overwriting its handle; otherwise the old loop would run on
    // with nothing left to stop it by.
    StopAttack();
    FireFromTowerCorou = StartWeaponRoutine(FireFromTowerAuto());
}

// Ends the stored firing loop and not the CallBullet routines it has launched, so a shell already
// called can still fall after the stick is released.
void DestroyedTitansDuo::StopAttack() { StopWeaponRoutine(FireFromTowerCorou); }

Routine DestroyedTitansDuo::FireFromTowerAuto() {
    co_await Wait(kFirstShot);
    while (true) {
        ShootingMainCannon();
        co_await Wait(attackCountDown);
    }
}

// Compares x with the left and right edges of the unscaled view, both excluded. Without a camera
// the answer is false, so no shell is called.
bool DestroyedTitansDuo::TargetInView(float x) {
    CameraShake* cam = CameraShake::instance();
    if (!cam) return false;
    return x > cam->GetLeftPosButOriginalSize().x && x < cam->GetRightPosButOriginalSize().x;
}

// Flash, sound and the shots counter belong to the firing itself and happen even when the landing
// point is out of view. Therefore shots can exceed called, which counts shells actually spawned.
// The result says whether a shell was ordered, not whether it appeared.
bool DestroyedTitansDuo::ShootingMainCannon() {
    ++shots;
    PlayFx(FireEffect.get());
    Play(audioEnum::DestroyedTitansDuoShoot);
    // The point lies kAhead in front of the titan, on the side given by the sign of its scale, and
    // is shifted by up to kSpread. A left-facing titan at x = 10 aims around 10 - kAhead.
    const float x = transform()->position().x + (transform()->lossyScale().x > 0 ? kAhead : -kAhead) +
                    Random::Range(-kSpread, kSpread);
    if (!TargetInView(x)) return false;
    StartWeaponRoutine(CallBullet(x));
    return true;
}

// Keeps the x chosen at the moment of firing but reads the camera after the wait, so the shell
// enters above the view as it is then, even if the camera has moved. The singletons are fetched
// after the wait too, since either may be gone by that time.
Routine DestroyedTitansDuo::CallBullet(float x) {
    co_await Wait(kCallDelay);
    CameraShake* cam = CameraShake::instance();
    PoolMgr* pools = PoolMgr::instance();
    if (!cam || !pools) co_return;
    GameObject* go = pools->SpawnObject(PrefabsSkillName::DestroyedTitansDuoBullet,
                                        Vec2{x, cam->GetTopPosInOriginalSize().y + kAboveView}, Quat(0, 0, 0, 0), true);
    if (go) {
        TitanShots::Fired(go);
        ++called;
    }
}

void DestroyedTitansDuo::TitanVoice() { Play(audioEnum::CameraManVoice); }

// ---------------- drill ----------------

void DrillMan::InitComponents() {
    TitanBase::InitComponents();
    handMove = Find(transform(), "handMove");
    Up_Arm2 = Find(transform(), "Up_Arm2");
    drillHand = Handle<DrillPartBase>(FindComp<DrillPartBase>(transform(), "DrillHand"));
    drillHead = Handle<DrillPartBase>(FindComp<DrillPartBase>(transform(), "DrillHead"));
}

void DrillMan::StartMove() {
    TitanBase::StartMove();
    Play(audioEnum::TvmanAction);
}

// Unlike the hand, which moves on frames where the stick changed, the drills start on the first
// push past the dead square whether or not it counts as a change. They keep running through the
// dead square until the stick is at rest.
void DrillMan::AttackWithJoystick() {
    const Vec2 d = MoveDirection();
    if (AtRest(d)) {
        if (drillIsActiving) {
            StopAttack();
            drillIsActiving = false;
        }
        attackJoyStickLastFrame = d;
        return;
    }
    if (InDeadSquare(d)) return;
    if (Moved(d, attackJoyStickLastFrame)) MoveHandToward(handMove, Up_Arm2, d);
    if (!drillIsActiving) {
        drillIsActiving = true;
        StartAttack();
    }
    attackJoyStickLastFrame = d;
}

void DrillMan::StartAttack() {
    if (drillHand) drillHand->ActiveDrill(true);
    if (drillHead) drillHead->ActiveDrill(false);
}

void DrillMan::StopAttack() {
    if (drillHand) drillHand->StopDrill();
    if (drillHead) drillHead->StopDrill();
}

// ---------------- the lasers' shared beam ----------------

void TitanBeam::Show(bool on) {
    if (LineRenderer* l = line.get()) l->setEnabled(on);
}

// Gives a unit vector: the origin's right axis turned by angleOffset around z. With the axis at
// (1, 0) and an offset of 15 the result is about (0.966, 0.259). Without an origin it falls back
// to plain right.
Vec2 TitanBeam::Direction() const {
    if (!origin) return {1, 0};
    const Vec3 r = Quat::Euler(0, 0, angleOffset) * origin->right();
    return Vec2{r.x, r.y}.normalized();
}

// Advances the beam by one frame: the picture is refreshed every call, the ray is cast less often.
// Returns true on frames whose cast hit something, and out is written just then, so a caller must
// not read it after false.
bool TitanBeam::Frame(float length, TitanRayTick::Result* out) {
    if (!origin) return false;
    const Vec2 dir = Direction();
    const Vec2 from = XY(origin->position());
    bool ticked = false;
    // The interval is counted from the last cast that hit. A miss leaves lastTick alone, so the
    // ray is cast again on the next frame and a target entering the beam is caught without
    // waiting.
    if (Time::time() - lastTick > TitanRayTick::kTickSeconds) {
        TitanRayTick::Spec spec = TitanRayTick::Laser();
        spec.length = length;
        TitanRayTick::Result r = TitanRayTick::Run(from, dir, spec);
        if (r.hitSomething) {
            if (r.hasFirst && hit) {
                hit->transform()->setPosition({r.firstPoint.x, r.firstPoint.y, 0});
                hit->gameObject()->SetActive(true);
                hit->Play(true);
            }
            lastTick = Time::time();
            ++ticks;
            ticked = true;
            // The move comes last because it empties the hit list; nothing may read r after it.
            if (out) *out = std::move(r);
        } else {
            StopFx(hit.get());
        }
    }
    // The line is drawn to its full length whatever was hit, so the beam visibly passes through
    // targets; the hit effect marks the first contact instead.
    const Vec2 to = from + dir * length;
    if (LineRenderer* l = line.get()) {
        l->SetPositions({{from.x, from.y, 0}, {to.x, to.y, 0}});
    }
    if (end) end->transform()->setPosition({to.x, to.y, 0});
    return ticked;
}

void TitanBeam::StopEffects() {
    StopFx(hit.get());
    StopFx(end.get());
}

// ---------------- three-eyed laser ----------------

void ErlangShen::InitComponents() {
    TitanFlyBase::InitComponents();
    handMove = Find(transform(), "handMove");
    handMoveFromCenter = Find(transform(), "Up_Arm2");
    // The middle beam goes straight and the others lean 15 degrees to either side. The delays
    // stagger their first pulses. Child names count from 1, so index 0 belongs to headLaserSpawn1.
    const float offsets[3] = {0, -15, 15};
    const float delays[3] = {0, 0.15f, 0.3f};
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i + 1);
        TitanBeam& b = lasers[i];
        b.origin = Find(transform(), ("headLaserSpawn" + n).c_str());
        b.line = Handle<LineRenderer>(FindComp<LineRenderer>(transform(), ("headLaser" + n).c_str()));
        b.hit = Handle<ParticleSystem>(FindComp<ParticleSystem>(transform(), ("headLaserHit" + n).c_str()));
        b.end = Handle<ParticleSystem>(FindComp<ParticleSystem>(transform(), ("headLaserHitEnd" + n).c_str()));
        b.angleOffset = offsets[i];
        b.startDelay = delays[i];
        b.Show(false);
    }
    elangShenHalberd = Handle<ErlangShenHalberd>(FindComp<ErlangShenHalberd>(transform(), "elangShenHalberd"));
    glowEye = Handle<SpriteRenderer>(FindComp<SpriteRenderer>(transform(), "glowEye"));
    // The eye starts fully transparent; StartFire makes it visible and StopFire fades it out.
    if (SpriteRenderer* g = glowEye.get()) {
        Color c = g->color();
        c.a = 0;
        g->setColor(c);
    }
    charEffect = Handle<ParticleSystem>(FindComp<ParticleSystem>(transform(), "charEffect"));
}

void ErlangShen::AttackWithJoystick() {
    const Vec2 d = AttackDirection();
    if (AtRest(d)) {
        if (fireInLastFrame) {
            fireInLastFrame = false;
            StopFire();
            if (elangShenHalberd) elangShenHalberd->isAttack = false;
        }
        return;
    }
    if (InDeadSquare(d)) return;
    RotateHandAndChestLaserFollowJoystick(d);
    if (!fireInLastFrame) {
        fireInLastFrame = true;
        StartFire();
        if (elangShenHalberd) elangShenHalberd->isAttack = true;
    }
}

void ErlangShen::RotateHandAndChestLaserFollowJoystick(Vec2 stick) {
    const float a = titan_aim::ChestAngle(stick, titan_aim::FacesLeft(transform()));
    MoveHandToward(handMove, handMoveFromCenter, stick);
    // All origins turn towards the same angle. The fan survives because each beam adds its own
    // angleOffset in Direction.
    for (TitanBeam& b : lasers) titan_aim::TurnToward(b.origin, a, Time::deltaTime() * headMoveSpeed);
}

void ErlangShen::StartFire() {
    firstTimeAttack = true;
    if (SpriteRenderer* g = glowEye.get()) {
        // Kills the two-second fade left from the last StopFire. If it kept running, it would dim
        // the eye again during the new attack.
        Tweens::Kill(g);
        Color c = g->color();
        c.a = 1;
        g->setColor(c);
    }
    for (int i = 0; i < 3; ++i) StartWeaponRoutine(UpdateBigLaserAuto(i));
}

// Hides the beams and their effects by hand, because a routine stopped in mid-pulse does not reach
// its own clean-up and would leave its beam lit.
void ErlangShen::StopFire() {
    for (TitanBeam& b : lasers) {
        b.Show(false);
        b.StopEffects();
    }
    if (SpriteRenderer* g = glowEye.get()) DOFade(g, 0, 2).SetEase(Ease::InSine);
    // Only the lasers' routines: the walk, the voice and the hover go on.
    StopWeaponRoutines();
}

// Pulses one beam until stopped. The start delay applies once; afterwards the beam draws its own
// random lengths, so a cycle takes roughly 0.85 to 1.95 seconds and the beams drift out of step.
Routine ErlangShen::UpdateBigLaserAuto(int i) {
    TitanBeam& b = lasers[i];
    co_await Wait(b.startDelay);
    while (true) {
        const float duration = Random::Range(0.5f, 1.2f);
        const float pause = Random::Range(0.35f, 0.75f);
        b.Show(true);
        PlayFx(b.end.get());
        Play(audioEnum::ToiletLaser);
        ++pulses;
        const float until = Time::time() + duration;
        // Runs per frame so that the beam follows the turning head during the pulse; the hits are
        // not needed here, hence the null result.
        while (Time::time() < until) {
            b.Frame(kLength, nullptr);
            co_await NextFrame();
        }
        b.Show(false);
        b.StopEffects();
        co_await Wait(pause);
    }
}

void ErlangShen::TitanVoice() { Play(audioEnum::ErlangShenVoice); }

// ---------------- siren bomber ----------------

void MostlySirenTitan::InitComponents() {
    TitanFlyBase::InitComponents();
    handMove = Find(transform(), "handMove");
    handMoveFromCenter = Find(transform(), "arm1");
    if (!handMoveFromCenter) handMoveFromCenter = Find(transform(), "Up_Arm2");
    laser = Handle<LineRenderer>(FindComp<LineRenderer>(transform(), "laser"));
    start = Handle<ParticleSystem>(FindComp<ParticleSystem>(transform(), "start"));
    end = Handle<ParticleSystem>(FindComp<ParticleSystem>(transform(), "end"));
    targetEffect = Handle<ParticleSystem>(FindComp<ParticleSystem>(transform(), "MostlySirenTitanTarget"));
    hitLayer = TagAndLayer::GetLaserHitLayer();
    remainTimeDropBomb = kFirstBomber;
    if (laser) laser->gameObject()->SetActive(false);
}

// The laser is placed after the base update, so it uses the pose that update leaves behind.
void MostlySirenTitan::Update() {
    TitanFlyBase::Update();
    UpdateLaserPos();
}

void MostlySirenTitan::AttackWithJoystick() {
    const Vec2 d = MoveDirection();
    if (AtRest(d)) {
        if (attackInLastFrame) {
            attackInLastFrame = false;
            StopAttack();
        }
        return;
    }
    if (InDeadSquare(d)) return;
    MoveHandToward(handMove, handMoveFromCenter, d);
    if (!attackInLastFrame) {
        attackInLastFrame = true;
        StartAttack();
        Play(audioEnum::MostlySirenTitanLaserLoop);
    }
    SpawnDropBombMachine();
}

void MostlySirenTitan::StartAttack() {
    if (laser) laser->gameObject()->SetActive(true);
    PlayFx(end.get());
    // Every new push begins a full first wait, so tapping the stick cannot collect time towards a
    // bomber.
    remainTimeDropBomb = kFirstBomber;
}

void MostlySirenTitan::StopAttack() {
    if (laser) laser->gameObject()->SetActive(false);
    StopSound(audioEnum::MostlySirenTitanLaserLoop);
}

// Called from the stick handler past the dead square, so the countdown stands still while the
// stick is inside it.
void MostlySirenTitan::SpawnDropBombMachine() {
    remainTimeDropBomb -= Time::deltaTime();
    if (remainTimeDropBomb > 0) return;
    Play(audioEnum::MostlySirenTitanVoice);
    // The timer is reset before the pool and the beam's end are checked. A failed spawn thus waits
    // a whole kNextBomber instead of retrying, with its sounds, on every frame.
    remainTimeDropBomb = kNextBomber;
    Play(audioEnum::MostlySirenTitanSpawnRocket);
    PlayFx(targetEffect.get());
    PoolMgr* pools = PoolMgr::instance();
    if (!pools || !end) return;
    const Vec3 p = end->transform()->position();
    GameObject* go = pools->SpawnObject(PrefabsSkillName::MostlySirenTitanSpawnBomb, Vec2{p.x, p.y}, Quat(0, 0, 0, 0), true);
    auto* bomber = go ? go->GetComponent<MostlySirenTitanSpawnBomb>() : nullptr;
    if (!bomber) return;
    TitanShots::Fired(go);
    ++bombers;
    // Started once by its activation and once here: two runs, as the bomber always did.
    bomber->StartAttack();
}

// Works only during an attack. It moves the beam's end effect to the hit point, and that position
// is also where SpawnDropBombMachine puts the bomber and where targetEffect is shown.
void MostlySirenTitan::UpdateLaserPos() {
    if (!attackInLastFrame || !start) return;
    Vec2 d = XY(start->transform()->right());
    // The right axis is reversed for a titan facing left, so (1, 0) becomes (-1, 0) and the ray
    // still goes forward.
    if (titan_aim::FacesLeft(transform())) d = d * -1.0f;
    const Vec2 from = XY(start->transform()->position());
    // Starts the cast kRayOffset ahead of the muzzle. Without a hit the beam ends kRayLength from
    // the muzzle.
    hit = Physics2D::Raycast(from + d.normalized() * kRayOffset, d, kRayLength, hitLayer);
    const Vec2 to = hit ? hit.point : from + d * kRayLength;
    if (LineRenderer* l = laser.get()) {
        const Vec3 o = l->transform()->position();
        l->SetPositions({{o.x, o.y, 0}, {to.x, to.y, 0}});
    }
    if (end) end->transform()->setPosition({to.x, to.y, 0});
    if (targetEffect && end) targetEffect->transform()->setPosition(end->transform()->position());
}

void MostlySirenTitan::OnDestroy() {
    // A titan destroyed while attacking does not pass through the stick's release, so the loop
    // sound is stopped here as well.
    StopSound(audioEnum::MostlySirenTitanLaserLoop);
    TitanFlyBase::OnDestroy();
}

void MostlySirenTitan::TitanVoice() { Play(audioEnum::SpeakerManVoice); }

// ---------------- sonar laser ----------------

void SonaMan::InitComponents() {
    TitanFlyBase::InitComponents();
    handMove = Find(transform(), "handMove");
    handMoveFromCenter = Find(transform(), "Up_Arm2");
    headAxis = Find(transform(), "headAxis");
    spawnBulletPos = Find(transform(), "spawnBulletPos");
    chest.origin = Find(transform(), "chestLaserSpawn");
    chest.line = Handle<LineRenderer>(FindComp<LineRenderer>(transform(), "chestLaser"));
    chest.hit = Handle<ParticleSystem>(FindComp<ParticleSystem>(transform(), "chestLaserHit"));
    chest.end = Handle<ParticleSystem>(FindComp<ParticleSystem>(transform(), "chestLaserHitEnd"));
    chest.Show(false);
    miniChestLaserAxis = Find(transform(), "miniChestLaserAxis");
    miniChestLaser.clear();
    miniChestLaserDirection.clear();
    if (miniChestLaserAxis) {
        for (Transform* c : miniChestLaserAxis->children()) {
            // Both lists grow together, so index i means the same small beam in each. A child
            // without a LineRenderer still takes a slot, which UpdateMiniLaserAuto skips.
            miniChestLaser.emplace_back(c->gameObject()->GetComponent<LineRenderer>());
            miniChestLaserDirection.push_back(c->childCount() > 0 ? c->GetChild(0) : c);
        }
        miniChestLaserAxis->gameObject()->SetActive(false);
    }
}

void SonaMan::AttackWithJoystick() {
    const Vec2 d = AttackDirection();
    if (AtRest(d)) {
        if (fireInLastFrame) {
            fireInLastFrame = false;
            StopAttack();
        }
        return;
    }
    if (InDeadSquare(d)) return;
    RotateHandAndChestLaserFollowJoystick(d);
    if (!fireInLastFrame) {
        fireInLastFrame = true;
        StartAttack();
    }
}

void SonaMan::RotateHandAndChestLaserFollowJoystick(Vec2 stick) {
    const float a = titan_aim::ChestAngle(stick, titan_aim::FacesLeft(transform()));
    MoveHandToward(handMove, handMoveFromCenter, stick);
    titan_aim::TurnToward(chest.origin, a, Time::deltaTime() * headMoveSpeed);
}

void SonaMan::StartAttack() { RotateAutoMiniLaser(); }

// Starts the charge ring and, beside it, the routine that waits kCharge before lighting the chest
// laser. The ring is a precondition: without its axis neither routine starts. ringSpinning_ blocks
// a second set until StopAttack clears it.
void SonaMan::RotateAutoMiniLaser() {
    if (!miniChestLaserAxis || ringSpinning_) return;
    ringSpinning_ = true;
    miniChestLaserAxis->setLocalRotation(Quat::identity());
    miniChestLaserAxis->gameObject()->SetActive(true);
    // Each loop adds another full turn to the last, so the ring spins without a jump, at 360 / 1.5
    // = 240 degrees per second, until the tween is killed.
    DOLocalRotate(miniChestLaserAxis, {360, 0, 0}, 1.5f, RotateMode::FastBeyond360)
        .SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::Incremental);
    StartWeaponRoutine(UpdateMiniLaserAuto(kCharge));
    StartWeaponRoutine(UpdateBigLaserAuto(kCharge));
}

// Can be called during the charge or during the beam. The endless ring tween and the aiming tweens
// are killed explicitly, because stopping the routines that started them does not end them.
void SonaMan::StopAttack() {
    chest.Show(false);
    if (miniChestLaserAxis) {
        miniChestLaserAxis->gameObject()->SetActive(false);
        Tweens::Kill(miniChestLaserAxis);
    }
    ringSpinning_ = false;
    for (Transform* t : miniChestLaserDirection) Tweens::Kill(t);
    StopFx(chest.hit.get());
    // Only the beam's routines: the walk, the voice and the hover go on.
    StopWeaponRoutines();
}

Routine SonaMan::UpdateMiniLaserAuto(float t) {
    Play(audioEnum::ToiletShootLaser);
    for (Transform* d : miniChestLaserDirection) {
        // Resets the tilt before tweening it from -10 to 0 degrees over the charge, so the small
        // beams swing into line from the same pose every time.
        d->setLocalRotation(Quat::Euler(-10, 90, 0));
        DOLocalRotate(d, {0, 90, 0}, t);
    }
    // Redraws the small beams each frame, as their direction children are turning. Dropping z
    // flattens the 3D spin, so a beam looks shorter while it points towards or away from the
    // viewer.
    while (true) {
        for (size_t i = 0; i < miniChestLaser.size(); ++i) {
            LineRenderer* l = miniChestLaser[i].get();
            Transform* d = miniChestLaserDirection[i];
            if (!l || !d) continue;
            const Vec3 p = d->position();
            const Vec3 f = d->forward();
            l->SetPositions({{p.x, p.y, 0}, {p.x + f.x * kMiniLength, p.y + f.y * kMiniLength, 0}});
        }
        co_await NextFrame();
    }
}

// Takes over from the ring after d seconds, then drives the chest beam every frame until the
// weapon routines are stopped.
Routine SonaMan::UpdateBigLaserAuto(float d) {
    co_await Wait(d);
    if (miniChestLaserAxis) miniChestLaserAxis->gameObject()->SetActive(false);
    chest.Show(true);
    PlayFx(chest.end.get());
    Play(audioEnum::ToiletLaser);
    while (true) {
        TitanRayTick::Result r;
        if (chest.Frame(kLength, &r)) {
            // Counts beam ticks that hit something, not plain time, so sweeping empty air brings
            // no bomb nearer. A draw of 3 needs about 3 / kTickSeconds such ticks. The remainder
            // is kept when the attack ends and carries into the next one.
            delayTriggerAtomBomb -= TitanRayTick::kTickSeconds;
            if (delayTriggerAtomBomb <= 0) {
                delayTriggerAtomBomb = Random::Range(2.45f, 3.22f);
                SpawnAtomBomb(r.hits);
            }
        }
        co_await NextFrame();
    }
}

// Drops the bomb on the hit farthest from the titan: with hits 3, 9 and 6 units away it lands on
// the one at 9. On equal distances the earlier hit stays.
void SonaMan::SpawnAtomBomb(const std::vector<RaycastHit2D>& hits) {
    // An empty list has to leave here, as front() below needs at least one element.
    if (hits.empty()) return;
    const Vec2 me = XY(transform()->position());
    Vec2 far = hits.front().point;
    for (const RaycastHit2D& h : hits)
        if (Vec2::Distance(h.point, me) > Vec2::Distance(far, me)) far = h.point;
    PoolMgr* pools = PoolMgr::instance();
    GameObject* go = pools ? pools->SpawnObject(PrefabsSkillName::AtomBomb, far, Quat(0, 0, 0, 0), true) : nullptr;
    auto* bomb = go ? go->GetComponent<AtomBomb>() : nullptr;
    if (!bomb) return;
    ++atomBombs;
    bomb->ExplodeIgnoreTitan();
}

// ---------------- speaker gun ----------------

void SpeakerMan::InitComponents() {
    TitanFlyBase::InitComponents();
    handGun1 = Find(transform(), "handGun1");
    handGun2 = Find(transform(), "handGun2");
    bulletSpawn2 = Find(transform(), "bulletSpawn2");
    mainSpriteGun2 = Find(transform(), "mainSpriteGun2");
    spawnBulletEffect = Handle<ParticleSystem>(FindComp<ParticleSystem>(transform(), "spawnBulletEffect"));
}

// The push that starts the attack does not turn the guns yet; aiming begins on the next call.
// kFirstShell passes before a shell leaves, which gives the guns time to line up.
void SpeakerMan::AttackWithJoystick() {
    const Vec2 d = MoveDirection();
    if (fireInLastFrame) {
        if (AtRest(d)) {
            fireInLastFrame = false;
            StopAttack();
        } else {
            RotateGunFollowJoystick(d);
        }
    } else if (!AtRest(d)) {
        fireInLastFrame = true;
        StartAttack();
    }
}

// Limits the aim to the side the titan faces by zeroing a backward x. Facing 1, a stick of (1, 0)
// gives 90 degrees, while (-0.5, 0.8) is treated as (0, 0.8) and gives 180, straight up. Pushed
// straight down, the result is 0.
float SpeakerMan::GunAngle(Vec2 stick, int direction) {
    float x = stick.x;
    if ((direction == 1 && x < 0) || (direction == -1 && x > 0)) x = 0;
    return std::atan2(stick.y, x) * kRad2Deg + 90;
}

void SpeakerMan::RotateGunFollowJoystick(Vec2 stick) {
    // Sets the world rotation outright, so the guns snap to the stick instead of turning at a
    // limited speed.
    const Quat q = Quat::Euler(0, 0, GunAngle(stick, direction()));
    if (handGun1) handGun1->setRotation(q);
    if (handGun2) handGun2->setRotation(q);
}

void SpeakerMan::StartAttack() { fireBulletCorou = StartWeaponRoutine(FireBulletAuto()); }

void SpeakerMan::StopAttack() { StopWeaponRoutine(fireBulletCorou); }

// Sound, flash and recoil play on every round, even if no shell can be spawned; shells counts
// those the pool delivered.
Routine SpeakerMan::FireBulletAuto() {
    co_await Wait(kFirstShell);
    while (true) {
        Play(audioEnum::spearkerManFire);
        PlayFx(spawnBulletEffect.get());
        ShakeGun();
        if (PoolMgr* pools = PoolMgr::instance(); pools && bulletSpawn2) {
            const Vec3 p = bulletSpawn2->position();
            GameObject* go = pools->SpawnObject(PrefabsSkillName::speakerManBullet, Vec2{p.x, p.y}, bulletSpawn2->rotation(), true);
            if (go) {
                TitanShots::Fired(go);
                ++shells;
            }
        }
        co_await Wait(kShellGap);
    }
}

void SpeakerMan::ShakeGun() {
    if (!mainSpriteGun2) return;
    // A shake cut off half-way would leave the gun raised, so it is killed and the position zeroed
    // before the next; otherwise the offset could build up. The new one goes up 1 unit and back in
    // 2 x 0.08 = 0.16 seconds.
    Tweens::Kill(mainSpriteGun2);
    mainSpriteGun2->setLocalPosition({0, 0, 0});
    DOLocalMoveY(mainSpriteGun2, 1, 0.08f).SetEase(Ease::InSine).SetLoops(2, LoopType::Yoyo);
}

void SpeakerMan::TitanVoice() { Play(audioEnum::SpeakerManVoice); }

// ---------------- flame alien ----------------

void TitanAlien::InitComponents() {
    TitanFlyBase::InitComponents();
    headAxis = Find(transform(), "headAxis");
    fireDirection = Find(transform(), "fireDirection");
    breathFire = Handle<ParticleSystem>(FindComp<ParticleSystem>(transform(), "breathFire"));
}

// The flame starts on a push that counts as movement, so the rest branch has to store the stick
// too. While the stick is held still the head keeps its angle and the fire goes on.
void TitanAlien::AttackWithJoystick() {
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
    if (Moved(d, attackJoyStickLastFrame)) {
        RotateHeadFollowJoystick(d);
        if (!isAttack) {
            isAttack = true;
            StartAttack();
        }
    }
    attackJoyStickLastFrame = d;
}

void TitanAlien::RotateHeadFollowJoystick(Vec2 stick) {
    const float a = titan_aim::HeadAxisAngle(stick, titan_aim::FacesLeft(transform()));
    titan_aim::TurnToward(headAxis, a, Time::deltaTime() * headMoveSpeed);
}

void TitanAlien::StartAttack() { StartWeaponRoutine(SpitFire()); }

// Ends the burning before the particles, so no further tick lands once the flame has been told to
// stop.
void TitanAlien::StopAttack() {
    // Only the flame's routines: the walk, the voice and the hover go on.
    StopWeaponRoutines();
    StopFx(breathFire.get());
}

// The flame is visible from the start, but the first burn comes after kWindUp plus one kTick; from
// then on there is one per kTick until the routine is stopped.
Routine TitanAlien::SpitFire() {
    Play(audioEnum::FireBurn);
    Play(audioEnum::TitanAlienFlamethrowers);
    PlayFx(breathFire.get());
    co_await Wait(kWindUp);
    co_await Wait(kTick);
    while (true) {
        BurnTargetByRaycast();
        co_await Wait(kTick);
    }
}

// Casts along the mouth's direction, reversed for a titan facing left. hits is replaced on every
// tick and so holds the latest cast alone, while burns counts casts whether or not they met
// anything.
void TitanAlien::BurnTargetByRaycast() {
    if (!fireDirection) return;
    Vec2 d = XY(fireDirection->right());
    if (titan_aim::FacesLeft(transform())) d = d * -1.0f;
    TitanRayTick::Result r = TitanRayTick::Run(XY(fireDirection->position()), d.normalized(), TitanRayTick::Flame());
    hits = std::move(r.hits);
    ++burns;
}

void TitanAlien::TitanVoice() { Play(audioEnum::TitanAlienVoice); }
