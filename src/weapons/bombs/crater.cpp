#include "weapons/bombs/crater.hpp"

#include "weapons/weapon_stats.hpp"
#include "world/dig_in_ground.hpp"

bool Crater::Dig(eng::Vec2 pos, float size) {
    lastSize = size;
    DigInGround* ground = DigInGround::instance();
    // Only a hole that took ground away is a crater: a blast in the air or over a basin digs none.
    if (!ground || !ground->DigAHole(pos, size)) return false;
    WeaponStats::RecordCrater();
    return true;
}
