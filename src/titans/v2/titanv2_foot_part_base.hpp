#pragma once
// A foot of a second-generation titan: every collider it touches counts toward the titan's
// landing rule. It counts what it added and takes back only that, so a foot switched off or
// vanished mid-contact never leaves the titan counting a ground it no longer stands on.
#include "titans/v2/titanv2_part_base.hpp"

class Titanv2FootPartBase : public Titanv2PartBase {
public:
    void OnCollisionEnter2D(const eng::Collision2D& c) override;
    void OnCollisionExit2D(const eng::Collision2D& c) override;
    void OnDisable() override;
    int contacts() const { return contacts_; }

private:
    int contacts_ = 0;
};
