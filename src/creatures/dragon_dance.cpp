/*
 * Runs one pooled dragon's act, which begins with LoadPath: it resets the copy, opens a portal,
 * starts the path tween and starts the timer that ends the act. The tween moves the root, and
 * LateUpdate derives the head's heading from that movement. The timer does not wait for the tween,
 * so a long path is cut short. Every ending goes through OnDisable, which stops whatever is still
 * running and balances the spawn count.
 */
#include "creatures/dragon_dance.hpp"

#include <cmath>

#include "creatures/creature_stats.hpp"
#include "creatures/summoned_kit.hpp"
#include "engine/anim/tail_chain.hpp"
#include "engine/core/random.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/tween/sprite_tweens.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tweens.hpp"
#include "frame/pool_mgr.hpp"
#include "frame/tolve_function.hpp"
#include "world/main_map.hpp"

using namespace eng;
using K = SummonedKit;

void DragonDance::Awake() {
    snowEf = TolveFunction::FindAllChildrenWithName<ParticleSystem>(transform(), "snowEf");
    // The true also collects inactive children, so hidden parts are faded and restored with the
    // rest.
    dragonSprite = gameObject()->GetComponentsInChildren<SpriteRenderer>(true);
    head = TolveFunction::FindFirstChildWithName(transform(), "head");
}

void DragonDance::Start() { Subscribe(); }

// Called from Start and again from LoadPath, so a copy that found no map the first time gets
// another chance; the flag keeps it to one listener. The subscription outlasts trips to the pool,
// hence the active check, which leaves a copy already put away alone.
void DragonDance::Subscribe() {
    if (subscribed_) return;
    if (MainMap* map = MainMap::instance()) {
        Handle<DragonDance> self(this);
        clearListener_ = map->onClearMapAction.AddListener(this, [self] {
            if (self && self->gameObject()->activeInHierarchy()) self->DestroyThis();
        });
        subscribed_ = true;
    }
}

void DragonDance::OnDisable() {
    StopAllRoutines();
    Tweens::Kill(transform());
    for (SpriteRenderer* sr : dragonSprite) Tweens::Kill(sr);
    // Needed when the dragon goes before the portal's 2.8 s are up, as on a map clear: the routine
    // that would have closed it was stopped above.
    if (portal) PoolMgr::Despawn(portal.get());
    portal = {};
    // out_ pairs each recorded spawn with one recorded departure; a copy disabled without having
    // been given a path records nothing.
    if (out_) CreatureStats::RecordGone(kKind);
    out_ = false;
}

void DragonDance::OnDestroy() {
    if (subscribed_)
        if (MainMap* map = MainMap::instance()) map->onClearMapAction.RemoveListener(clearListener_);
    subscribed_ = false;
}

void DragonDance::ShowSnow() {
    for (ParticleSystem* ps : snowEf) {
        ps->gameObject()->SetActive(true);
        ps->Play();
    }
}

void DragonDance::HideSnow() {
    for (ParticleSystem* ps : snowEf) ps->gameObject()->SetActive(false);
}

void DragonDance::LoadPath(const std::vector<Vec2>& path) {
    // A path needs two points to have a direction. Returning this early leaves the copy uncounted
    // and unchanged.
    if (path.size() < 2) return;
    Subscribe();
    if (!out_) CreatureStats::RecordSpawned(kKind);
    out_ = true;
    pathEnded = false;
    // A copy back from its pool starts whole: collider on, every sprite opaque.
    if (auto* cl = GetComponent<Collider2D>()) cl->setEnabled(true);
    for (SpriteRenderer* sr : dragonSprite) {
        Tweens::Kill(sr);
        Color c = sr->color();
        c.a = 1;
        sr->setColor(c);
    }
    K::Play(audioEnum::DragonDanceFly);
    K::Play(audioEnum::DragonDanceOpen);
    std::vector<Vec3> pts;
    pts.reserve(path.size());
    for (Vec2 p : path) pts.push_back({p.x, p.y, 0});
    ShowSnow();
    Vec2 dir = path[1] - path[0];
    // Two coinciding first points give a zero direction instead of a division by zero; the tail is
    // then laid out to the left.
    dir = dir.magnitude() > 1e-5f ? dir.normalized() : Vec2{};
    CreatePortal(path[0], dir);
    transform()->setPosition(pts[0]);
    // Set along with the position, so the next LateUpdate does not take the jump to the start for
    // flight.
    lastPos_ = path[0];
    // The body is laid out behind the head: for a path starting (0,0), (3,4) dir is (0.6, 0.8) and
    // the chain gets (-0.6, -0.8).
    if (auto* chain = GetComponent<TailChain>()) chain->LayOut(dir.sqrMagnitude() > 0 ? -dir : Vec2{-1, 0});
    Handle<DragonDance> self(this);
    // Speed-based, so the third argument is units per second: at 30, a 120-unit path takes 4 s.
    DOPath(transform(), pts, speed, PathType::Linear, 10).SetSpeedBased().SetEase(Ease::Linear).OnComplete([self] {
        if (!self) return;
        self->pathEnded = true;
        if (auto* cl = self->GetComponent<Collider2D>()) cl->setEnabled(false);
    });
    StartRoutine(LeaveByPortal());
}

// The head turns the way it flies; the body's segments follow it on their own.
void DragonDance::LateUpdate() {
    const Vec2 p = K::Pos2(transform());
    const Vec2 d = p - lastPos_;
    lastPos_ = p;
    // Below 0.001 units of movement the head keeps its last heading, since the angle of so small a
    // step means little.
    if (!head || d.sqrMagnitude() < 1e-6f) return;
    const float angle = std::atan2(d.y, d.x) * kRad2Deg;
    head->setRotation(Quat::Euler(0, 0, angle));
    const Vec3 s = head->localScale();
    // Upright whichever way it flies.
    const float sy = std::fabs(s.y) * (std::cos(angle * kDeg2Rad) < 0 ? -1.0f : 1.0f);
    if (sy != s.y) head->setLocalScale({s.x, sy, s.z});
}

void DragonDance::CreatePortal(Vec2 point, Vec2 direction) {
    if (portal) PoolMgr::Despawn(portal.get());
    portal = {};
    GameObject* p = K::Effect(PrefabsEffectName::DragonDancePortal, point);
    if (!p) return;
    p->transform().setLocalScale({1, 1, 1});
    portal = Handle<GameObject>(p);
    // The axis is aimed first and then carried along by the quarter turn of the whole portal; in
    // the other order its world rotation would overwrite that turn.
    if (Transform* axis = TolveFunction::FindFirstChildWithName(p->transformPtr(), "axis"))
        axis->setRotation(TolveFunction::GetQuaternionFromDirection(direction));
    p->transform().Rotate({0, 0, 90});
    StartRoutine(DisablePortalAuto());
}

Routine DragonDance::DisablePortalAuto() {
    co_await Wait(kPortalSeconds);
    if (!portal) co_return;
    Transform* axis = TolveFunction::FindFirstChildWithName(portal->transformPtr(), "axis");
    Transform* core = TolveFunction::FindFirstChildWithName(portal->transformPtr(), "core");
    // Rotation and position are read before the despawn, because the collapse effect has to appear
    // where the portal stood.
    const Quat rot = axis ? axis->rotation() : Quat::identity();
    const Vec2 at = core ? K::Pos2(core) : K::Pos2(portal->transformPtr());
    PoolMgr::Despawn(portal.get());
    portal = {};
    if (GameObject* c = K::Effect(PrefabsEffectName::DragonDancePortalColapse, at, rot)) c->transform().setLocalScale({1, 1, 1});
}

Routine DragonDance::LeaveByPortal() {
    co_await Wait(Random::Range(4.0f, 5.0f));
    for (SpriteRenderer* sr : dragonSprite) DOFade(sr, 0, kFadeSeconds).SetEase(Ease::InSine);
    HideSnow();
    // Slightly longer than the 0.3 s fade, so the sprites are fully clear before the copy goes
    // back.
    co_await Wait(0.31f);
    DestroyThis();
}

// Back to the pool, where the next summon takes it again (the copy is not destroyed: the
// pool would be left holding a dead entry).
void DragonDance::DestroyThis() { PoolMgr::Despawn(gameObject()); }
