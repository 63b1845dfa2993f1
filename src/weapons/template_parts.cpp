/*
 * Adds a sprite renderer or a falling body to a template object and returns it, so the caller can
 * go on setting it up.
 */
#include "weapons/template_parts.hpp"

#include "engine/resources/resources.hpp"

using namespace eng;

namespace weapon_parts {

SpriteRenderer* AddSpriteRenderer(GameObject& go, const char* spritePath, int order, std::string_view layer) {
    auto* r = go.AddComponent<SpriteRenderer>();
    r->setSprite(Resources::LoadSprite(spritePath));
    r->setSortingLayerName(layer);
    r->setSortingOrder(order);
    return r;
}

Rigidbody2D* AddDropBody(GameObject& root, float mass, float gravity, bool swept) {
    auto* rb = root.AddComponent<Rigidbody2D>();
    rb->setMass(mass);
    rb->setGravityScale(gravity);
    // At 100 units a second and a step of 0.02 s a body moves 2 units, enough to jump a thin block
    // unless the path between is tested.
    if (swept) rb->setCollisionDetectionMode(CollisionDetectionMode2D::Continuous);
    return rb;
}

}  // namespace weapon_parts
