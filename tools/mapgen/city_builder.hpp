#pragma once
// Lays out a city of catalogue blocks for a built-in map: every block rests exactly on the
// ground or on another block (or hangs under one), and its fixed joint names that neighbour.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.hpp"
#include "world/node_id.hpp"
#include "world/save_data.hpp"

class CityBuilder {
public:
    static constexpr float kGroundY = -22.15f;

    explicit CityBuilder(uint64_t seed) : rng_(seed ? seed : 1) {}

    // A block standing with its bottom at `bottomY`, centred on x. `lying` turns it a quarter
    // turn (walls and girders used as floors). `partner` is the block it rests on ("" on the
    // ground). Returns its object name.
    std::string Stand(NodeID kind, float cx, float bottomY, const std::string& partner, bool lying = false);
    // A block hanging with its top at `topY` from `partner`.
    std::string Hang(NodeID kind, float cx, float topY, const std::string& partner);

    // Width and height a kind takes in the world, upright or lying.
    static eng::Vec2 Footprint(NodeID kind, bool lying = false);

    // Pieces of a building, returned so furniture and roofs can be put on them.
    struct Floor {
        float y = 0;                      // top surface
        std::vector<std::string> slabs;   // one per bay, left to right
        std::vector<float> bayLeft;       // inner left edge of each bay's free width
        std::vector<float> bayRight;
        float headroom = 0;               // free height above the floor
    };

    float Rand(float a, float b);
    // Takes over another builder's draws and names, so leaving out what that one placed
    // leaves the rest of the city as it would have been.
    void SyncDraws(const CityBuilder& o) {
        rng_ = o.rng_;
        counter_ = o.counter_;
    }
    int Pick(int n);  // 0 .. n-1

    const SaveData& data() const { return data_; }
    // The facing side of the nearest block beside x that reaches down below `top`: the right
    // side of the nearest on the left (dir < 0) or the left side of the nearest on the right
    // (dir > 0). NaN when nothing stands there.
    float NeighbourEdge(float x, int dir, float top) const;
    // Overlaps and unsupported blocks; empty when the city stands.
    std::vector<std::string> Check() const;

private:
    struct Placed {
        std::string name;
        float x0, y0, x1, y1;
        std::string partner;
        bool hanging;
    };
    std::string Add(NodeID kind, eng::Vec2 centre, bool lying, const std::string& partner, eng::Vec2 worldAnchor,
                    bool hanging);

    SaveData data_;
    std::vector<Placed> placed_;
    int counter_ = 0;
    uint64_t rng_;
};
