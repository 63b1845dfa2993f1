/*
 * Applies lift, flow and drag to a body from the part of a collider that lies under a horizontal
 * surface. Affect sums SubmergedArea over the collider's fixtures; that puts each outline in world
 * space and has ClipBelow cut it at the surface. Lift, flow and linear drag act at the
 * area-weighted centre of the submerged parts, so a body sunk on one side also turns.
 */
#include "engine/physics/buoyancy_effector2d.hpp"

#include <cmath>

#include "engine/physics/collider2d.hpp"

namespace eng {

namespace {
constexpr int kCircleSegments = 16;  // circles are measured as this many-sided polygons

// Clips a convex polygon to y <= surface and returns the area and centroid of what is left.
float ClipBelow(const b2Vec2* v, int n, float surface, b2Vec2& centroid) {
    b2Vec2 out[2 * b2_maxPolygonVertices + 2 * kCircleSegments];
    int m = 0;
    for (int i = 0; i < n; ++i) {
        const b2Vec2 a = v[i], b = v[(i + 1) % n];
        const bool ina = a.y <= surface, inb = b.y <= surface;
        if (ina) out[m++] = a;
        if (ina != inb) {
            // Only edges with one end on each side get here, so b.y - a.y is not zero. From y = -1
            // to y = 3 with the surface at 0, t is 0.25.
            const float t = (surface - a.y) / (b.y - a.y);
            out[m++] = a + t * (b - a);
        }
    }
    if (m < 3) return 0;
    float area = 0;
    b2Vec2 c(0, 0);
    for (int i = 0; i < m; ++i) {
        const b2Vec2 p = out[i], q = out[(i + 1) % m];
        const float cr = b2Cross(p, q);
        area += cr;
        c += cr * (p + q);
    }
    area *= 0.5f;
    if (std::fabs(area) < 1e-9f) return 0;
    // The signed area and c flip together, so the centroid is right for either winding.
    centroid = (1.0f / (6.0f * area)) * c;
    return std::fabs(area);
}
}  // namespace

float BuoyancyEffector2D::SurfaceY() const { return transform()->TransformPoint(Vec3(0, surfaceLevel, 0)).y; }

float BuoyancyEffector2D::SubmergedArea(const b2Fixture* f, float surface, b2Vec2& centroid) {
    const b2Transform& xf = f->GetBody()->GetTransform();
    const b2Shape* s = f->GetShape();
    b2Vec2 v[2 * kCircleSegments];
    int n = 0;
    if (s->GetType() == b2Shape::e_polygon) {
        auto* p = static_cast<const b2PolygonShape*>(s);
        n = p->m_count;
        for (int i = 0; i < n; ++i) v[i] = b2Mul(xf, p->m_vertices[i]);
    } else if (s->GetType() == b2Shape::e_circle) {
        auto* c = static_cast<const b2CircleShape*>(s);
        const b2Vec2 o = b2Mul(xf, c->m_p);
        n = kCircleSegments;
        for (int i = 0; i < n; ++i) {
            const float a = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(n);
            v[i] = o + c->m_radius * b2Vec2(std::cos(a), std::sin(a));
        }
    } else {
        return 0;  // edges have no area
    }
    return ClipBelow(v, n, surface, centroid);
}

void BuoyancyEffector2D::Affect(Collider2D*, Collider2D* other, b2Body* body) {
    const float surface = SurfaceY();
    float area = 0;
    b2Vec2 centre(0, 0);
    for (b2Fixture* f : other->fixtures()) {
        b2Vec2 c;
        const float a = SubmergedArea(f, surface, c);
        // A zero area leaves c unset, so it must be skipped before c is used.
        if (a <= 0) continue;
        centre += a * c;
        area += a;
    }
    if (area <= 0) return;
    centre *= 1.0f / area;
    const b2Vec2 g = body->GetWorld()->GetGravity();
    // Archimedes: the weight of the water pushed aside, against gravity.
    body->ApplyForce(-density * area * body->GetGravityScale() * g, centre, true);
    if (flowMagnitude != 0) {
        const float fa = flowAngle * kDeg2Rad;
        body->ApplyForce(flowMagnitude * b2Vec2(std::cos(fa), std::sin(fa)), centre, true);
    }
    // The velocity at the centre includes spin, so linear drag also damps rocking.
    const b2Vec2 v = body->GetLinearVelocityFromWorldPoint(centre);
    if (linearDrag > 0) body->ApplyForce(-linearDrag * area * v, centre, true);
    if (angularDrag > 0) body->ApplyTorque(-angularDrag * area * body->GetInertia() * body->GetAngularVelocity(), true);
}

}  // namespace eng
