#pragma once
// The base of every collider. A collider puts its fixtures on the nearest Rigidbody2D among
// its object and the object's parents (placed relative to that body), or on a static body of
// its own when there is none. Shapes follow the transform's lossy scale; a negative scale
// mirrors them. Fixtures exist exactly while the collider is active and enabled.
#include <box2d/box2d.h>
#include <box2d/b2_distance.h>

#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/render/bounds.hpp"

namespace eng {

class Rigidbody2D;
class PhysicsWorld;

class Collider2D : public Component, public MoveWatcher {
public:
    static constexpr float kDefaultFriction = 0.4f;
    static constexpr float kDefaultDensity = 1.0f;

    Collider2D();
    Collider2D(const Collider2D& o);
    ~Collider2D() override;

    bool isTrigger() const { return isTrigger_; }
    void setIsTrigger(bool t);
    Vec2 offset() const { return offset_; }
    void setOffset(Vec2 o);
    float density() const { return density_; }
    void setDensity(float d);
    float friction() const { return friction_; }
    void setFriction(float f);
    float bounciness() const { return bounciness_; }
    void setBounciness(float b);
    // Set by effectors that act on what enters this collider.
    bool usedByEffector() const { return usedByEffector_; }
    void setUsedByEffector(bool u) { usedByEffector_ = u; }
    // Colliders that share a non-zero group never touch each other, whatever their layers
    // (the parts of one ragdoll, a giant and what it fires). 0: no group.
    int collisionGroup() const { return collisionGroup_; }
    void setCollisionGroup(int g);

    Rigidbody2D* attachedRigidbody() const { return rb_; }
    // World box around the fixtures; empty (zero size at the transform) when not in the world.
    Bounds bounds() const;
    // The point of this collider nearest to p (p itself when inside).
    Vec2 ClosestPoint(Vec2 p) const;
    bool OverlapPoint(Vec2 p) const;
    // Distance from p to the collider (0 inside); the nearest point goes to closest.
    float DistanceToPoint(Vec2 p, Vec2* closest = nullptr) const;
    bool inWorld() const { return !fixtures_.empty(); }
    // Increases with every collider made: ties in query results are broken by it.
    uint64_t creationId() const { return creationId_; }

    const std::vector<b2Fixture*>& fixtures() const { return fixtures_; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnWatchedMove() override;

    // ---- used by the world and Rigidbody2D ----
    // Rebuilds the fixtures on the right body (after a body appeared or went away above us).
    void Reattach();
    void Detach(bool flush = true);
    bool wantsStay() const { return wantsStay_; }

protected:
    // Subclasses describe their outline in their own local space (offset included) through
    // the Add* helpers; the base maps it onto the body.
    virtual void BuildShapes() = 0;
    // radius rounds the corners (local units, scaled like circles); 0 keeps Box2D's skin.
    void AddPolygon(const Vec2* pts, int count, float radius = 0);
    void AddCircle(Vec2 centre, float radius);
    void AddEdge(Vec2 a, Vec2 b);
    // Rebuilds the fixtures if they exist (call after a shape parameter changed).
    void ShapeChanged();
    // Largest axis of the lossy scale, for round shapes.
    float RadiusScale() const;

private:
    friend class PhysicsWorld;
    struct Xf {  // local point -> body point
        float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
        b2Vec2 Apply(Vec2 p) const { return {a * p.x + b * p.y + tx, c * p.x + d * p.y + ty}; }
        bool NearlyEquals(const Xf& o) const;
    };
    Xf ComputeXf() const;
    void CreateFixtures();
    void DestroyFixtures();
    b2Fixture* AddFixture(const b2Shape& s);
    bool ComputeWantsStay() const;

    bool isTrigger_ = false;
    bool usedByEffector_ = false;
    int collisionGroup_ = 0;
    Vec2 offset_{};
    float density_ = kDefaultDensity;
    float friction_ = kDefaultFriction;
    float bounciness_ = 0.0f;
    uint64_t creationId_ = 0;

    PhysicsWorld* world_ = nullptr;
    Rigidbody2D* rb_ = nullptr;
    b2Body* body_ = nullptr;     // the body carrying the fixtures
    b2Body* ownBody_ = nullptr;  // static body of our own when no Rigidbody2D is above us
    std::vector<b2Fixture*> fixtures_;
    Transform* tr_ = nullptr;
    Xf xf_{};
    uint64_t seenVersion_ = 0;
    uint32_t seenLayer_ = 0;
    int32_t worldIndex_ = -1;
    int32_t movedIndex_ = -1;  // in the world's list of colliders to look at before the next step
    bool wantsStay_ = false;
    bool building_ = false;
};

}  // namespace eng
