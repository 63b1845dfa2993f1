#pragma once
// The frost laid over a frozen block: it fades in over a second each time it is taken from
// its pool.
#include "engine/core/game_object.hpp"
#include "engine/render/sprite_renderer.hpp"

class FrozenTexture : public eng::Component {
public:
    static constexpr float kFadeInSeconds = 1.0f;

    eng::SpriteRenderer* frozenSprite = nullptr;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

// The pooled frost overlay "Object/FrozenTexture" with its generated icy sprite.
void RegisterFrozenTextureTemplate();
