/*
 * Records the fast parts of a drag as cut points, then on release replays them with a pooled slash
 * that flies along the points. At each waypoint but the last, a ray cuts ahead, pushes the objects
 * it hits and leaves a spark. Replays can overlap and outlast the stroke, so each keeps its own
 * copy of the points and remembers which life of the slash it took. That life check keeps a late
 * callback from touching a slash already reused by a newer replay.
 */
#include "skills/managers/laser_sword_manager.hpp"

#include <algorithm>

#include "engine/core/random.hpp"
#include "engine/physics/physics2d.hpp"
#include "engine/render/trail_renderer.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "frame/audio.hpp"
#include "frame/pool_mgr.hpp"
#include "frame/tag_and_layer.hpp"
#include "frame/tolve_function.hpp"
#include "weapons/disasters/laser_sword_slash.hpp"
#include "world/obj_base.hpp"

using namespace eng;

void LaserSwordManager::InitInAwake() {
    SkillManagerBase::InitInAwake();
    cutingLayer = TagAndLayer::GetBulletHitLayer();
    // An existing child of this name is used as it is; the widths, colours and sorting below apply
    // only to a line built here.
    Transform* line = TolveFunction::FindFirstChildWithName(transform(), "preCutting");
    if (!line) {
        line = GameObject::Create("preCutting", transform())->transformPtr();
        auto* r = line->gameObject()->AddComponent<LineRenderer>();
        r->startWidth = r->endWidth = 0.12f;
        r->startColor = {0.6f, 0.9f, 1.0f, 0.8f};
        r->endColor = {0.9f, 1.0f, 1.0f, 0.8f};
        r->setSortingLayerName(TagAndLayer::EffectOverlaySortingLayer);
        r->setSortingOrder(19);
    }
    preCutting = line->gameObject()->GetComponent<LineRenderer>();
}

void LaserSwordManager::StartDragSkillProcess() {
    SkillManagerBase::StartDragSkillProcess();
    lastMousePos = TolveFunction::GetMousePosInWorld();
    startCuttingPos = lastMousePos;
    // Resets the preview to a single point. The start is only drawn: cuttingInfors receives points
    // from the drag updates alone.
    if (LineRenderer* line = preCutting.get()) line->SetPositions({{startCuttingPos.x, startCuttingPos.y, 0}});
    startCutting = true;
    Log::Debug("start ");
}

void LaserSwordManager::UpdateDragSkillOnMouseDrag() {
    SkillManagerBase::UpdateDragSkillOnMouseDrag();
    currenMousePos = TolveFunction::GetMousePosInWorld();
    // Measures the movement since the last update, not since the last recorded point, so a slow
    // drag records nothing however far it goes.
    if (Vec2::Distance(currenMousePos, lastMousePos) > kFastStroke) {
        const Vec2 gap = currenMousePos - lastMousePos;
        const Vec2 dir = gap.magnitude() < 1e-5f ? Vec2{} : gap.normalized();
        startCutting = false;
        // Once the limit is reached, further points are dropped from both the record and the
        // preview, so the two stay in step.
        if (static_cast<int>(cuttingInfors.size()) < kMaxCutPoints) {
            cuttingInfors.push_back({currenMousePos, dir});
            if (LineRenderer* line = preCutting.get()) {
                // The count grows first so that the new last index exists: one point becomes two,
                // and index 1 is written.
                line->setPositionCount(line->positionCount() + 1);
                line->SetPosition(line->positionCount() - 1, {currenMousePos.x, currenMousePos.y, 0});
            }
        }
    }
    lastMousePos = currenMousePos;
}

void LaserSwordManager::ReleaseDragSkill() {
    SkillManagerBase::ReleaseDragSkill();
    CuttingAnimation2();
    if (LineRenderer* line = preCutting.get()) line->setPositionCount(0);
    Log::Debug("realease ");
}

GameObject* LaserSwordManager::GetCuttingEffect(Vec2 at) {
    PoolMgr* pools = PoolMgr::instance();
    GameObject* go = pools ? pools->SpawnObject(PrefabsSkillName::LaserSwordSlash, at, Quat(0, 0, 0, 0), true) : nullptr;
    if (!go) return nullptr;
    // A reused slash may still hold trail points from its last flight, which would draw a streak
    // from there to the new start.
    for (TrailRenderer* t : go->GetComponentsInChildren<TrailRenderer>(true)) t->Clear();
    return go;
}

void LaserSwordManager::CuttingAnimation2() {
    if (cuttingInfors.empty()) return;
    std::vector<cuttingInfor> replay;
    // Takes the points out at once, so the next stroke records into an empty list while this
    // replay runs. They are used up even if no slash can be had below.
    replay.swap(cuttingInfors);
    std::vector<Vec3> path;
    path.reserve(replay.size());
    for (const cuttingInfor& c : replay) path.push_back({c.startCut.x, c.startCut.y, 0});

    GameObject* trail = GetCuttingEffect(replay.front().startCut);
    auto* slash = trail ? trail->GetComponent<LaserSwordSlash>() : nullptr;
    if (!slash) return;
    const LiveTrail live{Handle<GameObject>(trail), slash->life()};
    // A slash back from its pool ended whatever replay held it before.
    std::erase_if(trails_, [trail](const LiveTrail& t) { return !t.go || t.go.get() == trail; });
    trails_.push_back(live);
    // The tween can outlive this manager, so its callbacks hold a handle and test it.
    Handle<LaserSwordManager> self(this);
    DOPath(trail->transformPtr(), path, kSlashSpeed, PathType::Linear)
        .SetSpeedBased()
        .SetEase(Ease::Linear)
        .OnWaypointChange([self, live, replay](int i) {
            // Three points give two cuts, at waypoints 0 and 1; the last has no next point to
            // measure to. A single point gives none.
            if (!self || !live.Current() || i < 0 || i + 1 >= static_cast<int>(replay.size())) return;
            if (Audio* audio = Audio::instance()) audio->PlaySound(audioEnum::LaserSword);
            const cuttingInfor& a = replay[static_cast<size_t>(i)];
            self->CuttingPhysic(a.startCut, a.cutDirection, Vec2::Distance(a.startCut, replay[static_cast<size_t>(i) + 1].startCut));
        })
        .OnComplete([self, live] {
            // An active manager lets the trail linger first. An inactive one returns the slash at
            // once, and if the manager is gone the slash is despawned directly, as there is no
            // list left to update.
            if (self && self->gameObject()->activeInHierarchy()) self->StartRoutine(self->DespawnTrai(live));
            else if (self) self->ReturnTrail(live);
            else if (live.Current()) PoolMgr::Despawn(live.go.get());
        });
}

// True only while the object exists, is switched on and still has the remembered life. A record
// made in life 3 stops matching once the slash is in life 4.
bool LaserSwordManager::LiveTrail::Current() const {
    GameObject* g = go.get();
    auto* slash = g ? g->GetComponent<LaserSwordSlash>() : nullptr;
    return slash && slash->life() == life && g->activeSelf();
}

// The record is passed by value, so the coroutine keeps its own copy across the wait.
Routine LaserSwordManager::DespawnTrai(LiveTrail trail) {
    co_await Wait(kTrailLinger);
    ReturnTrail(trail);
}

void LaserSwordManager::ReturnTrail(const LiveTrail& trail) {
    // Only in the life this replay took it for: taken again since, it belongs to a newer one.
    if (trail.Current()) PoolMgr::Despawn(trail.go.get());
    // Matches both object and life, so a newer entry for the same slash stays listed.
    std::erase_if(trails_, [&trail](const LiveTrail& t) { return !t.go || (t.go == trail.go && t.life == trail.life); });
}

// Casts one ray and returns how many pushes were made; segments_ counts the call even when nothing
// is hit. One random force is shared by all objects on the segment.
int LaserSwordManager::CuttingPhysic(Vec2 start, Vec2 direction, float distance) {
    ++segments_;
    const float force = static_cast<float>(Random::Range(kForceMin, kForceMax));
    const std::vector<RaycastHit2D> hits = Physics2D::RaycastAll(start, direction, distance, cutingLayer);
    if (hits.empty()) return 0;
    const Vec2 lastPoint = hits.back().point;
    // Collected as handles before any push, since a push may destroy an object further down the
    // list.
    std::vector<Handle<ObjBase>> objs;
    for (const RaycastHit2D& h : hits)
        if (ObjBase* o = h.collider->gameObject()->GetComponent<ObjBase>()) objs.emplace_back(o);
    int pushed = 0;
    for (auto& h : objs)
        if (h) {
            h->IAddVelocityForce(direction * force);
            ++pushed;
        }
    // Also reached when the ray hit only things without an ObjBase, so a spark can appear with a
    // result of 0.
    CuttingSparkEffect(lastPoint, direction);
    return pushed;
}

void LaserSwordManager::CuttingSparkEffect(Vec2 point, Vec2 direction) {
    PoolMgr* pools = PoolMgr::instance();
    if (!pools) return;
    // Its up axis points back against the stroke.
    const Vec2 up = direction * -1.0f;
    // The up axis sits at 90 degrees when unrotated, hence the subtraction. For a stroke along (0,
    // 1), up is (0, -1), atan2 gives -90 and the turn is -180, which points the spark downwards.
    const Quat turn = Quat::Euler(0, 0, std::atan2(up.y, up.x) * kRad2Deg - 90);
    pools->SpawnObject(PrefabsSkillName::LaserSwordSpark, point, turn, true);
}

int LaserSwordManager::liveTrails() const {
    int n = 0;
    for (const LiveTrail& t : trails_)
        if (t.Current()) ++n;
    return n;
}

void LaserSwordManager::OnDisable() {
    // Ends the lingering waits first, as the loop below returns their slashes itself.
    StopAllRoutines();
    // Every replay still under way or lingering goes back now, not only the latest.
    std::vector<LiveTrail> live;
    // Emptied before the despawns, so the list holds no stale records while slashes go back.
    live.swap(trails_);
    for (const LiveTrail& t : live)
        if (t.Current()) {
            // The tween must end before the despawn, or it would go on moving an object that is
            // back in the pool.
            Tweens::Kill(t.go->transformPtr(), false);
            PoolMgr::Despawn(t.go.get());
        }
    // Drops a stroke cut off before its release, so its points do not join the next one.
    cuttingInfors.clear();
    if (LineRenderer* line = preCutting.get()) line->setPositionCount(0);
}

void LaserSwordManager::OnDestroy() {
    SkillManagerBase::OnDestroy();
    StopAllRoutines();
}
