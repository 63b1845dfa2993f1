/*
 * Turns collision enter and exit events into +1 and -1 on the titan's shared contact count, with
 * contacts_ as this foot's own share of it.
 */
#include "titans/v2/titanv2_foot_part_base.hpp"

#include "titans/v2/titanv2_base.hpp"

void Titanv2FootPartBase::OnCollisionEnter2D(const eng::Collision2D& c) {
    (void)c;
    if (isDead()) return;
    ++contacts_;
    if (Titanv2Base* t = titanv2BaseControl.get()) t->AddFootCollision(1);
}

void Titanv2FootPartBase::OnCollisionExit2D(const eng::Collision2D& c) {
    (void)c;
    // An exit that arrives after OnDisable has zeroed the share must not be subtracted again.
    if (contacts_ == 0) return;
    --contacts_;
    if (Titanv2Base* t = titanv2BaseControl.get()) t->AddFootCollision(-1);
}

void Titanv2FootPartBase::OnDisable() {
    if (contacts_ > 0 && titanv2BaseControl) titanv2BaseControl->AddFootCollision(-contacts_);
    contacts_ = 0;
    Titanv2PartBase::OnDisable();
}
