/*
 * Places blocks for a generated city and checks that they fit together. Stand and Hang turn an
 * edge height into a centre and a joint anchor, and Add records the block twice: as a JsonBlock
 * for the map and as a world-space box that Check and NeighbourEdge read. Names and random draws
 * come from running state, so the order of calls shapes the result.
 */
#include "city_builder.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

#include "world/rubblon_data.hpp"

namespace {
// A quarter turn about z.
constexpr float kQuarter = 0.70710677f;
}  // namespace

// A xorshift step followed by scaling the top 24 bits to a fraction below 1. With a = 2 and b = 6,
// a fraction of one half gives 4. The state must never be zero, since it would stay zero; the
// constructor turns a zero seed into 1.
float CityBuilder::Rand(float a, float b) {
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 7;
    rng_ ^= rng_ << 17;
    return a + (b - a) * float(rng_ >> 40) / float(1ull << 24);
}

// The cap covers float rounding that lifts the draw to n itself. Pass n of at least 1.
int CityBuilder::Pick(int n) { return std::min(n - 1, int(Rand(0, float(n)))); }

eng::Vec2 CityBuilder::Footprint(NodeID kind, bool lying) {
    eng::Vec2 s = RubblonData::BlockSize(kind);
    return lying ? eng::Vec2{s.y, s.x} : s;
}

// Places the block without checking it; faults appear only when Check runs.
std::string CityBuilder::Add(NodeID kind, eng::Vec2 centre, bool lying, const std::string& partner,
                             eng::Vec2 worldAnchor, bool hanging) {
    JsonBlock b;
    b.objName = std::string(NodeIDName(kind)) + "_" + std::to_string(++counter_);
    b.iD = std::string(NodeIDName(kind));
    b.pos = centre;
    b.rot = lying ? eng::Quat{0, 0, kQuarter, kQuarter} : eng::Quat{0, 0, 0, 1};
    b.scale = {1, 1, 1};
    b.connectedRbName = partner;
    // The joint's own anchor in the block's local space: the world offset turned back.
    b.connectedAnchor = lying ? eng::Vec2{worldAnchor.y, -worldAnchor.x} : worldAnchor;
    eng::Vec2 f = Footprint(kind, lying);
    placed_.push_back({b.objName, centre.x - f.x / 2, centre.y - f.y / 2, centre.x + f.x / 2, centre.y + f.y / 2,
                       partner, hanging});
    data_.jsonBlocks.push_back(b);
    return b.objName;
}

// The anchor is the middle of the bottom edge. A wall 0.64 by 4 laid down is 0.64 high, so its
// world anchor (0, -0.32) becomes (-0.32, 0) in the block's own space.
std::string CityBuilder::Stand(NodeID kind, float cx, float bottomY, const std::string& partner, bool lying) {
    eng::Vec2 f = Footprint(kind, lying);
    return Add(kind, {cx, bottomY + f.y / 2}, lying, partner, {0, -f.y / 2}, false);
}

std::string CityBuilder::Hang(NodeID kind, float cx, float topY, const std::string& partner) {
    eng::Vec2 f = Footprint(kind);
    return Add(kind, {cx, topY - f.y / 2}, false, partner, {0, f.y / 2}, true);
}

std::vector<std::string> CityBuilder::Check() const {
    constexpr float kTol = 2e-3f;
    std::vector<std::string> faults;
    std::map<std::string, const Placed*> byName;
    for (const auto& p : placed_) byName[p.name] = &p;
    // Sorted by left edge so the overlap sweep stays short.
    std::vector<const Placed*> order;
    for (const auto& p : placed_) order.push_back(&p);
    std::sort(order.begin(), order.end(), [](auto a, auto b) { return a->x0 < b->x0; });
    for (size_t i = 0; i < order.size(); ++i)
        for (size_t j = i + 1; j < order.size() && order[j]->x0 < order[i]->x1 - kTol; ++j) {
            const Placed &a = *order[i], &b = *order[j];
            // Both axes must overlap by more than the tolerance, so blocks that merely touch pass.
            if (std::min(a.x1, b.x1) - std::max(a.x0, b.x0) > kTol && std::min(a.y1, b.y1) - std::max(a.y0, b.y0) > kTol)
                faults.push_back("overlap " + a.name + " / " + b.name);
        }
    for (const auto& p : placed_) {
        if (p.partner.empty()) {
            if (std::fabs(p.y0 - kGroundY) > kTol) faults.push_back("floating " + p.name);
            continue;
        }
        auto it = byName.find(p.partner);
        if (it == byName.end()) {
            faults.push_back("unknown partner of " + p.name);
            continue;
        }
        const Placed& q = *it->second;
        // A hanging block's top must meet its partner's bottom; a standing block's bottom must
        // meet its partner's top.
        bool touches = p.hanging ? std::fabs(p.y1 - q.y0) < kTol : std::fabs(p.y0 - q.y1) < kTol;
        bool under = std::min(p.x1, q.x1) - std::max(p.x0, q.x0) > kTol;
        if (!touches || !under) faults.push_back("not on its partner " + p.name + " -> " + q.name);
    }
    return faults;
}

float CityBuilder::NeighbourEdge(float x, int dir, float top) const {
    // Comparisons with NaN are false, so the negated tests below accept the first candidate.
    float best = std::numeric_limits<float>::quiet_NaN();
    for (const Placed& p : placed_) {
        if (p.y0 >= top) continue;
        if (dir < 0 && p.x1 <= x && !(best >= p.x1)) best = p.x1;
        if (dir > 0 && p.x0 >= x && !(best <= p.x0)) best = p.x0;
    }
    return best;
}
