#pragma once
// One damage tick of a titan's ray weapon (the head lasers, the chest beam, the fire ray):
// every hit along the ray, in order, up to a budget; hits on titan parts use up the budget but
// are skipped; each other object with an ObjBase takes a whole-number damage from the range,
// the push force along the ray and, for fire, is set alight.
//
//   TitanRayTick::Run(origin, dir, spec) -> Result
//       result.hits     every hit of the query (also those past the budget);
//       result.hitSomething  the query hit anything (the tick counts; else query again);
//       result.firstPoint / hasFirst  the first non-titan hit in the budget (the hit effect).
//   TitanRayTick::Laser()  the lasers' numbers: 110 long, 10 hits, 20..29 damage, force 40000.
//   TitanRayTick::Flame()  the fire ray's: 50 long, 7 hits, 50..69 damage, force 23000, burns.
#include <vector>

#include "engine/core/math.hpp"
#include "engine/physics/physics2d.hpp"

struct TitanRayTick {
    struct Spec {
        float length = 110;
        int maxHits = 10;
        int damageMin = 20;  // whole numbers, max inclusive
        int damageMax = 29;
        float force = 40000;
        bool burn = false;
        int layer = 0;  // 0: the titan lasers' layers
    };
    struct Result {
        std::vector<eng::RaycastHit2D> hits;
        bool hitSomething = false;
        bool hasFirst = false;
        eng::Vec2 firstPoint{};
        int damaged = 0;
    };
    static constexpr float kTickSeconds = 0.1f;

    static Spec Laser();
    static Spec Flame();
    static Result Run(eng::Vec2 origin, eng::Vec2 dir, const Spec& spec);
};
