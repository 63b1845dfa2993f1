/*
 * Applies a ground burst to blocks, and puts out their fires, through one shared circle query.
 * Both entry points first gather the matching blocks into a list of handles and only then act on
 * them, so a block that vanishes while its neighbours are being handled is skipped.
 */
#include "weapons/disasters/ground_blow_up.hpp"

#include <vector>

#include "engine/core/random.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/physics/physics2d.hpp"
#include "weapons/weapon_stats.hpp"
#include "world/block_base.hpp"

using namespace eng;

namespace {
std::vector<Handle<BlockBase>> BlocksIn(Vec2 centre, float radius, int layer) {
    std::vector<Handle<BlockBase>> out;
    for (Collider2D* c : Physics2D::OverlapCircleAll(centre, radius, layer))
        if (BlockBase* b = c->gameObject()->GetComponent<BlockBase>()) out.emplace_back(b);
    return out;
}
}  // namespace

int GroundBlowUp::BlowUp(const Info& info) {
    const auto blocks = BlocksIn(info.centre, info.radius, info.layer);
    for (const auto& h : blocks) {
        // A block can go back to its pool part-way (its damage killed it): the handle says so.
        if (h && Random::Range(0, 3) != 0) h->BreakFixedJointAttachToThis();
        if (h && Random::Range(0, 2) == 0) h->IDamage(info.damage, Vec2{});
        if (h && Random::Range(0, 4) != 0) {
            const Vec3 p = h->transform()->position();
            // The push grows with distance from the vent: a block 3 right of it and 4 above gets a
            // force of (15000, 20000).
            h->IAddVelocityForce((Vec2{p.x, p.y} - info.vent) * kPushScale);
        }
        if (h && info.burn) h->IStartBurn();
    }
    WeaponStats::RecordPushed(static_cast<int>(blocks.size()));
    return static_cast<int>(blocks.size());
}

int GroundBlowUp::StopFire(Vec2 centre, float radius, int layer) {
    int n = 0;
    for (const auto& h : BlocksIn(centre, radius, layer))
        if (h && h->isBurning) {
            h->IStopBurning();
            ++n;
        }
    return n;
}
