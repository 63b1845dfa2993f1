#pragma once
// The base of every joint. The joint holds the Rigidbody2D of its own object (Box2D's body A)
// to `connectedBody` (body B; null means the world). The Box2D joint exists while the
// component is active and both bodies are in the world; deactivating either object and
// bringing it back recreates it. Breaking: after each step the reaction force and torque
// (at 1 / step) of a joint with a finite breakForce or breakTorque are compared to them; a
// joint over a limit is removed, OnJointBreak2D(joint) goes to the components of its object
// and the joint component is then destroyed.
#include <box2d/box2d.h>

#include "engine/core/game_object.hpp"

namespace eng {

class Rigidbody2D;
class PhysicsWorld;

class Joint2D : public Component {
public:
    Joint2D() = default;
    Joint2D(const Joint2D& o);
    ~Joint2D() override;

    Rigidbody2D* attachedRigidbody() const;
    Rigidbody2D* connectedBody() const { return connected_.get(); }
    void setConnectedBody(Rigidbody2D* rb);
    bool enableCollision() const { return enableCollision_; }
    void setEnableCollision(bool e);
    float breakForce() const { return breakForce_; }
    void setBreakForce(float f);
    float breakTorque() const { return breakTorque_; }
    void setBreakTorque(float t);

    // In this object's local space (scaled and mirrored with it).
    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 a);
    // In the connected object's local space, or world space when connected to the world.
    // With autoConfigureConnectedAnchor it is computed from the current placement each time
    // the joint is made, and reads back the computed value.
    Vec2 connectedAnchor() const { return connectedAnchor_; }
    void setConnectedAnchor(Vec2 a);
    bool autoConfigureConnectedAnchor() const { return autoAnchor_; }
    void setAutoConfigureConnectedAnchor(bool a);

    Vec2 reactionForce() const;   // newtons, from the last step
    float reactionTorque() const; // newton-metres
    bool isBroken() const { return broken_; }
    // True while the Box2D joint exists.
    bool isConnected() const { return joint_ != nullptr; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    // A copied joint holds the copy of its connected body when that was copied too.
    void OnCloned(const CloneMap& map) override;

    // ---- used by the world ----
    b2Joint* b2joint() const { return joint_; }
    // Makes the Box2D joint when both bodies can be had; false to retry later.
    bool TryCreate();
    void DestroyB2Joint();
    void Forget() { joint_ = nullptr; }  // Box2D removed it with a body
    // Remakes the Box2D joint: now, or at the start of the next step (when several bodies
    // are being moved at once and the placement is not final yet).
    void Rebuild(bool now = true);
    void BodyDestroyed(Rigidbody2D* rb);
    void MarkBroken() { broken_ = true; }
    bool breakable() const;
    bool inPending = false;
    bool inBreakable = false;

protected:
    // Fills and creates the Box2D joint; anchors arrive in each body's local space.
    virtual b2Joint* Create(b2Body* a, b2Body* b, b2Vec2 localA, b2Vec2 localB, bool mirrored) = 0;
    // Pushes a changed setting into the live joint without remaking it.
    virtual void Apply() {}
    bool mirrored() const { return mirrored_; }
    b2Joint* joint_ = nullptr;
    PhysicsWorld* world_ = nullptr;
    // World anchors at the last creation.
    b2Vec2 worldAnchorA_{0, 0}, worldAnchorB_{0, 0};
    bool enableCollision_ = false;

private:
    void LinkBodies();
    void UnlinkBodies();

    Handle<Rigidbody2D> connected_;
    bool hadConnected_ = false;
    Rigidbody2D* linkedOwn_ = nullptr;
    Rigidbody2D* linkedOther_ = nullptr;
    float breakForce_ = Mathf::Infinity;
    float breakTorque_ = Mathf::Infinity;
    Vec2 anchor_{};
    Vec2 connectedAnchor_{};
    bool autoAnchor_ = true;
    bool broken_ = false;
    bool mirrored_ = false;
};

}  // namespace eng
