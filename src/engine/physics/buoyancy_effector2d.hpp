#pragma once
#include "engine/physics/effector2d.hpp"

namespace eng {

// Water: lifts bodies by the area they have under the surface (Archimedes with the world's
// gravity) and drags them in proportion to it.
class BuoyancyEffector2D final : public Cloneable<BuoyancyEffector2D, Effector2D> {
public:
    float surfaceLevel = 0;  // y of the surface in this object's local space
    float density = 1;
    float linearDrag = 1;
    float angularDrag = 1;
    float flowAngle = 0;     // degrees, world
    float flowMagnitude = 0;

    // World y of the surface now.
    float SurfaceY() const;
    // Area of a fixture below the line y = surface, and the centroid of that part.
    static float SubmergedArea(const b2Fixture* f, float surface, b2Vec2& centroid);

protected:
    void Affect(Collider2D* own, Collider2D* other, b2Body* body) override;
};

}  // namespace eng
