#pragma once
// The pieces the summoned creatures' templates are made of: named nodes, sprites, looping
// particle streams, beam lines and a kinematic body that never sleeps (so its triggers meet a
// sleeping city).
#include <string_view>

#include "engine/core/game_object.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "frame/tag_and_layer.hpp"

namespace summoned_parts {

eng::GameObject* Node(const char* name, eng::Transform* parent, eng::Vec2 at = {}, float angle = 0);
eng::SpriteRenderer* SpriteOn(eng::GameObject* g, const char* path, int order,
                              std::string_view layer = TagAndLayer::WeapondSortingLayer);
eng::GameObject* SpriteNode(const char* name, eng::Transform* parent, const char* path, eng::Vec2 at = {}, int order = 0,
                            float angle = 0);
// A looping stream along the node's +y (rotate the node -90 to stream along +x).
eng::ParticleSystem* Stream(eng::GameObject* g, eng::Color a, eng::Color b, float size, float speed, float rate, float life,
                            float cone, bool additive = true);
eng::LineRenderer* Beam(eng::GameObject* g, eng::Color a, eng::Color b, float width);
eng::Rigidbody2D* AwakeKinematic(eng::GameObject& root);
int LayerOf(std::string_view name);

}  // namespace summoned_parts
