/*
 * Scales pushes and fire before handing them to ObjBase, and forwards bleeding and teleports to
 * the owning titan through titanv2BaseControl, which may be empty.
 */
#include "titans/v2/titanv2_part_base.hpp"

#include "frame/tolve_function.hpp"
#include "titans/v2/titanv2_base.hpp"

using eng::Vec2;

void Titanv2PartBase::Awake() {
    ObjBase::Awake();
    hj2_ = GetComponent<eng::HingeJoint2D>();
}

void Titanv2PartBase::IAddVelocityForce(Vec2 force) { ObjBase::IAddVelocityForce(force * kPushScale); }
void Titanv2PartBase::ISetVelocity(Vec2 force) { ObjBase::ISetVelocity(force * kPushScale); }
void Titanv2PartBase::ISetAngularForce(float force) { ObjBase::ISetAngularForce(force * kPushScale); }
void Titanv2PartBase::IDamageByFire(float dame) { ObjBase::IDamageByFire(dame * kFireDamageScale); }

void Titanv2PartBase::IDamage(float dame, Vec2 pos) {
    ObjBase::IDamage(dame, pos);
    if (Titanv2Base* t = titanv2BaseControl.get()) {
        const eng::Vec3 p = transform()->position();
        t->BloodEffect({p.x, p.y});
    }
}

void Titanv2PartBase::ITeleport(Vec2 pos) {
    if (Titanv2Base* t = titanv2BaseControl.get()) t->Teleport(pos);
}

void Titanv2PartBase::OnJointBreak2D(eng::Joint2D* joint) {
    (void)joint;
    // Dead is empty in this class, so only a subclass that overrides it reacts to the break.
    Dead();
    if (bodyType == BodyType::head) return;
    // The part is switched off, not destroyed; a foot's OnDisable then gives back its ground
    // contacts.
    if (TolveFunction::GetRandom(kVanishOnBreakPercent)) gameObject()->SetActive(false);
}

// Limits of (-10, 25) become (-25, 10), and a second flip restores them.
void Titanv2PartBase::FlipHingeJoint() {
    if (eng::HingeJoint2D* h = hj2_.get()) h->setLimits(MirroredLimits(h->limits()));
}
