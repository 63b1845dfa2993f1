/*
 * Turns a weapon's contact with a fast body into an area strike. OnCollisionEnter2D checks armed
 * and passes the other body to DamagerInTarget, which tests speed and cooldown, gathers targets
 * around damagerPos, then damages and throws them and plays the effect. Awake must have run first,
 * since it sets the layer and damagerPos.
 */
#include "titans/v1/titan_hammer_strike.hpp"

#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/physics2d.hpp"
#include "frame/audio.hpp"
#include "frame/pool_mgr.hpp"
#include "frame/tag_and_layer.hpp"
#include "frame/tolve_function.hpp"
#include "world/obj_base.hpp"

using namespace eng;

void TitanHammerStrike::Awake() {
    // damagerLayer is shared by all strikes; -1 means it has not been looked up yet.
    if (damagerLayer == -1) damagerLayer = TagAndLayer::GetCameraManHammerDamagerLayer();
    damagerPos = TolveFunction::FindFirstChildWithName(transform(), "damagerPos");
    if (!damagerPos) damagerPos = transform();
}

void TitanHammerStrike::OnCollisionEnter2D(const Collision2D& c) {
    if (!armed()) return;
    DamagerInTarget(c.rigidbody);
}

bool TitanHammerStrike::DamagerInTarget(Rigidbody2D* other) {
    if (!other || other->velocity().sqrMagnitude() < kMinSqrSpeed) return false;
    if (Time::time() - lastTimeDamagerTarget < kCooldown) return false;
    // The cooldown starts here, even if nothing turns out to be in reach.
    lastTimeDamagerTarget = Time::time();
    ++strikes_;
    const Vec3 c3 = damagerPos->position();
    const Vec2 centre{c3.x, c3.y};
    contactCl2 = Physics2D::OverlapCircleAll(centre, kRadius, damagerLayer);
    const Transform* ownRoot = transform()->root();
    // Targets are held as handles because IDamage may destroy one, hence the second test of h
    // after it.
    std::vector<Handle<ObjBase>> objs;
    for (Collider2D* cl : contactCl2) {
        if (!cl || cl->transform()->root() == ownRoot) continue;
        if (ObjBase* o = cl->gameObject()->GetComponent<ObjBase>()) objs.emplace_back(o);
    }
    for (Handle<ObjBase>& h : objs) {
        if (!h) continue;
        const Vec3 p = h->transform()->position();
        h->IDamage(Random::Range(kDamageMin, kDamageMax), {p.x, p.y});
        if (!h || h->isDead()) continue;
        const Vec3 off = p - c3;
        const float len = off.magnitude();
        // A target exactly at the centre has no direction; zero avoids dividing by 0.
        const Vec2 dir = len > 0 ? Vec2{off.x / len, off.y / len} : Vec2{};
        // The whole-number Range leaves out its upper bound, hence the + 1.
        h->ISetVelocity(dir * static_cast<float>(Random::Range(kPushMin, kPushMax + 1)));
    }
    ThunderEffect();
    return true;
}

void TitanHammerStrike::ThunderEffect() {
    if (Audio* audio = Audio::instance()) audio->PlaySound(audioEnum::Thunder);
    const Vec3 c = damagerPos->position();
    if (PoolMgr* pools = PoolMgr::instance())
        if (GameObject* fx = pools->SpawnObject(PrefabsEffectName::CameraManHammerHit, Vec2{c.x, c.y}))
            fx->transform().setLocalScale({1, 1, 0});
}
