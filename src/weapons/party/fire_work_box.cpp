/*
 * Launches rockets from a box until its stock runs out and settles how box and rockets end. Update
 * decides once per life between a dud and TriggerFireWork; ExplodeWhenDead takes over whatever
 * stock is left, and remainFireWork is the count both routines share. Both send rockets out
 * through SpawnFireWork, which must name the box to ignore before the rocket wakes. A waking
 * rocket runs three routines side by side, for its fuse, its collider and its flight; fuse, height
 * and contact all end in Explode, behind a test of isExplode.
 */
#include "weapons/party/fire_work_box.hpp"

#include "engine/core/random.hpp"
#include "engine/physics/collision2d.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/physics2d.hpp"
#include "engine/tween/tweens.hpp"
#include "frame/audio.hpp"
#include "frame/camera_shake.hpp"
#include "frame/pool_mgr.hpp"
#include "frame/tag_and_layer.hpp"
#include "frame/tolve_function.hpp"

using namespace eng;

namespace {
// How high a rocket may climb when there is no camera rig to ask (bare test scenes).
constexpr float kFallbackClimb = 40;
// Fly sounds of one launch run: the first few rockets only, so fifty do not drown the city.
constexpr int kFlySoundsMin = 4;
constexpr int kFlySoundsMax = 5;
constexpr float kLaunchDelayMin = 1.5f;
constexpr float kLaunchDelayMax = 2.0f;
constexpr float kLaunchJitterX = 1;
constexpr float kLaunchJitterY = 0.3f;
constexpr int kKickTorqueMin = 240;
constexpr int kKickTorqueMax = 600;
constexpr float kRocketTurnDegrees = 14;
constexpr float kRocketFuseMin = 0.5f, kRocketFuseMax = 0.65f, kRocketFuseScale = 10;
constexpr float kBurstBelowTopMin = 10, kBurstBelowTopMax = 30;
constexpr float kTurnRateMin = 0.2f, kTurnRateMax = 0.7f, kTurnRateScale = 1.5f;

ParticleSystem* ParticlesOf(Transform* root, const char* child) {
    Transform* t = TolveFunction::FindFirstChildWithName(root, child);
    return t ? t->gameObject()->GetComponent<ParticleSystem>() : nullptr;
}
}  // namespace

// ---------------- the box ----------------

void FireWorkBox::InitInAwake() {
    ObjBase::InitInAwake();
    if (explodeLayer == 0) explodeLayer = TagAndLayer::GetBombCanApplyLayers();
    if (explodeBurnLayer == 0) explodeBurnLayer = TagAndLayer::GetFireCanHitLayers();
    spawnFireWork = TolveFunction::FindFirstChildWithName(transform(), "spawnFireWork");
    spawnEffect = ParticlesOf(transform(), "spawnEffect");
    fireWorksFake.clear();
    if (Transform* fakes = TolveFunction::FindFirstChildWithName(transform(), "fireWorkFake"))
        for (Transform* c : fakes->children()) fireWorksFake.emplace_back(c->gameObject());
}

void FireWorkBox::OnEnable() {
    ObjBase::OnEnable();
    SetStart();
}

void FireWorkBox::SetStart() {
    triggerFireWork = false;
    remainFireWork = fireWorkInATurn;
    launched_ = 0;
    deathRounds_ = 0;
    dud_ = false;
    for (auto& f : fireWorksFake)
        if (f) f->SetActive(true);
    transform()->setRotation(Quat::identity());
    if (rb2) rb2->setRotation(0);
}

void FireWorkBox::OnDisable() {
    ObjBase::OnDisable();
    StopAllRoutines();
}

void FireWorkBox::Update() {
    // frameCount starts at -1, so a new box decides in its first update (0 % 10 is 0). SetStart
    // leaves the count alone, so a reused box decides somewhere within its next ten updates.
    ++frameCount;
    if (frameCount % kDecideEveryFrames != 0 || triggerFireWork) return;
    triggerFireWork = true;
    if (TolveFunction::GetRandom(kDudChancePercent)) {
        // A dud starts no launch run but keeps its 50 rockets in stock, so when destroyed it still
        // goes through the full eight death rounds.
        dud_ = true;
        HideSomeFireWorkFake();
        return;
    }
    StartRoutine(TriggerFireWork());
}

// Makes as many draws as there are fakes, but the same one can come up twice, so some usually stay
// visible: with ten, six or seven vanish on average.
void FireWorkBox::HideSomeFireWorkFake() {
    const int n = static_cast<int>(fireWorksFake.size());
    for (int i = 0; i < n; ++i)
        if (auto& f = fireWorksFake[static_cast<size_t>(Random::Range(0, n))]) f->SetActive(false);
}

Routine FireWorkBox::TriggerFireWork() {
    co_await Wait(Random::Range(kLaunchDelayMin, kLaunchDelayMax));
    size_t fake = 0;
    int flySounds = Random::Range(kFlySoundsMin, kFlySoundsMax + 1);
    while (true) {
        // The value before the decrement decides: 50 down to 1 launch, 0 ends the run.
        // ExplodeWhenDead sets the stock to 0, which also ends a run still waiting between
        // launches. With gaps of 0.16 to 0.24 s a full run takes about 10 s.
        const int r = remainFireWork--;
        if (r <= 0) co_return;
        if (fake < fireWorksFake.size()) {
            if (auto& f = fireWorksFake[fake]) f->SetActive(false);
            ++fake;
        }
        if (spawnEffect && TolveFunction::TrueOrFasle()) spawnEffect->Play();
        if (rb2) rb2->AddTorque(static_cast<float>(TolveFunction::RandomNegativeOrPositiveNumber() *
                                                   Random::Range(kKickTorqueMin, kKickTorqueMax)));
        SpawnFireWork(false);
        if (flySounds > 0) {
            --flySounds;
            if (Audio* audio = Audio::instance()) audio->PlaySound(audioEnum::FireworkFly);
        }
        co_await Wait(delayEachLauchTime * Random::Range(0.8f, 1.2f));
    }
}

void FireWorkBox::SpawnFireWork(bool randomRotation) {
    PoolMgr* pools = PoolMgr::instance();
    if (!pools) return;
    const Vec3 at = spawnFireWork ? spawnFireWork->position() : transform()->position();
    const Vec2 p{at.x + Random::Range(-kLaunchJitterX, kLaunchJitterX), at.y + Random::Range(-kLaunchJitterY, kLaunchJitterY)};
    // Placed and turned before it wakes: its start step reads its own facing.
    GameObject* go = pools->SpawnObject(PrefabsSkillName::FireWork, p, transform()->rotation(), false);
    if (!go) return;
    if (randomRotation) go->transform().Rotate({0, 0, static_cast<float>(Random::Range(0, 360))});
    auto* rocket = go->GetComponent<FireWork>();
    // onDisableEvent clears the box, so a pooled rocket has to be told again at each launch, while
    // it is still inactive.
    if (rocket && cl2) rocket->IgnoreBox(cl2);
    go->SetActive(true);
    ++launched_;
}

void FireWorkBox::BurnAround(Vec2 point) {
    std::vector<Handle<ObjBase>> hit;
    for (Collider2D* c : Physics2D::OverlapCircleAll(point, dameRadius, explodeBurnLayer))
        if (ObjBase* o = c->gameObject()->GetComponent<ObjBase>())
            if (o != this) hit.emplace_back(o);
    // The targets are gathered first as handles and tested again here, since lighting one may
    // remove another.
    for (auto& h : hit)
        if (h) h->IStartBurn();
}

void FireWorkBox::Dead() {
    ObjBase::Dead();
    StartRoutine(ExplodeWhenDead());
}

Routine FireWorkBox::ExplodeWhenDead() {
    co_await Wait(kDeathDelay);
    // A box with 50 rockets left runs 8 rounds: fires start in rounds 0, 3 and 6, and the seven
    // gaps of 0.22 s plus the opening 0.15 s make about 1.7 s. With no stock left, only the smoke
    // and the despawn remain.
    const int r = remainFireWork;
    if (r >= 1) {
        const int n = r < kDeathRoundsMax ? r : kDeathRoundsMax;
        remainFireWork = 0;
        for (int i = 0; i < n; ++i) {
            if (i % 3 == 0) {
                const Vec3 p = transform()->position();
                BurnAround({p.x + Random::Range(-kDeathBurnSpread, kDeathBurnSpread),
                            p.y + Random::Range(-kDeathBurnSpread, kDeathBurnSpread)});
            }
            IExplodePhysics();
            IExplodeEffect();
            if (TolveFunction::TrueOrFasle()) SpawnFireWork(true);
            ++deathRounds_;
            if (i + 1 < n) co_await Wait(kDeathRoundGap);
        }
    }
    CreateRemainSmoke();
    PoolMgr::Despawn(gameObject(), false);
}

void FireWorkBox::IExplodePhysics() {
    const Vec3 c3 = transform()->position();
    const Vec2 centre{c3.x, c3.y};
    int budget = blockAffectCount;
    std::vector<Handle<ObjBase>> hit;
    // The box itself is on a layer the blast reaches; it must not spend a share on itself.
    for (Collider2D* c : Physics2D::OverlapCircleAll(centre, dameRadius, explodeLayer))
        if (ObjBase* o = c->gameObject()->GetComponent<ObjBase>())
            if (o != this) hit.emplace_back(o);
    for (auto& h : hit) {
        // Only the first three objects found take damage, in the order of the query and not by
        // distance; the push is not limited this way. The handle is tested again after the damage
        // because that may have destroyed the object.
        if (h && budget-- > 0) h->IDamage(Random::Range(dameToBlock.x, dameToBlock.y), Vec2{});
        if (!h) continue;
        const Vec3 p = h->transform()->position();
        h->ISetVelocity(BombBase::PushVelocity(centre, {p.x, p.y}, dameForce));
    }
}

void FireWorkBox::IExplodeEffect() { FireworkBurstEffect(kBurstEffectScale); }

void FireWorkBox::CreateRemainSmoke() {
    const Vec3 p = transform()->position();
    if (PoolMgr* pools = PoolMgr::instance()) pools->SpawnObject(PrefabsEffectName::BlackSmokeRemain, Vec2{p.x, p.y});
}

// ---------------- the rocket ----------------

PrefabsEffectName FireWork::GetRandomExplodeEffect() {
    // Adds 0 to 4 to the first value, so the five burst effects must stay next to each other in
    // the enum.
    return static_cast<PrefabsEffectName>(static_cast<int>(PrefabsEffectName::FireWorkExplode1) + Random::Range(0, 5));
}

void FireWork::InitComponents() {
    BombBase::InitComponents();
    if (burnableLayer == 0) burnableLayer = TagAndLayer::GetFireCanHitLayers();
    addVelocityPos = TolveFunction::FindFirstChildWithName(transform(), "addVelocityPos");
    axis = TolveFunction::FindFirstChildWithName(transform(), "axis");
    fireTail = ParticlesOf(transform(), "fireTail");
    explodeInfo = ExplodeInfo(transform(), kRadius, kForce, kMaxObjectsDamaged, kDameRandom,
                              PrefabsEffectName::FireWorkExplode1, {1, 1, 1});
}

void FireWork::OnActive() {
    BombBase::OnActive();
    SetStart();
}

void FireWork::SetStart() {
    wailForExplode = false;
    // The collider stays off until ActiveAuto switches it on and sets the ignored pair in one
    // step: the rocket starts at the box, and a contact with it would burst the rocket.
    if (bombInfo.cl2) bombInfo.cl2->setEnabled(false);
    StartRoutine(ExplodeAuto());
    transform()->Rotate({0, 0, Random::Range(-kRocketTurnDegrees, kRocketTurnDegrees)});
    activeTime = Time::time();
    CameraShake* rig = CameraShake::instance();
    // With the top of the view at 100 the rocket bursts between 70 and 90. Without a rig the top
    // is its own height plus 40, so it climbs 10 to 30.
    const float top = rig ? rig->GetTopPosInOriginalSize().y : transform()->position().y + kFallbackClimb;
    maxHeight = top - Random::Range(kBurstBelowTopMin, kBurstBelowTopMax);
    if (Rigidbody2D* rb = bombInfo.rb2.get()) {
        rb->setBodyType(RigidbodyType2D::Dynamic);
        rb->setAngularVelocity(0);
    }
    StartRoutine(ActiveAuto());
    StartRoutine(FlyAuto());
}

void FireWork::IgnoreBox(Collider2D* boxCollider) { ignoredBox_.Reset(boxCollider); }

Routine FireWork::ExplodeAuto() {
    // Between 10 * 0.5 = 5 s and 10 * 0.65 = 6.5 s. This is the fallback for a rocket that neither
    // reaches its height nor hits anything.
    co_await Wait(kRocketFuseScale * Random::Range(kRocketFuseMin, kRocketFuseMax));
    if (!bombInfo.isExplode) Explode();
}

Routine FireWork::ActiveAuto() {
    co_await Wait(0);
    if (Collider2D* own = bombInfo.cl2.get()) {
        own->setEnabled(true);
        // Set once the collider is back in the world: switching it off forgets ignored pairs.
        if (Collider2D* box = ignoredBox_.get()) Physics2D::IgnoreCollision(own, box, true);
    }
    if (fireTail) fireTail->Play();
}

Routine FireWork::FlyAuto() {
    // Between 0.3 and 1.05 degrees, added once per frame and to the same side for the whole
    // flight, which bends the climb. The turning time counts from SetStart, so after the 0.15 s
    // delay about 0.85 s of it is left.
    const float turnRate = Random::Range(kTurnRateMin, kTurnRateMax) * kTurnRateScale;
    const float sign = static_cast<float>(TolveFunction::RandomNegativeOrPositiveNumber());
    co_await Wait(kFlyDelay);
    while (true) {
        if (transform()->position().y >= maxHeight) {
            if (!bombInfo.isExplode) Explode();
            co_return;
        }
        // This loop goes on while the time scale is 0; without the test the rocket would keep
        // turning on the spot.
        if (Time::timeScale() != 0) {
            if (Time::time() < activeTime + kTurnSeconds) transform()->Rotate({0, 0, turnRate * sign});
            // The velocity is written afresh from the current facing, so gravity and knocks do not
            // build up and the rocket flies where it points.
            const Vec3 up = transform()->up();
            if (Rigidbody2D* rb = bombInfo.rb2.get()) rb->setVelocity(Vec2{up.x, up.y} * kSpeed);
        }
        co_await NextFrame();
    }
}

void FireWork::OnCollisionEnter2D(const Collision2D&) {
    if (!bombInfo.isExplode) Explode();
}

void FireWork::Explode() {
    explodeInfo.effectName = GetRandomExplodeEffect();
    BombBase::Explode();
    // The rocket is back in its pool by now, but it has not moved: its blast centre stands.
    if (TolveFunction::GetRandom(kBurnChancePercent)) BurnAround();
}

void FireWork::BurnAround() {
    std::vector<Handle<ObjBase>> hit;
    for (Collider2D* c : Physics2D::OverlapCircleAll(BlastCentre(), kRadius, burnableLayer))
        if (ObjBase* o = c->gameObject()->GetComponent<ObjBase>()) hit.emplace_back(o);
    for (auto& h : hit)
        if (h) h->IStartBurn();
}

void FireWork::disableThis() {
    if (bombInfo.cl2) bombInfo.cl2->setEnabled(false);
    if (fireTail) fireTail->Stop(true, ParticleSystemStopBehavior::StopEmitting);
    if (Rigidbody2D* rb = bombInfo.rb2.get()) {
        // The speed is cleared as well as the type changed: a kinematic body would go on drifting
        // at its last velocity.
        rb->setVelocity({});
        rb->setBodyType(RigidbodyType2D::Kinematic);
    }
    BombBase::disableThis();
}

void FireWork::onDisableEvent() {
    BombBase::onDisableEvent();
    // A fuse left running would burst the rocket early in its next flight.
    StopAllRoutines();
    if (Transform* a = axis.get()) Tweens::Kill(a, false);
    ignoredBox_.Reset(nullptr);
}
