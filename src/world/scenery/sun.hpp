#pragma once
// The sun of the sky: every map load gives it one of the looks of "sunMaterials".
#include <memory>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/render/material.hpp"
#include "engine/render/sprite_renderer.hpp"

class Sun : public eng::Component {
public:
    std::vector<std::shared_ptr<eng::Material>> materials;
    eng::SpriteRenderer* sunSprite = nullptr;

    void Awake() override;
    void Start() override;
    void RandomSunColor();
    // The sun's sprite and looks, and the object itself under the scene root.
    static void RegisterArt();
    static eng::GameObject* Create();
};
