/*
 * Runs one life of the grenade as a chain of coroutines. SetStart clears what the last life left
 * and starts ExplodeAuto, which blinks, waits, aims and then calls Explode; Dead reaches Explode
 * early. Explode cuts along the emitters, hides the pizza and leaves ShowLaserLineRender to fade
 * the lines and return the object to its pool. The exploded_ flag joins these paths, so a life has
 * one blast. InitInAwake must come first, as it fills the lists of emitters and lines.
 */
#include "weapons/bombs/pizza_grenade.hpp"

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/collision2d.hpp"
#include "engine/physics/physics2d.hpp"
#include "frame/audio.hpp"
#include "frame/pool_mgr.hpp"
#include "frame/tag_and_layer.hpp"
#include "frame/tolve_function.hpp"
#include "weapons/bomb_base.hpp"

using namespace eng;

void PizzaGrenade::InitInAwake() {
    ObjBase::InitInAwake();
    // Shared by the whole class: -1 means not looked up yet, so the first grenade fills it in for
    // the others.
    if (laserHitLayer == -1) laserHitLayer = TagAndLayer::GetToiletLaserHitLayer();
    if (explodeLayer == -1) explodeLayer = TagAndLayer::GetBombCanApplyLayers();
    spawnLaser.clear();
    laserLine.clear();
    prelaser.clear();
    if (Transform* holder = TolveFunction::FindFirstChildWithName(transform(), "spawnLaser"))
        for (Transform* e : holder->children()) {
            spawnLaser.emplace_back(e);
            Transform* l = TolveFunction::FindFirstChildWithName(e, "laserLine");
            Transform* p = TolveFunction::FindFirstChildWithName(e, "prelaser");
            // A missing line still takes its place as null, so index i means the same emitter in
            // all three lists.
            laserLine.emplace_back(l ? l->gameObject()->GetComponent<LineRenderer>() : nullptr);
            prelaser.emplace_back(p ? p->gameObject()->GetComponent<LineRenderer>() : nullptr);
        }
    // The fade shrinks startWidth, so the template's width is kept here for later blasts to start
    // from.
    if (laserWidth < 0 && !laserLine.empty() && laserLine.front()) laserWidth = laserLine.front()->startWidth;
    center = TolveFunction::FindFirstChildWithName(transform(), "center");
    flickerSprite = TolveFunction::FindFirstChildWithName(transform(), "flickerSprite");
    if (Transform* t = TolveFunction::FindFirstChildWithName(transform(), "distortionVfx"))
        distortionVfx = t->gameObject()->GetComponent<ParticleSystem>();
}

void PizzaGrenade::HideLines() {
    for (auto& l : laserLine)
        if (l) l->setEnabled(false);
    for (auto& l : prelaser)
        if (l) l->setEnabled(false);
}

void PizzaGrenade::SetStart() {
    gameObject()->SetActive(true);
    // A fuse left from an earlier start would set off the new life too soon.
    StopAllRoutines();
    exploded_ = false;
    lastTimeCollisionEnter = -3.4e38f;
    transform()->setRotation(Quat::identity());
    HideLines();
    if (mainSprite) mainSprite->gameObject()->SetActive(true);
    if (center) center->gameObject()->SetActive(false);
    if (flickerSprite) flickerSprite->gameObject()->SetActive(false);
    StartRoutine(RefreshJellyMesh());
    StartRoutine(ExplodeAuto());
}

Routine PizzaGrenade::RefreshJellyMesh() {
    co_await NextFrame();
    if (center) center->gameObject()->SetActive(true);
}

Routine PizzaGrenade::ExplodeAuto() {
    Log::Debug(gameObject()->name());
    // Blinking runs alongside for the full 5 s, while this routine waits 5 - 1 = 4 s and aims for
    // the last one.
    StartRoutine(FlickerAuto(kFuse));
    Log::Debug(gameObject()->name() + " 2");
    co_await Wait(kFuse - kAiming);
    co_await ShowPrelaserAuto(kAiming);
    Log::Debug(gameObject()->name() + " 3");
    Explode();
}

// Toggles the light at intervals of 0.69 s, 0.61 s, 0.53 s and so on; 5 s holds fifteen of them,
// about 4.9 s in all. The intervals add up to at most 0.69 / (1 - 0.88) = 5.75 s, so a longer
// duration would never be used up and the loop would not end by itself.
Routine PizzaGrenade::FlickerAuto(float duration) {
    GameObject* f = flickerSprite ? flickerSprite->gameObject() : nullptr;
    if (f) f->SetActive(false);
    co_await Frames(2);
    if (f) f->SetActive(true);
    float interval = kFirstBlink;
    while (true) {
        duration -= interval;
        if (duration <= 0) break;
        co_await Wait(interval);
        if (f) f->SetActive(!f->activeSelf());
        interval *= kBlinkSpeedUp;
    }
}

Routine PizzaGrenade::ShowPrelaserAuto(float duration) {
    for (auto& l : prelaser)
        if (l) l->setEnabled(true);
    while (duration > 0) {
        for (size_t i = 0; i < spawnLaser.size() && i < prelaser.size(); ++i) {
            LineRenderer* l = prelaser[i].get();
            if (!l || !spawnLaser[i]) continue;
            const Vec3 p = spawnLaser[i]->position(), up = spawnLaser[i]->up();
            l->setPositionCount(2);
            l->SetPosition(0, p);
            l->SetPosition(1, p + up * (kAimLengthFactor * maxDistanceSlice));
        }
        co_await NextFrame();
        duration -= Time::deltaTime();
    }
    for (auto& l : prelaser)
        if (l) l->setEnabled(false);
}

// Climbs the parents, so colliders on child objects count as the grenade's own. The collider must
// not be null.
bool PizzaGrenade::IsOwn(const Collider2D* c) const {
    for (const Transform* t = c->transform(); t; t = t->parent())
        if (t == transform()) return true;
    return false;
}

int PizzaGrenade::SliceLaserPhysic() {
    int cut = 0;
    for (auto& e : spawnLaser) {
        if (!e) continue;
        const Vec3 p = e->position(), up = e->up();
        // Handles: a cut that kills returns the object to its pool at once.
        std::vector<Handle<ObjBase>> hit;
        for (const RaycastHit2D& h : Physics2D::RaycastAll({p.x, p.y}, {up.x, up.y}, maxDistanceSlice, laserHitLayer)) {
            // The emitters sit inside the pizza: its lasers start in its own collider.
            if (!h.collider || IsOwn(h.collider)) continue;
            if (ObjBase* o = h.collider->gameObject()->GetComponent<ObjBase>()) hit.emplace_back(o);
        }
        for (auto& o : hit) {
            if (o) o->IDamage(Random::Range(dameToBlock.x, dameToBlock.y), Vec2{});
            // The damage may have ended the object, hence the second test; survivors are thrown
            // along the laser.
            if (o) o->ISetVelocity(Vec2{up.x, up.y} * explodeForce);
            ++cut;
        }
    }
    return cut;
}

void PizzaGrenade::Explode() {
    if (exploded_) return;
    // Set before the cutting, so that a call coming back through Dead, or the fuse running out
    // after an early death, does nothing.
    exploded_ = true;
    SliceLaserPhysic();
    IExplodeEffect();
    if (mainSprite) mainSprite->gameObject()->SetActive(false);
    if (center) center->gameObject()->SetActive(false);
    if (flickerSprite) flickerSprite->gameObject()->SetActive(false);
    for (Collider2D* c : gameObject()->GetComponentsInChildren<Collider2D>(true)) c->setEnabled(false);
    if (Audio* audio = Audio::instance()) audio->PlaySound(audioEnum::LaserSword);
}

void PizzaGrenade::IExplodeEffect() {
    StartRoutine(ShowLaserLineRender());
    if (PoolMgr* pools = PoolMgr::instance()) {
        const Vec3 p = transform()->position();
        if (GameObject* fx = pools->SpawnObject(BombBase::GetRandomExplodeEffect(), {p.x, p.y}, Quat(0, 0, 0, 0), true))
            fx->transform().setLocalScale({1, 1, 1});
    }
    if (ParticleSystem* v = distortionVfx.get()) v->Play();
}

Routine PizzaGrenade::ShowLaserLineRender() {
    for (size_t i = 0; i < spawnLaser.size() && i < laserLine.size(); ++i) {
        LineRenderer* l = laserLine[i].get();
        if (!l || !spawnLaser[i]) continue;
        const Vec3 p = spawnLaser[i]->position(), up = spawnLaser[i]->up();
        l->startWidth = laserWidth;
        l->setPositionCount(2);
        l->SetPosition(0, p);
        l->SetPosition(1, p + up * maxDistanceSlice);
        l->setEnabled(true);
    }
    co_await Wait(kLaserHold);
    // The grenade stays, hidden, until its lines have faded: only then does it go.
    for (float left = kLaserShrink; left > 0; left -= Time::deltaTime()) {
        // The factor applies to the width already shrunk, so the line thins faster than time
        // passes: with frames of 0.1 s, the factors 1, 0.8 and 0.6 leave 0.48 of the width.
        for (auto& l : laserLine)
            if (l) l->startWidth *= left / kLaserShrink;
        co_await NextFrame();
    }
    HideLines();
    // Explode turned the colliders off and SetStart does not turn them on, so this has to happen
    // before pooling.
    for (Collider2D* c : gameObject()->GetComponentsInChildren<Collider2D>(true)) c->setEnabled(true);
    ReturnToPool();
}

void PizzaGrenade::Dead() {
    ObjBase::Dead();
    Explode();
}

void PizzaGrenade::OnDisable() {
    ObjBase::OnDisable();
    StopAllRoutines();
}

// Zero counts as positive: a pizza at rest hops up and to the right, while (-1, 0) gives x from
// -32 to -30 and y from 42 to 45.
Vec2 PizzaGrenade::HopVelocity(Vec2 v) {
    const float x = Random::Range(30.0f, 32.0f), y = Random::Range(42.0f, 45.0f);
    return {v.x < 0 ? -x : x, v.y < 0 ? -y : y};
}

void PizzaGrenade::OnCollisionEnter2D(const Collision2D&) {
    if (exploded_ || !rb2) return;
    // After a contact at 1.00 s, one at 1.01 s is ignored and one at 1.03 s counts.
    if (Time::time() <= lastTimeCollisionEnter + kHopAfter) return;
    lastTimeCollisionEnter = Time::time();
    if (rb2->velocity().magnitude() < kHopBelowSpeed) rb2->setVelocity(HopVelocity(rb2->velocity()));
}

void PizzaGrenade::IOnSelecting() {
    if (!mainSprite) return;
    colorBeforeSelecting = mainSprite->color();
    mainSprite->setColor(BombBase::kSelectingColor);
}

void PizzaGrenade::IOnDraging(Vec2 d) {
    const Vec3 p = transform()->position();
    transform()->setPosition({p.x + d.x, p.y + d.y, p.z});
}

void PizzaGrenade::IOnEndSelecting() {
    if (mainSprite) mainSprite->setColor(colorBeforeSelecting);
    // The drag moved the transform, so the body is brought to the same place.
    if (rb2) {
        const Vec3 p = transform()->position();
        rb2->setPosition({p.x, p.y});
    }
}
