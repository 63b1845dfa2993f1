/*
 * Forwards what happens to one body part to the person it belongs to: hits, teleports, foot
 * contacts and head drags go through the humanControl handle, tested first because it may be
 * empty.
 */
#include "world/human/human_part.hpp"

#include "world/human/human_control.hpp"

using namespace eng;

void HumanPart::InitInAwake() {
    ObjBase::InitInAwake();
    hj2 = GetComponent<HingeJoint2D>();
}

void HumanPart::OnDestroy() {
    // The person's lists hold raw pointers, so the part must be taken out of them before it is
    // gone.
    if (HumanControl* h = humanControl.get()) h->ForgetPart(this);
    ObjBase::OnDestroy();
}

void HumanPart::IDamage(float damage, Vec2 hitPoint) {
    ObjBase::IDamage(damage, hitPoint);
    if (!humanControl) return;
    humanControl->OnPartDamaged();
    const Vec3 p = transform()->position();
    humanControl->CreateBloodEffect({p.x, p.y});
    humanControl->OutCage();
}

void HumanPart::IDamageByFire(float damage) { ObjBase::IDamageByFire(damage * kFireDamageFactor); }

void HumanPart::ChangerColor(Color color) {
    ObjBase::ChangerColor(color);
    if (mainSprite) mainSprite->setColor(color);
}

void HumanPart::ITeleport(Vec2 exitPoint) {
    if (humanControl) humanControl->Teleport(exitPoint);
}

void FootPart::OnCollisionEnter2D(const Collision2D& c) {
    (void)c;
    if (humanControl && !isDead()) humanControl.get()->totalFootCollision++;
}

void FootPart::OnCollisionExit2D(const Collision2D& c) {
    (void)c;
    // The test above zero keeps the count from going negative when an exit has no counted enter.
    if (humanControl && !isDead() && humanControl.get()->totalFootCollision > 0) humanControl.get()->totalFootCollision--;
}

void HumanHead::IOnDraging(Vec2 delta) {
    transform()->setPosition(transform()->position() + Vec3(delta));
    if (dragInFirstTime && humanControl) {
        // Cleared only when there is a person to release.
        dragInFirstTime = false;
        humanControl->OutCage();
    }
}
