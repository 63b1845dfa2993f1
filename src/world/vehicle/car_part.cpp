/*
 * Makes blocks act as parts of one car: damage, acid and vines that reach a part are passed on to
 * its vehicle, while a part without a vehicle mostly behaves as a plain block. A hit first brings
 * a caged car out of its cage, then does its damage. GasTank adds an explosion when it breaks,
 * which hurts, ignites and pushes nearby objects and then the tank itself.
 */
#include "world/vehicle/car_part.hpp"

#include <algorithm>
#include <vector>

#include "engine/core/random.hpp"
#include "engine/physics/physics2d.hpp"
#include "frame/audio.hpp"
#include "frame/pool_mgr.hpp"
#include "frame/tag_and_layer.hpp"
#include "world/vehicle/vehicle_control.hpp"

using namespace eng;

void CarPart::Awake() {
    BlockBase::Awake();
    if (mainSprite) ownSprite_ = mainSprite->sprite();
    // Remembered here so that OnEnable can tie the weld to the same body again.
    if (FixedJoint2D* j = GetFixedJoint()) jointPartner_ = j->connectedBody();
}

void CarPart::OnEnable() {
    BlockBase::OnEnable();
    if (!vehicle) return;  // alone, it falls like any block
    // The weld holds the part to the car's own body, never to the world.
    if (FixedJoint2D* j = GetFixedJoint(); j && jointPartner_) j->setConnectedBody(jointPartner_.get());
    // A part with a vehicle starts each enabling held still; one without has already returned and
    // keeps what the base set.
    if (rb2) rb2->setBodyType(RigidbodyType2D::Static);
}

void CarPart::RefreshData() {
    BlockBase::RefreshData();
    // Every part shows its own piece of the car, not the car's catalogue picture.
    if (mainSprite && ownSprite_) mainSprite->setSprite(ownSprite_);
}

void CarPart::Dead() {
    BlockBase::Dead();
    onDead.Invoke();
}

void CarPart::OnBrokenEvent() {
    if (!vehicle) {
        BlockBase::OnBrokenEvent();
        return;
    }
    vehicle.get()->GetDamage();
}

void CarPart::LeaveCageOnHit() {
    if (Caged()) vehicle.get()->OutCage();
}

void CarPart::IDamage(float damage, Vec2 hitPoint) {
    // Out first: a blast that damages the car then throws it, and a kinematic part pushed
    // while its car still counted as caged would drift away from the rest.
    LeaveCageOnHit();
    BlockBase::IDamage(damage, hitPoint);
}

void CarPart::IDamageByFire(float damage) {
    LeaveCageOnHit();
    BlockBase::IDamageByFire(damage);
}

void CarPart::ISetVelocity(Vec2 v) {
    if (Caged()) return;
    const float x = std::clamp(v.x, -kMaxPushX, kMaxPushX);
    // The lift is added before clamping, so even a zero push comes out with a vertical speed, and
    // the total still stays within kMinPushY and kMaxPushY.
    const float y = std::clamp(v.y + kPushLiftY, kMinPushY, kMaxPushY);
    ObjBase::ISetVelocity({x, y});
    // Spin is drawn in proportion to the clamped speed, in either direction, and is limited again
    // by ISetAngularForce.
    ISetAngularForce(Vec2{x, y}.magnitude() * Random::Range(-kSpinFactor, kSpinFactor));
}

void CarPart::ISetAngularForce(float f) { ObjBase::ISetAngularForce(std::clamp(f, -kMaxSpin, kMaxSpin)); }

void CarPart::IStartErosive(bool spreadAround) {
    (void)spreadAround;
    // Acid on a burning part only puts the fire out; it neither damages nor marks the part this
    // time.
    if (isBurning) {
        IStopBurning();
        return;
    }
    if (!CheckCanAffectByAcid()) return;
    // Damage comes before the isErosive_ test, so repeated acid hurts again while the vehicle is
    // told only on the first marking.
    DamagerByAcid();
    if (isErosive_) return;
    isErosive_ = true;
    if (vehicle && gameObject()->activeInHierarchy()) vehicle.get()->MakeAcid();
}

void CarPart::ICreateVines() {
    if (holdVines_) return;
    holdVines_ = true;
    if (vehicle) vehicle.get()->MakeVines();
}

// ---------------- the fuel tank ----------------

void GasTank::InitInAwake() {
    CarPart::InitInAwake();
    // -1 means no layer mask was set, so a mask chosen beforehand is kept.
    if (canApplyForceLayer == -1) canApplyForceLayer = TagAndLayer::GetObjectBaseSpearFireLayers();
}

// Scales the damage, then goes through CarPart so that fire also brings the car out of its cage.
void GasTank::IDamageByFire(float damage) { CarPart::IDamageByFire(damage * kFireDamageFactor); }

void GasTank::OnBrokenEvent() {
    if (!vehicle) {
        BlockBase::OnBrokenEvent();
        return;
    }
    vehicle.get()->GetDamage();
    if (Audio* audio = Audio::instance()) audio->PlaySound(audioEnum::PetrolExplode);
    IExplodePhysics();
    IExplodeEffect();
}

void GasTank::IExplodePhysics() {
    const Vec3 c3 = transform()->position();
    const Vec2 centre{c3.x, c3.y};
    // Picked first: a neighbour that breaks changes the world under the query.
    std::vector<Handle<ObjBase>> hit;
    bool selfFound = false;
    int budget = blocksAffectedCount;
    for (Collider2D* c : Physics2D::OverlapCircleAll(centre, damageRadius, canApplyForceLayer)) {
        ObjBase* o = c->gameObject()->GetComponent<ObjBase>();
        if (!o) continue;
        if (o == this) {
            selfFound = true;
            continue;
        }
        // Skips instead of leaving the loop, since the tank itself may still come later in the
        // results and selfFound must be set.
        if (budget <= 0) continue;
        --budget;
        hit.emplace_back(o);
    }
    for (auto& h : hit) {
        // The handle is tested again after damage and after burning, as either call may destroy
        // the object.
        if (!h) continue;
        h->IDamage(Random::Range(dameToBlock.x, dameToBlock.y), Vec2{});
        if (h) h->IStartBurn();
        if (!h) continue;
        const Vec3 p = h->transform()->position();
        Vec2 d{p.x - centre.x, p.y - centre.y};
        const float len = d.magnitude();
        // The offset is scaled to length force: an offset of (3, 4) with force 10 gives (6, 8).
        // Below kMinPushDistance there is no usable direction, and dividing by a length near zero
        // would blow up, so the push is zero.
        h->ISetVelocity(len < kMinPushDistance ? Vec2{} : d * (force / len));
    }
    // The tank cannot be pushed from its own centre, so its direction runs from the vehicle's
    // position to the tank. This needs the tank's layer to be in the query mask.
    if (selfFound && vehicle) {
        const Vec3 r = vehicle.get()->transform()->position();
        Vec2 d{centre.x - r.x, centre.y - r.y};
        const float len = d.magnitude();
        ISetVelocity(len < kMinPushDistance ? Vec2{} : d * (force / len));
    }
}

void GasTank::IExplodeEffect() {
    if (PoolMgr* pools = PoolMgr::instance())
        if (GameObject* fx = pools->SpawnObject(PrefabsEffectName::PetrolDetructionEffect, Vec2{}, Quat(0, 0, 0, 0), true))
            fx->transform().setPosition(transform()->position());
}
