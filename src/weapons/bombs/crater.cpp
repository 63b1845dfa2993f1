#include "weapons/bombs/crater.hpp"

#include "weapons/weapon_stats.hpp"
#include "world/dig_in_ground.hpp"

namespace {
// The ground may not offer its stamp yet; the crater is still counted then.
template <class G>
void StampHole(G* ground, eng::Vec2 pos, float size) {
    if constexpr (requires { ground->DigAHole(pos, size); }) {
        if (ground) ground->DigAHole(pos, size);
    }
}
}  // namespace

void Crater::Dig(eng::Vec2 pos, float size) {
    lastSize = size;
    StampHole(DigInGround::instance(), pos, size);
    WeaponStats::RecordCrater();
}
