#pragma once
// What a contact callback receives. Field names follow the phone engine the game was designed
// on, including its one surprise: `collider`, `rigidbody`, `gameObject` and `transform` name
// the OTHER side of the contact, `otherCollider` and `otherRigidbody` name the receiver's own.
#include <array>

#include "engine/core/math.hpp"

namespace eng {

class Collider2D;
class Rigidbody2D;
class GameObject;
class Transform;

struct ContactPoint2D {
    Vec2 point{};
    // Points away from the other collider, into the receiver (a ball resting on the ground
    // sees (0, 1)).
    Vec2 normal{};
    // Impulse the solver applied along the normal in the step the contact began.
    float normalImpulse = 0;
    // Velocity of the other body relative to the receiver at the point, before the response.
    Vec2 relativeVelocity{};
    Collider2D* collider = nullptr;       // the other side
    Collider2D* otherCollider = nullptr;  // the receiver's own
};

struct Collision2D {
    static constexpr int kMaxContacts = 2;

    Collider2D* collider = nullptr;          // the other collider
    Collider2D* otherCollider = nullptr;     // the receiver's own collider
    Rigidbody2D* rigidbody = nullptr;        // the other body (null for a body-less collider)
    Rigidbody2D* otherRigidbody = nullptr;   // the receiver's own body
    GameObject* gameObject = nullptr;        // the other collider's object
    Transform* transform = nullptr;          // the other collider's transform
    // Velocity of the other body relative to the receiver, measured before the solver
    // responded to the impact. Zero in exit events.
    Vec2 relativeVelocity{};
    std::array<ContactPoint2D, kMaxContacts> contacts{};
    int contactCount = 0;  // 0 in exit events

    const ContactPoint2D& GetContact(int i) const { return contacts[static_cast<size_t>(i)]; }
};

}  // namespace eng
