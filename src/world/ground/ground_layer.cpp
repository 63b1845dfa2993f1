/*
 * Finds the ground's height with a downward ray and registers itself as the scene's ground while
 * it lives. The layer mask is static, so the first ground to wake resolves it for later ones.
 */
#include "world/ground/ground_layer.hpp"

#include "engine/core/layers.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/physics/physics2d.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "frame/tag_and_layer.hpp"

using namespace eng;

void GroundLayer::InitOnAwakeFuction() {
    if (groundLayer == -1) groundLayer = Layers::GetMask(TagAndLayer::groundLayerMask);
}

void GroundLayer::OnDestroy() {
    // A replaced terrain must not leave a dead registration behind a newer ground.
    if (instance() == this) setInstance(nullptr);
}

float GroundLayer::GetGroundYpos(float x) const {
    const float ownY = transform()->position().y;
    const int mask = groundLayer == -1 ? Layers::GetMask(TagAndLayer::groundLayerMask) : groundLayer;
    // For a ground at -22.15 the ray runs from 27.85 down to -72.15.
    RaycastHit2D hit = Physics2D::Raycast({x, ownY + kRayStartAbove}, {0, -1}, kRayLength, mask);
    if (hit && hit.collider->gameObject()->CompareTag(TagAndLayer::groundTag)) return hit.point.y;
    return ownY;
}

Rigidbody2D* GroundLayer::body() const { return gameObject()->GetComponent<Rigidbody2D>(); }
