#pragma once
// The blast of something bursting out of the ground (the volcano's crater, a geyser): the
// blocks above it come loose, some take damage, most are thrown away from the vent, and the
// volcano's also catch fire. Only blocks take part: people and creatures are left alone.
#include "engine/core/math.hpp"

class GroundBlowUp {
public:
    // The push is (block - vent) times this, as one force.
    static constexpr float kPushScale = 5000;

    struct Info {
        eng::Vec2 centre{};  // of the query circle
        float radius = 0;
        eng::Vec2 vent{};    // what blocks are thrown away from
        float damage = 0;
        bool burn = false;
        int layer = 0;
    };

    // Each block found, each test drawn on its own: loose with 2/3, damaged with 1/2, thrown
    // with 3/4, and set alight when the info says so. Returns how many blocks were found.
    static int BlowUp(const Info& info);
    // Puts out every burning block in the circle; returns how many were put out.
    static int StopFire(eng::Vec2 centre, float radius, int layer);
};
