/*
 * Joins the world's effectors while enabled and flags the object's colliders. ApplyForces then
 * walks the contacts of each flagged collider's body and hands the matching bodies to the
 * subclass's Affect.
 */
#include "engine/physics/effector2d.hpp"

#include <algorithm>

#include "engine/physics/collider2d.hpp"
#include "engine/physics/physics_world.hpp"

namespace eng {

void Effector2D::OnEnable() {
    world_ = &PhysicsWorld::For(this);
    world_->Add(this);
    // Colliders added after this are skipped by ApplyForces unless they are flagged separately.
    for (Collider2D* c : gameObject()->GetComponents<Collider2D>()) c->setUsedByEffector(true);
}

void Effector2D::OnDisable() {
    if (world_) world_->Remove(this);
}

void Effector2D::ApplyForces() {
    const uint32_t mask = static_cast<uint32_t>(colliderMask_);
    for (auto& comp : gameObject()->components()) {
        auto* own = dynamic_cast<Collider2D*>(comp.get());
        if (!own || !own->inWorld() || !own->usedByEffector()) continue;
        b2Body* ownBody = own->fixtures().front()->GetBody();
        // Cleared per own collider, so a body touching two of them can be pushed once for each.
        seen_.clear();
        for (b2ContactEdge* ce = ownBody->GetContactList(); ce; ce = ce->next) {
            b2Contact* k = ce->contact;
            if (!k->IsTouching()) continue;
            b2Fixture* fa = k->GetFixtureA();
            b2Fixture* fb = k->GetFixtureB();
            auto* ca = reinterpret_cast<Collider2D*>(fa->GetUserData().pointer);
            auto* cb = reinterpret_cast<Collider2D*>(fb->GetUserData().pointer);
            // The body may carry other colliders too, so contacts that do not involve own are
            // dropped here.
            Collider2D* other = ca == own ? cb : (cb == own ? ca : nullptr);
            if (!other) continue;
            b2Body* body = (ca == own ? fb : fa)->GetBody();
            if (body->GetType() != b2_dynamicBody) continue;
            // Bit n admits layer n: a mask of 5 accepts layers 0 and 2.
            if (!((mask >> other->gameObject()->layer()) & 1u)) continue;
            // Several fixture pairs can join the same two colliders: push once.
            if (std::find(seen_.begin(), seen_.end(), other) != seen_.end()) continue;
            seen_.push_back(other);
            Affect(own, other, body);
        }
    }
}

}  // namespace eng
