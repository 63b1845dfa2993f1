#pragma once
// Physics settings and queries, read like the phone engine the game was designed on.
//
// Layer masks are 32-bit: a collider matches when the bit of its object's layer is set
// (-1 = every layer). Triggers are matched when the per-call flag says so, or, by default,
// when `queriesHitTriggers` is true. Colliders out of the world (inactive, disabled, not
// simulated) are never reported.
//
// Result order, for every query returning several colliders (and for the single-result forms,
// which return the first of that order):
//   - overlap queries: nearest first, by the distance from the query's centre (the point,
//     circle or box centre, or the collider's bounds centre for OverlapCollider) to the
//     collider, which is 0 when the centre lies inside it; equal distances by creation order
//     (older collider first);
//   - ray and line casts: by distance along the ray, then by creation order.
// With `queriesStartInColliders` (default true) a ray that starts inside a collider reports it
// at distance 0 with the normal facing back along the ray.
#include <vector>

#include "engine/core/math.hpp"

namespace eng {

class Collider2D;
class Rigidbody2D;
class Transform;

enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

struct RaycastHit2D {
    Vec2 point{};
    Vec2 normal{};
    Vec2 centroid{};     // = point for a ray
    float distance = 0;
    float fraction = 0;  // distance over the cast length
    Collider2D* collider = nullptr;
    Rigidbody2D* rigidbody = nullptr;
    Transform* transform = nullptr;
    explicit operator bool() const { return collider != nullptr; }
};

class Physics2D {
public:
    static constexpr int kAllLayers = -1;
    // Casts with an infinite distance stop here (Box2D needs an end point).
    static constexpr float kMaxCastDistance = 100000.0f;

    static Vec2 gravity();
    static void setGravity(Vec2 g);
    static inline bool queriesHitTriggers = true;
    static inline bool queriesStartInColliders = true;

    // The collision matrix: whether objects on layers a and b touch at all. Global like the
    // phone engine's project setting; every layer collides with every layer at start.
    static void IgnoreLayerCollision(int a, int b, bool ignore = true);
    static bool GetIgnoreLayerCollision(int a, int b);
    static int GetLayerCollisionMask(int layer);
    static void SetLayerCollisionMask(int layer, int mask);
    static void ResetLayerCollisions();  // everything collides again
    static bool LayersCollide(int a, int b) {
        return (a | b) >= 0 && a < 32 && b < 32 && ((matrix_[a] >> b) & 1u);
    }
    // A pair of colliders that never touch, whatever their layers (cleared when either is
    // destroyed).
    static void IgnoreCollision(Collider2D* a, Collider2D* b, bool ignore = true);
    static bool GetIgnoreCollision(const Collider2D* a, const Collider2D* b);

    static Collider2D* OverlapPoint(Vec2 p, int layerMask = kAllLayers,
                                    QueryTriggerInteraction t = QueryTriggerInteraction::UseGlobal);
    static std::vector<Collider2D*> OverlapPointAll(Vec2 p, int layerMask = kAllLayers,
                                                    QueryTriggerInteraction t = QueryTriggerInteraction::UseGlobal);
    static Collider2D* OverlapCircle(Vec2 p, float r, int layerMask = kAllLayers,
                                     QueryTriggerInteraction t = QueryTriggerInteraction::UseGlobal);
    static std::vector<Collider2D*> OverlapCircleAll(Vec2 p, float r, int layerMask = -1,
                                                     QueryTriggerInteraction t = QueryTriggerInteraction::UseGlobal);
    // size is the full size, angle in degrees.
    static Collider2D* OverlapBox(Vec2 centre, Vec2 size, float angle, int layerMask = kAllLayers,
                                  QueryTriggerInteraction t = QueryTriggerInteraction::UseGlobal);
    static std::vector<Collider2D*> OverlapBoxAll(Vec2 centre, Vec2 size, float angle,
                                                  int layerMask = kAllLayers,
                                                  QueryTriggerInteraction t = QueryTriggerInteraction::UseGlobal);
    // The axis-aligned box with opposite corners a and b.
    static Collider2D* OverlapArea(Vec2 a, Vec2 b, int layerMask = kAllLayers,
                                   QueryTriggerInteraction t = QueryTriggerInteraction::UseGlobal);
    static std::vector<Collider2D*> OverlapAreaAll(Vec2 a, Vec2 b, int layerMask = kAllLayers,
                                                   QueryTriggerInteraction t = QueryTriggerInteraction::UseGlobal);
    // Colliders overlapping `c`, never `c` itself nor colliders on its own body.
    static std::vector<Collider2D*> OverlapCollider(const Collider2D* c, int layerMask = kAllLayers,
                                                    QueryTriggerInteraction t = QueryTriggerInteraction::UseGlobal);

    static RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance = Mathf::Infinity,
                                int layerMask = kAllLayers,
                                QueryTriggerInteraction t = QueryTriggerInteraction::UseGlobal);
    // One hit per collider (its nearest), nearest first.
    static std::vector<RaycastHit2D> RaycastAll(Vec2 origin, Vec2 direction,
                                                float distance = Mathf::Infinity,
                                                int layerMask = kAllLayers,
                                                QueryTriggerInteraction t = QueryTriggerInteraction::UseGlobal);
    static RaycastHit2D Linecast(Vec2 start, Vec2 end, int layerMask = kAllLayers,
                                 QueryTriggerInteraction t = QueryTriggerInteraction::UseGlobal);
    static std::vector<RaycastHit2D> LinecastAll(Vec2 start, Vec2 end, int layerMask = kAllLayers,
                                                 QueryTriggerInteraction t = QueryTriggerInteraction::UseGlobal);

    // The point of `c` nearest to p (p itself when inside; p when c is out of the world).
    static Vec2 ClosestPoint(Vec2 p, const Collider2D* c);
    static float Distance(const Collider2D* a, const Collider2D* b);

private:
    static inline uint32_t matrix_[32] = {
        ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u,
        ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u};
};

}  // namespace eng
