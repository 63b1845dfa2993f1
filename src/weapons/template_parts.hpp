#pragma once
// The pieces every weapon template is made of: a sprite drawn on the weapons' layer (or another)
// and a falling body that sweeps, so a fast weapon never passes through a thin block.
#include <string_view>

#include "engine/core/game_object.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "frame/tag_and_layer.hpp"

namespace weapon_parts {

eng::SpriteRenderer* AddSpriteRenderer(eng::GameObject& go, const char* spritePath, int order,
                                       std::string_view layer = TagAndLayer::WeapondSortingLayer);
eng::Rigidbody2D* AddDropBody(eng::GameObject& root, float mass, float gravity, bool swept = true);

}  // namespace weapon_parts
