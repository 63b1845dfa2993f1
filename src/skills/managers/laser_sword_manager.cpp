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
#include "world/obj_base.hpp"

using namespace eng;

void LaserSwordManager::InitInAwake() {
    SkillManagerBase::InitInAwake();
    cutingLayer = TagAndLayer::GetBulletHitLayer();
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
    if (LineRenderer* line = preCutting.get()) line->SetPositions({{startCuttingPos.x, startCuttingPos.y, 0}});
    startCutting = true;
    Log::Debug("start ");
}

void LaserSwordManager::UpdateDragSkillOnMouseDrag() {
    SkillManagerBase::UpdateDragSkillOnMouseDrag();
    currenMousePos = TolveFunction::GetMousePosInWorld();
    if (Vec2::Distance(currenMousePos, lastMousePos) > kFastStroke) {
        const Vec2 gap = currenMousePos - lastMousePos;
        const Vec2 dir = gap.magnitude() < 1e-5f ? Vec2{} : gap.normalized();
        startCutting = false;
        if (static_cast<int>(cuttingInfors.size()) < kMaxCutPoints) {
            cuttingInfors.push_back({currenMousePos, dir});
            if (LineRenderer* line = preCutting.get()) {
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
    for (TrailRenderer* t : go->GetComponentsInChildren<TrailRenderer>(true)) t->Clear();
    return go;
}

void LaserSwordManager::CuttingAnimation2() {
    if (cuttingInfors.empty()) return;
    std::vector<cuttingInfor> replay;
    replay.swap(cuttingInfors);
    std::vector<Vec3> path;
    path.reserve(replay.size());
    for (const cuttingInfor& c : replay) path.push_back({c.startCut.x, c.startCut.y, 0});

    GameObject* trail = GetCuttingEffect(replay.front().startCut);
    if (!trail) return;
    trails_.emplace_back(trail);
    Handle<GameObject> held(trail);
    Handle<LaserSwordManager> self(this);
    DOPath(trail->transformPtr(), path, kSlashSpeed, PathType::Linear)
        .SetSpeedBased()
        .SetEase(Ease::Linear)
        .OnWaypointChange([self, replay](int i) {
            if (!self || i < 0 || i + 1 >= static_cast<int>(replay.size())) return;
            if (Audio* audio = Audio::instance()) audio->PlaySound(audioEnum::LaserSword);
            const cuttingInfor& a = replay[static_cast<size_t>(i)];
            self->CuttingPhysic(a.startCut, a.cutDirection, Vec2::Distance(a.startCut, replay[static_cast<size_t>(i) + 1].startCut));
        })
        .OnComplete([self, held] {
            if (self && self->gameObject()->activeInHierarchy()) self->StartRoutine(self->DespawnTrai(held));
            else if (held) {
                PoolMgr::Despawn(held.get());
                if (self) self->Forget(held.get());
            }
        });
}

Routine LaserSwordManager::DespawnTrai(Handle<GameObject> trail) {
    co_await Wait(kTrailLinger);
    if (trail) {
        PoolMgr::Despawn(trail.get());
        Forget(trail.get());
    }
}

void LaserSwordManager::Forget(GameObject* trail) {
    trails_.erase(std::remove_if(trails_.begin(), trails_.end(),
                                 [trail](const Handle<GameObject>& h) { return !h || h.get() == trail; }),
                  trails_.end());
}

int LaserSwordManager::CuttingPhysic(Vec2 start, Vec2 direction, float distance) {
    ++segments_;
    const float force = static_cast<float>(Random::Range(kForceMin, kForceMax));
    const std::vector<RaycastHit2D> hits = Physics2D::RaycastAll(start, direction, distance, cutingLayer);
    if (hits.empty()) return 0;
    const Vec2 lastPoint = hits.back().point;
    std::vector<Handle<ObjBase>> objs;
    for (const RaycastHit2D& h : hits)
        if (ObjBase* o = h.collider->gameObject()->GetComponent<ObjBase>()) objs.emplace_back(o);
    int pushed = 0;
    for (auto& h : objs)
        if (h) {
            h->IAddVelocityForce(direction * force);
            ++pushed;
        }
    CuttingSparkEffect(lastPoint, direction);
    return pushed;
}

void LaserSwordManager::CuttingSparkEffect(Vec2 point, Vec2 direction) {
    PoolMgr* pools = PoolMgr::instance();
    if (!pools) return;
    // Its up axis points back against the stroke.
    const Vec2 up = direction * -1.0f;
    const Quat turn = Quat::Euler(0, 0, std::atan2(up.y, up.x) * kRad2Deg - 90);
    pools->SpawnObject(PrefabsSkillName::LaserSwordSpark, point, turn, true);
}

int LaserSwordManager::liveTrails() const {
    int n = 0;
    for (const auto& h : trails_)
        if (h && h->activeSelf()) ++n;
    return n;
}

void LaserSwordManager::OnDisable() {
    StopAllRoutines();
    // Every replay still under way or lingering goes back now, not only the latest.
    std::vector<Handle<GameObject>> live;
    live.swap(trails_);
    for (auto& h : live)
        if (GameObject* go = h.get()) {
            Tweens::Kill(go->transformPtr(), false);
            PoolMgr::Despawn(go);
        }
    cuttingInfors.clear();
    if (LineRenderer* line = preCutting.get()) line->setPositionCount(0);
}

void LaserSwordManager::OnDestroy() {
    SkillManagerBase::OnDestroy();
    StopAllRoutines();
}
