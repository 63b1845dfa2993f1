/*
 * Each disaster skill's release becomes an effect at or near the pointer: most take a pooled
 * object and let it do the work, while the tornado's walk, the earthquake's flings and the
 * lightning's strikes are driven from here. Where a skill has a cooldown, Passed gates it in game
 * time before anything is spawned or played. Pooled objects can go back or be reused while a
 * manager still refers to them, so they are kept in handles and checked again before use. The fire
 * brush differs: it holds one flame while enabled and moves it with the drag.
 */
#include "skills/managers/nature_managers.hpp"

#include <algorithm>
#include <array>

#include "engine/core/layers.hpp"
#include "engine/core/random.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/physics/physics2d.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "frame/audio.hpp"
#include "frame/camera_shake.hpp"
#include "frame/pool_mgr.hpp"
#include "frame/tag_and_layer.hpp"
#include "frame/tolve_function.hpp"
#include "weapons/disasters/ice_column.hpp"
#include "weapons/disasters/lightning_strike.hpp"
#include "weapons/disasters/tornado.hpp"
#include "weapons/disasters/volcano.hpp"
#include "world/block_base.hpp"
#include "world/dig_in_ground.hpp"
#include "world/ground/ground_layer.hpp"
#include "world/main_map.hpp"

using namespace eng;

namespace {

void Sound(audioEnum id) {
    if (Audio* audio = Audio::instance()) audio->PlaySound(id);
}

// Without a ground layer the fixed surface height stands in, so callers get a usable y either way.
float GroundAt(float x) {
    GroundLayer* ground = GroundLayer::instance();
    return ground ? ground->GetGroundYpos(x) : GroundLayer::kSurfaceY;
}

// Null when there is no pool manager, so callers look before reaching for a component. Strike does
// not use this helper: it passes false for the last argument and switches its object on itself.
GameObject* Take(PrefabsSkillName id, Vec2 at) {
    PoolMgr* pools = PoolMgr::instance();
    return pools ? pools->SpawnObject(id, at, Quat(0, 0, 0, 0), true) : nullptr;
}

// A cooldown kept in game time: true (and the time recorded) when it has passed. A last use
// later than now belongs to an earlier clock (a class-wide time outlives a new game's clock).
bool Passed(float& last, float cooldown) {
    const float now = Time::time();
    // With a cooldown of 3 and a last use at 10, a call at 12 is refused and leaves the 10 in
    // place, so refused calls do not lengthen the wait; a call at 13 passes. A last use of 500
    // with the clock at 2 fails the first test and passes too.
    if (now >= last && now - last < cooldown) return false;
    last = now;
    return true;
}

ParticleSystem* EffectOf(GameObject* go, std::string_view name) {
    Transform* t = go ? TolveFunction::FindFirstChildWithName(go->transformPtr(), name) : nullptr;
    return t ? t->gameObject()->GetComponent<ParticleSystem>() : nullptr;
}

// Switching emission off stops new particles but lets those in the air live out their time. A
// pooled tornado comes back with it off after its last leg, which is why CallATornado switches it
// on again.
void SetEmission(GameObject* go, bool on) {
    for (const char* name : {"TornadoEffect1", "TornadoEffect2"})
        if (ParticleSystem* ps = EffectOf(go, name)) ps->emission.enabled = on;
}

}  // namespace

// ---------------- tornado ----------------

void TornadoManager::ReleaseSkill() {
    SkillManagerBase::ReleaseSkill();
    // While a tornado is still active a release sends no second one, and the first keeps its
    // route.
    if (!HasLiveTornado()) CallATornado(TolveFunction::GetMousePosInWorld().x);
}

void TornadoManager::CallATornado(float targetX) {
    CameraShake* rig = CameraShake::instance();
    // The start lies 16 units beyond the left edge of the original-size view, whatever the current
    // zoom. Without a camera rig it is 16 units left of the target.
    const float startX = (rig ? rig->GetLeftPosButOriginalSize().x : targetX) - kStartBeyondLeft;
    GameObject* go = Take(PrefabsSkillName::Tornado, {startX, GroundAt(startX)});
    Tornado* tornado = go ? go->GetComponent<Tornado>() : nullptr;
    if (!tornado) return;
    currentTornado = go;
    TornadoEffect1 = EffectOf(go, "TornadoEffect1");
    TornadoEffect2 = EffectOf(go, "TornadoEffect2");
    SetEmission(go, true);
    // The pooled transform may still carry a tween of its former trip, which would pull against
    // the new one. The new route number then makes any RunLeg call left from the old trip return
    // at once.
    Tweens::Kill(go->transformPtr());
    const int route = tornado->NewRoute();
    // Speed-based, so the third argument is units per second: a target 30 units away is reached in
    // 2 seconds.
    DOMoveX(go->transformPtr(), targetX, moveSpeed)
        .SetSpeedBased()
        .SetEase(Ease::InOutSine)
        .OnComplete([h = Handle<Tornado>(tornado), route] { RunLeg(h, route, 2); });
    Sound(audioEnum::Tornado);
}

// Legs after the first, each made when the one before ends (so "its current x" is where that
// one stopped). A route whose tornado went back to its pool, or was sent out again, is over.
void TornadoManager::RunLeg(Handle<Tornado> tornado, int route, int leg) {
    if (!tornado || tornado->routeId() != route || !tornado->gameObject()->activeInHierarchy()) return;
    Transform* t = tornado->transform();
    const float x = t->position().x;
    auto next = [tornado, route, leg] { RunLeg(tornado, route, leg + 1); };
    // For a target at x = 100, leg 2 backs off to 87, leg 3 sweeps between 87 and 113, leg 4
    // returns to 100 with emission off, and the next call gives the tornado back to its pool.
    switch (leg) {
        case 2:
            DOMoveX(t, x - kBackOff, kSlowSpeed).SetSpeedBased().SetEase(Ease::InOutSine).SetDelay(kBackOffDelay).OnComplete(next);
            break;
        case 3:
            // The loop count has to stay even: four yoyo passes are two round trips and end where
            // they began, which is the x that leg 4 measures from.
            DOMoveX(t, x + kSweep, kSlowSpeed)
                .SetSpeedBased()
                .SetEase(Ease::InOutSine)
                .SetLoops(kSweepLoops, LoopType::Yoyo)
                .OnComplete(next);
            break;
        case 4:
            SetEmission(tornado->gameObject(), false);
            DOMoveX(t, x + kBackOff, kSlowSpeed).SetSpeedBased().SetEase(Ease::InOutSine).OnComplete(next);
            break;
        default: {
            GameObject* go = tornado->gameObject();
            PoolMgr::Despawn(go);
            // Forget it only if it is still the one the manager holds.
            if (TornadoManager* m = instance(); m && m->currentTornado.get() == go) {
                m->currentTornado = {};
                m->TornadoEffect1 = {};
                m->TornadoEffect2 = {};
            }
            break;
        }
    }
}

void TornadoManager::OnDestroy() {
    SkillManagerBase::OnDestroy();
    // RunLeg is static and needs no manager, so the walk is ended here by killing the tween whose
    // end would start the next leg.
    if (GameObject* go = currentTornado.get()) Tweens::Kill(go->transformPtr());
}

// ---------------- earthquake ----------------

int QuakeManager::DrawFlingLimit(int n) {
    // Integer division: 40 blocks give 5 and 10, so a draw of 5 to 9. With 7 blocks both are 1 and
    // the limit is 1; with fewer than 7 it is 0 and nothing is flung.
    const int lo = n / 7, hi = n / 4;
    return lo >= hi ? lo : Random::Range(lo, hi);
}

void QuakeManager::InitInStart() {
    SkillManagerBase::InitInStart();
    // Guards against a second listener if this runs again. The flag is set only once a map was
    // there, so a call made without one can still be followed by one that subscribes.
    if (subscribed_) return;
    if (MainMap* map = MainMap::instance()) {
        map->onClearMapAction.AddListener(this, [this] { StopCurrenEarthquake(); });
        subscribed_ = true;
    }
}

void QuakeManager::ReleaseSkill() {
    SkillManagerBase::ReleaseSkill();
    CallQuake();
}

void QuakeManager::CallQuake() {
    if (!Passed(lastTimeQuake, kCooldown)) return;
    Sound(audioEnum::QuakeVocalo);
    if (CameraShake* rig = CameraShake::instance()) rig->ShakeByEarthquake(kShakeSeconds);
    StartRoutine(EarthquakeAuto());
}

void QuakeManager::GetBuildingsNearGround() {
    buildingsNearGround.clear();
    MainMap* map = MainMap::instance();
    // A smallest x above the largest means there is no span to search, so the list stays empty.
    if (!map || map->minBlocksX() > map->maxBlockX()) return;
    const float x1 = map->minBlocksX(), x2 = map->maxBlockX();
    const Vec2 a{x1, GroundAt(x1)};
    // The top of the box is at least -22.15 + 15 = -7.15, even where the ground at the right end
    // has been dug lower; ground at -20 raises it to -5.
    const Vec2 b{x2, std::max(GroundAt(x2), kGroundSurfaceY) + kBoxAboveGround};
    for (Collider2D* c : Physics2D::OverlapAreaAll(a, b, TagAndLayer::GetBuildingBlockLayer()))
        if (BlockBase* block = c->gameObject()->GetComponent<BlockBase>()) buildingsNearGround.emplace_back(block);
}

Routine QuakeManager::EarthquakeAuto() {
    running_ = true;
    flung_ = 0;
    GetBuildingsNearGround();
    // This run's own list: a later earthquake collects its own.
    const std::vector<Handle<BlockBase>> blocks = buildingsNearGround;
    co_await Wait(Random::Range(0.3f, 0.5f));
    const int n = static_cast<int>(blocks.size());
    // The limit is drawn again at each test, so the loop does not run to one fixed count. With 40
    // blocks it makes at least 5 steps and at most 9, since a draw never exceeds 9. A skipped
    // block uses up its step, and the same block can be picked twice.
    for (int i = 0; i < DrawFlingLimit(n); ++i) {
        BlockBase* b = blocks[static_cast<size_t>(Random::Range(0, n))].get();
        // The list was taken frames ago: a block broken (or pooled) since is skipped.
        if (b && b->gameObject()->activeInHierarchy() && !b->isDead()) {
            b->SetVelocityToDynamic();
            // Each axis draws its own size and sign, so blocks fly off diagonally, at an overall
            // speed of about 354 to 707.
            const float vx = Random::Range(kSpeedMin, kSpeedMax) * TolveFunction::RandomNegativeOrPositiveNumber();
            const float vy = Random::Range(kSpeedMin, kSpeedMax) * TolveFunction::RandomNegativeOrPositiveNumber();
            b->ISetVelocity({vx, vy});
            b->ISetAngularForce(static_cast<float>(Random::Range(kSpinMin, kSpinMax) *
                                                   TolveFunction::RandomNegativeOrPositiveNumber()));
            ++flung_;
        }
        // Spreads the work over frames: step 0 runs alone, then three steps a frame (1 to 3, 4 to
        // 6 and so on).
        if (i % 3 == 0) co_await NextFrame();
    }
    buildingsNearGround.clear();
    running_ = false;
}

// Runs when the map is cleared and when the manager is disabled. A stopped routine never reaches
// its own closing lines, so the list and the running flag are reset here.
void QuakeManager::StopCurrenEarthquake() {
    StopAllRoutines();
    buildingsNearGround.clear();
    running_ = false;
}

void QuakeManager::OnDisable() { StopCurrenEarthquake(); }

void QuakeManager::OnDestroy() {
    SkillManagerBase::OnDestroy();
    StopAllRoutines();
}

// ---------------- volcano ----------------

void VolcanoManager::ReleaseSkill() {
    SkillManagerBase::ReleaseSkill();
    CallAVolcano(TolveFunction::GetMousePosInWorld().x);
}

void VolcanoManager::CallAVolcano(float x) {
    if (!Passed(lastTimeVolcano, kCooldown)) return;
    GameObject* go = Take(PrefabsSkillName::Volcano, {x, 0});
    if (Volcano* v = go ? go->GetComponent<Volcano>() : nullptr) v->CallAEruptions();
    // The sound belongs to the accepted call, not to the object: it plays even when the pool gave
    // no volcano.
    Sound(audioEnum::QuakeVocalo);
}

// ---------------- lightning ----------------

void ThunderManager::InitInAwake() {
    SkillManagerBase::InitInAwake();
    LightningStrike::SetHitLayer();
}

void ThunderManager::ReleaseSkill() {
    SkillManagerBase::ReleaseSkill();
    CallAThunder(TolveFunction::GetMousePosInWorld());
}

// The ground ray is only the fallback when FindTarget has nothing. It leans at most 0.2 sideways
// for each unit down, about 11 degrees to either side.
std::optional<Vec2> ThunderManager::GetTarget(Vec2 start, float distance) {
    if (auto t = LightningStrike::FindTarget(start, distance)) return t;
    const Vec2 down = Vec2{Random::Range(-0.2f, 0.2f), -1}.normalized();
    RaycastHit2D hit = Physics2D::Raycast(start, down, kGroundRayLength, Layers::GetMask(TagAndLayer::groundLayerMask));
    if (hit) return hit.point;
    return std::nullopt;
}

void ThunderManager::CallAThunder(Vec2 start) {
    // The cooldown is spent and the thunder heard before any target is sought, so a click that
    // strikes nothing still counts as a use.
    if (!Passed(lastTimeSpawnThunder, kCooldown)) return;
    Sound(audioEnum::Thunder);
    const int bolts = TolveFunction::GetRandom(kTwoBoltPercent) ? 2 : 1;
    // Each bolt looks for its own target from the same start, so two bolts may land apart.
    for (int i = 0; i < bolts; ++i) Strike(start);
}

bool ThunderManager::Strike(Vec2 start) {
    const std::optional<Vec2> target = GetTarget(start, kProbeDistance);
    if (!target) {
        // Nothing below to strike: the bolt has nowhere to go, so there is none.
        Log::Debug("Lightning found nothing to strike");
        return false;
    }
    const Vec2 t = *target;
    PoolMgr* pools = PoolMgr::instance();
    // Taken switched off, so that rotation, size and shape are set before the effect is first
    // seen. Both branches below must switch it on.
    if (GameObject* fx = pools ? pools->SpawnObject(PrefabsSkillName::ThunderEffect, start, Quat(0, 0, 0, 0), false) : nullptr) {
        const Vec2 d = start - t;
        fx->transform().setRotation(TolveFunction::DirectionToQuaternion(d) * Quat::Euler(0, 0, 90));
        if (auto* ps = fx->GetComponent<ParticleSystem>()) {
            const float len = d.magnitude();
            // Size and offset follow the bolt's length: 20 units give a start size of 4 and a
            // shape centred 10 units along the local y axis.
            ps->main.startSize = kBoltSizePerUnit * len;
            ps->shape.position = {0, len * 0.5f, 0};
            fx->SetActive(true);
            ps->Play();
        } else {
            fx->SetActive(true);
        }
    }
    // The blow does not depend on the picture: damage, explosion and hole follow even when the
    // pool gave no bolt effect.
    PhysicExplode(t);
    EffectExplode(t);
    if (DigInGround* dig = DigInGround::instance())
        dig->DigAHole(t + Vec2{0, Random::Range(2.5f, 5.2f)}, Random::Range(5.0f, 10.0f));
    ++strikes_;
    return true;
}

int ThunderManager::PhysicExplode(Vec2 at) {
    return LightningStrike::PhysicExplode(at, kStrikeRadius, dameToBlock, {kStrikeSpeed, kStrikeSpeed});
}

void ThunderManager::EffectExplode(Vec2 at) { Take(PrefabsSkillName::ThunderExplodeRed, at); }

// ---------------- ice ----------------

void IceManager::ReleaseSkill() {
    SkillManagerBase::ReleaseSkill();
    CallIceColumn(TolveFunction::GetMousePosInWorld().x);
}

void IceManager::CallIceColumn(float x) {
    if (!Passed(lastTimeCallIce, kCooldown)) return;
    const float y = GroundAt(x);
    // Exactly (0, 0) is taken as no position at all. Both must be zero: x = 0 over ground at -22
    // still gets its column.
    if (x == 0 && y == 0) return;
    GameObject* go = Take(PrefabsSkillName::IceColumn, {x, y});
    if (IceColumn* c = go ? go->GetComponent<IceColumn>() : nullptr) c->RiseUp();
}

// ---------------- fire brush ----------------

void FireManager::InitInAwake() {
    SkillManagerBase::InitInAwake();
    burnableLayer = TagAndLayer::GetFireCanHitLayers();
}

void FireManager::OnEnable() {
    SkillManagerBase::OnEnable();
    // No flame is taken by a duplicate manager or before the pools exist; StartDragSkillProcess
    // takes one later if none is held.
    if (duplicate_ || !PoolMgr::instance()) return;
    fireEffect = GetFireFromPool();
}

void FireManager::OnDisable() {
    // The flame is held only while the manager is enabled. Clearing the handle afterwards keeps
    // this manager from moving a flame that the pool may have lent out again.
    if (ParticleSystem* ps = fireEffect.get()) PoolMgr::Despawn(ps->gameObject());
    fireEffect = {};
}

ParticleSystem* FireManager::GetFireFromPool() {
    GameObject* go = Take(PrefabsSkillName::FireDrag, {});
    return go ? go->GetComponent<ParticleSystem>() : nullptr;
}

void FireManager::StartDragSkillProcess() {
    SkillManagerBase::StartDragSkillProcess();
    // A reset or going home takes every skill object back, the held flame too.
    if (!fireEffect || !fireEffect->gameObject()->activeSelf()) fireEffect = GetFireFromPool();
    if (ParticleSystem* ps = fireEffect.get()) {
        const Vec2 p = TolveFunction::GetMousePosInWorld();
        ps->transform()->setPosition({p.x, p.y, 0});
        ps->Play();
    }
    // At zero, the first update of the drag burns at once instead of waiting out what the last
    // drag left.
    remainFireCountDown = 0;
    Sound(audioEnum::FireBurn);
}

void FireManager::UpdateDragSkillOnMouseDrag() {
    SkillManagerBase::UpdateDragSkillOnMouseDrag();
    UpdateFireInMousePos();
}

void FireManager::ReleaseDragSkill() {
    SkillManagerBase::ReleaseDragSkill();
    // Only stopped, not given back: the same flame is played again at the next drag.
    if (ParticleSystem* ps = fireEffect.get()) ps->Stop();
}

void FireManager::UpdateFireInMousePos() {
    ParticleSystem* ps = fireEffect.get();
    if (!ps) return;
    const Vec2 p = TolveFunction::GetMousePosInWorld();
    ps->transform()->setPosition({p.x, p.y, 0});
    // The flame follows the pointer on each call, but the burning is rationed. At 0.016 s a frame
    // the 0.05 falls to 0.034, 0.018, 0.002 and then below zero, so every fourth call burns.
    remainFireCountDown -= Time::deltaTime();
    if (remainFireCountDown > 0) return;
    remainFireCountDown = overlapFireCountDown;
    ++passes_;
    // All targets are gathered before the first is set alight, because burning one may remove
    // another; the handle test then skips it. An object with several colliders in the circle is
    // listed once for each.
    std::vector<Handle<ObjBase>> found;
    for (Collider2D* c : Physics2D::OverlapCircleAll(p, burnRadius, burnableLayer))
        if (ObjBase* o = c->gameObject()->GetComponent<ObjBase>()) found.emplace_back(o);
    for (auto& h : found)
        if (h) h->IStartBurn();
}

// ---------------- acid rain ----------------

void AcidRainManager::ReleaseSkill() {
    SkillManagerBase::ReleaseSkill();
    const Vec2 touch = TolveFunction::GetMousePosInWorld();
    CameraShake* rig = CameraShake::instance();
    const float top = rig ? rig->GetTopPosInOriginalSize().y : touch.y;
    // The cloud hangs 1.2 to 16 units below the top of the original-size view: with the top at 30,
    // between 14 and 28.8. Without a rig it is measured from the touch.
    Take(PrefabsSkillName::AcidRain, {touch.x, top - kBelowTopUnit * Random::Range(0.3f, 4.0f)});
    PlaySound();
}

void AcidRainManager::PlaySound() {
    static constexpr std::array<audioEnum, 5> acidThunder{audioEnum::AcidRainThunder1, audioEnum::AcidRainThunder2,
                                                          audioEnum::AcidRainThunder3, audioEnum::AcidRainThunder4,
                                                          audioEnum::AcidRainThunder5};
    Sound(acidThunder[static_cast<size_t>(Random::Range(0, static_cast<int>(acidThunder.size())))]);
}

// ---------------- geysers ----------------

void GeysersManager::InitInAwake() {
    SkillManagerBase::InitInAwake();
    const Vec3 p = transform()->localPosition();
    // Only the height changes. GetGroundPos starts its ray at this node's world height, so the
    // node must stay above the ground.
    transform()->setLocalPosition({p.x, kNodeHeight, p.z});
}

void GeysersManager::ReleaseSkill() {
    SkillManagerBase::ReleaseSkill();
    Take(PrefabsSkillName::Geysers, GetGroundPos(TolveFunction::GetMousePosInWorld().x));
    Sound(audioEnum::Geysers);
}

Vec2 GeysersManager::GetGroundPos(float x) const {
    const Vec3 own = transform()->position();
    // The ray can meet other things on the ground layers first, so hits are passed over until one
    // carries the ground tag. If none does, the manager's own position is the answer.
    for (const RaycastHit2D& hit : Physics2D::RaycastAll({x, own.y}, {0, -1}, kRayLength,
                                                         Layers::GetMask(TagAndLayer::groundLayerMask)))
        if (hit.collider->gameObject()->CompareTag(TagAndLayer::groundTag)) return hit.point;
    return {own.x, own.y};
}

// ---------------- lightning ball ----------------

Vec2 LightingBallManager::SpawnPoint(Vec2 touch) {
    CameraShake* rig = CameraShake::instance();
    const float ground = GroundAt(touch.x);
    // Taking the larger of the two keeps the clamp's bounds in order, which std::clamp requires.
    // With ground at -22 and top at 30, a touch at -25 becomes -22 and one at 40 becomes 30.
    const float top = std::max(ground, rig ? rig->GetTopPosInOriginalSize().y : touch.y);
    return {touch.x, std::clamp(touch.y, ground, top)};
}

void LightingBallManager::ReleaseSkill() {
    // Tested before the base release, unlike the other managers here, so a refused release does
    // nothing at all.
    if (!Passed(lastTimeDrop, delayTimeDrop)) return;
    SkillManagerBase::ReleaseSkill();
    Take(PrefabsSkillName::LightingBall, SpawnPoint(TolveFunction::GetMousePosInWorld()));
}
