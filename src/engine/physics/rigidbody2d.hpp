#pragma once
// A simulated body. Its Box2D body is made when the object first becomes active (or when a
// collider or joint needs it), leaves the world while the object is inactive (joints kept)
// and is destroyed with the component. Angles at this API are in degrees, as everywhere in
// the game; Box2D's radians stay inside.
#include <box2d/box2d.h>

#include <vector>

#include "engine/core/game_object.hpp"

namespace eng {

class Collider2D;
class Joint2D;
class PhysicsWorld;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
enum class ForceMode2D { Force, Impulse };
enum class RigidbodySleepMode2D { NeverSleep, StartAwake, StartAsleep };
enum class CollisionDetectionMode2D { Discrete, Continuous };
enum class RigidbodyConstraints2D : int {
    None = 0,
    FreezePositionX = 1,
    FreezePositionY = 2,
    FreezePosition = 3,
    FreezeRotation = 4,
    FreezeAll = 7,
};
inline RigidbodyConstraints2D operator|(RigidbodyConstraints2D a, RigidbodyConstraints2D b) {
    return static_cast<RigidbodyConstraints2D>(static_cast<int>(a) | static_cast<int>(b));
}
inline bool HasFlag(RigidbodyConstraints2D set, RigidbodyConstraints2D f) {
    return (static_cast<int>(set) & static_cast<int>(f)) == static_cast<int>(f);
}

class Rigidbody2D final : public Cloneable<Rigidbody2D>, public MoveWatcher {
public:
    static constexpr float kDefaultMass = 1.0f;
    static constexpr float kDefaultAngularDrag = 0.05f;

    Rigidbody2D() = default;
    Rigidbody2D(const Rigidbody2D& o);
    ~Rigidbody2D() override;

    RigidbodyType2D bodyType() const { return type_; }
    void setBodyType(RigidbodyType2D t);
    bool isKinematic() const { return type_ == RigidbodyType2D::Kinematic; }
    void setIsKinematic(bool k) { setBodyType(k ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic); }

    // With useAutoMass the mass comes from the colliders' densities and areas; otherwise it is
    // the set value (default 1) spread over the colliders in proportion to their own masses.
    float mass() const;
    void setMass(float m);
    bool useAutoMass() const { return autoMass_; }
    void setUseAutoMass(bool a);
    float inertia() const { return body_ ? body_->GetInertia() : 0.0f; }
    Vec2 centerOfMass() const;       // local
    // Puts the centre of mass at a local point instead of the colliders' centroid (kept
    // through later mass refreshes).
    void setCenterOfMass(Vec2 local);
    Vec2 worldCenterOfMass() const;

    float gravityScale() const { return gravityScale_; }
    void setGravityScale(float g);
    float drag() const { return drag_; }
    void setDrag(float d);
    float angularDrag() const { return angularDrag_; }
    void setAngularDrag(float d);

    Vec2 velocity() const;
    void setVelocity(Vec2 v);
    float angularVelocity() const;  // degrees per second
    void setAngularVelocity(float degPerSec);

    void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
    void AddRelativeForce(Vec2 localForce, ForceMode2D mode = ForceMode2D::Force);
    void AddForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode2D mode = ForceMode2D::Force);
    // Torque in newton-metres (impulse: kg m^2 / s); positive turns counter-clockwise.
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);
    Vec2 GetPointVelocity(Vec2 worldPoint) const;

    // Moves to the target during the next step: kinematic bodies sweep there (pushing what is
    // in the way), others are placed there.
    void MovePosition(Vec2 p);
    void MoveRotation(float degrees);
    Vec2 position() const;
    void setPosition(Vec2 p);    // teleport now
    float rotation() const;      // degrees
    void setRotation(float deg); // teleport now

    bool IsAwake() const;
    bool IsSleeping() const { return !IsAwake(); }
    void WakeUp();
    void Sleep();
    // Still, as a new body starts: no velocity, no spin, no move waiting for the next step,
    // and asleep or awake as its sleep mode starts one. For objects used again (the pools).
    void ResetMotion();
    RigidbodySleepMode2D sleepMode() const { return sleepMode_; }
    void setSleepMode(RigidbodySleepMode2D m);
    CollisionDetectionMode2D collisionDetectionMode() const { return ccd_; }
    void setCollisionDetectionMode(CollisionDetectionMode2D m);
    RigidbodyConstraints2D constraints() const { return constraints_; }
    void setConstraints(RigidbodyConstraints2D c);
    bool freezeRotation() const { return HasFlag(constraints_, RigidbodyConstraints2D::FreezeRotation); }
    // A body that is not simulated is out of the world: no contacts, no queries, no motion.
    bool simulated() const { return simulated_; }
    void setSimulated(bool s);

    const std::vector<Collider2D*>& attachedColliders() const { return colliders_; }
    int attachedColliderCount() const { return static_cast<int>(colliders_.size()); }

    // ---- used by colliders, joints and the world ----
    b2Body* body() const { return body_; }
    // Makes the Box2D body if the object is active; null otherwise.
    b2Body* EnsureBody();
    void AttachCollider(Collider2D* c);
    void DetachCollider(Collider2D* c);
    void LinkJoint(Joint2D* j);
    void UnlinkJoint(Joint2D* j);
    void RefreshMass();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnWatchedMove() override;

private:
    friend class PhysicsWorld;
    void CreateBody();
    void DestroyBody();
    void ApplyConstraints();
    void UpdateEnabled();
    void TeleportToTransform();
    b2Transform TransformPose() const;

    // What the write-back after every step reads, side by side: a woken city's write-back
    // waits on memory, and each body's own lines count once per body.
    b2Body* body_ = nullptr;
    PhysicsWorld* world_ = nullptr;
    Transform* tr_ = nullptr;
    uint64_t syncedVersion_ = 0;
    b2Vec2 lastPos_{0, 0};
    float lastAngle_ = 0;
    int32_t worldIndex_ = -1;
    int32_t movedIndex_ = -1;  // in the world's list of bodies to look at before the next step
    bool nested_ = false;
    bool restoreVelocity_ = false;
    bool hasMovePos_ = false, hasMoveRot_ = false;
    std::vector<Collider2D*> colliders_;

    RigidbodyType2D type_ = RigidbodyType2D::Dynamic;
    float mass_ = kDefaultMass;
    bool autoMass_ = false;
    bool customCenter_ = false;
    Vec2 center_{};
    float gravityScale_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = kDefaultAngularDrag;
    Vec2 velocity_{};        // kept while there is no body
    float angularVelocity_ = 0;  // degrees per second, same
    RigidbodySleepMode2D sleepMode_ = RigidbodySleepMode2D::StartAwake;
    CollisionDetectionMode2D ccd_ = CollisionDetectionMode2D::Discrete;
    RigidbodyConstraints2D constraints_ = RigidbodyConstraints2D::None;
    bool simulated_ = true;

    b2Joint* freezeJoint_ = nullptr;
    std::vector<Joint2D*> joints_;  // joints naming this body on either end
    Vec3 syncedScale_{1, 1, 1};
    Transform* lastParent_ = nullptr;
    int depth_ = 0;
    Vec2 movePos_{};
    float moveRot_ = 0;
    b2Vec2 savedVelocity_{0, 0};
    float savedAngular_ = 0;
};

}  // namespace eng
