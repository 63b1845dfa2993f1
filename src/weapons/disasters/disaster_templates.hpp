#pragma once
// The object templates of the disasters and drawn nature skills (volcano and lava, acid rain,
// geysers, ice columns, the lightning ball, the tornado, the fire brush, the laser sword's
// slash), the skill-pool effects they take (the lightning bolt and its flash, the sword's
// sparks), and their generated sprites (painted in disaster_sprites.cpp).
#include "engine/core/math.hpp"
#include "engine/render/texture.hpp"

class DisasterTemplates {
public:
    static constexpr const char* kVolcanoSprite = "Texture/Disasters/Volcano";
    static constexpr const char* kLavaSprite = "Texture/Disasters/LavaRock";
    static constexpr const char* kIceSprite = "Texture/Disasters/IceSpike";
    static constexpr const char* kIceTwinSprite = "Texture/Disasters/IceSpikeTwin";
    static constexpr const char* kBallSprite = "Texture/Disasters/LightingBall";
    static constexpr const char* kFunnelSprite = "Texture/Disasters/TornadoFunnel";
    static constexpr const char* kCloudSprite = "Texture/Disasters/AcidCloud";
    static constexpr const char* kLongBoltSprite = "Texture/Disasters/LongBolt";
    static constexpr const char* kRainSprite = "Texture/Disasters/RainStreak";

    // Molten rock, shared by the mountain's picture and the lava effects.
    static constexpr eng::Color kLavaHot{1.0f, 0.55f, 0.1f, 1};
    static constexpr eng::Color kLavaCore{1.0f, 0.9f, 0.45f, 1};
    // The mountain's picture is painted this many times smaller than it is drawn.
    static constexpr float kVolcanoArtScale = 4;
    // How far under its column a spike waits, and how tall a spike is at unit scale.
    static constexpr float kSpikeHiddenDepth = 14;
    static constexpr float kSpikeHeight = 3;
    // The tornado's lift and pull, and the geyser's lift (forces on each body they touch).
    static constexpr float kTornadoLift = 1400;
    static constexpr float kTornadoPull = 600;
    static constexpr float kGeyserLift = 320;

    // Idempotent; run at start-up after the layers are named.
    static void Register();

    static eng::SpritePtr PaintVolcano();
    static eng::SpritePtr PaintLava();
    static eng::SpritePtr PaintIce();
    static eng::SpritePtr PaintIceTwin();
    static eng::SpritePtr PaintBall();
    static eng::SpritePtr PaintFunnel();
    static eng::SpritePtr PaintCloud();
    static eng::SpritePtr PaintLongBolt();
    static eng::SpritePtr PaintRain();
};
