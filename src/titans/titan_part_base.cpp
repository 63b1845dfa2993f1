/*
 * Passes what happens to a titan's body part on to the titan that owns it. Hits run the ObjBase
 * handling first and then ask the titan for blood, a teleport is forwarded, and a broken joint
 * goes through Dead before the part may be hidden. A foot keeps a list of touching collider pairs
 * and calls FootContactsChanged when a begin, an end or a disable changes that list.
 */
#include "titans/titan_part_base.hpp"

#include <algorithm>

#include "engine/physics/collision2d.hpp"
#include "frame/tolve_function.hpp"
#include "titans/titan_base.hpp"

using namespace eng;

void TitanPartBase::InitInAwake() {
    ObjBase::InitInAwake();
    hj2_ = GetComponent<HingeJoint2D>();
}

void TitanPartBase::IDamage(float damage, Vec2 hitPoint) {
    ObjBase::IDamage(damage, hitPoint);
    if (TitanBase* titan = titanBaseControl.get()) {
        const Vec3 p = transform()->position();
        titan->BloodEffect({p.x, p.y});
    }
}

void TitanPartBase::IDamageByFire(float damage) { ObjBase::IDamageByFire(damage * kFireDamageFactor); }

void TitanPartBase::Dead() {
    if (deadUnjoints)
        if (HingeJoint2D* j = hj2_.get()) j->setEnabled(false);
}

void TitanPartBase::ITeleport(Vec2 exitPoint) {
    if (TitanBase* titan = titanBaseControl.get()) titan->Teleport(exitPoint);
}

void TitanPartBase::OnJointBreak2D(Joint2D* joint) {
    (void)joint;
    Dead();
    if (bodyType == BodyType::head) return;
    if (TolveFunction::GetRandom(kVanishPercent)) {
        // Set before SetActive, so code run by the deactivation already sees the part as vanished.
        vanished_ = true;
        gameObject()->SetActive(false);
    }
}

void TitanFootPartBase::OnCollisionEnter2D(const Collision2D& c) {
    if (isDead()) return;
    pairs_.emplace_back(Handle<Collider2D>(c.otherCollider), Handle<Collider2D>(c.collider));
    Changed();
}

void TitanFootPartBase::OnCollisionExit2D(const Collision2D& c) {
    for (auto it = pairs_.begin(); it != pairs_.end(); ++it)
        if (it->first.get() == c.otherCollider && it->second.get() == c.collider) {
            // One entry per end: a pair that was added twice needs two ends.
            pairs_.erase(it);
            Changed();
            return;
        }
}

void TitanFootPartBase::OnDisable() {
    // A hidden foot touches nothing; the contacts it had do not come back with it.
    if (!pairs_.empty()) {
        // Emptied before Changed, so a titan that asks for contactCount in that call gets 0.
        pairs_.clear();
        Changed();
    }
    TitanPartBase::OnDisable();
}

int TitanFootPartBase::contactCount() {
    // A destroyed collider leaves an empty handle; such pairs go here, without a Changed call.
    std::erase_if(pairs_, [](const auto& p) { return !p.first || !p.second; });
    return static_cast<int>(pairs_.size());
}

void TitanFootPartBase::Changed() {
    if (TitanBase* titan = titanBaseControl.get()) titan->FootContactsChanged();
}
