#pragma once
// The corrosion laid over a block that acid reached: it fades in each time it is taken from
// its pool.
#include "engine/core/game_object.hpp"
#include "engine/render/sprite_renderer.hpp"

class AcidTexture : public eng::Component {
public:
    static constexpr float kFadeInSeconds = 0.6f;

    eng::SpriteRenderer* acidSprite = nullptr;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

// The pooled acid overlay "Object/AcidTexture" with its generated sprite.
void RegisterAcidTextureTemplate();
