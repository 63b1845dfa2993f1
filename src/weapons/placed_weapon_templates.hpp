#pragma once
// The object templates of the placed guns and the party weapons, with their generated sprites:
// the rocket launcher gun and its rocket, the click gun with its dart and loose dart, the light
// gun and its ball, the firework box and its rocket, the loudspeaker and its small ones.
// Guns point along +x; darts and firework rockets fly along their local +y.
#include "engine/render/texture.hpp"

class PlacedWeaponTemplates {
public:
    static constexpr const char* kRpgGunSprite = "Texture/Weapons/RpgGun";
    static constexpr const char* kRpgBulletSprite = "Texture/Weapons/RpgBullet";
    static constexpr const char* kClickGunSprite = "Texture/Weapons/ClickGun";
    static constexpr const char* kDartSprite = "Texture/Weapons/ClickGunBullet";
    static constexpr const char* kLightGunSprite = "Texture/Weapons/LightGun";
    static constexpr const char* kLightBallSprite = "Texture/Weapons/LightGunBullet";
    static constexpr const char* kFireWorkBoxSprite = "Texture/Weapons/FireWorkBox";
    static constexpr const char* kFireWorkSprite = "Texture/Weapons/FireWork";
    static constexpr const char* kLoudspeakerSprite = "Texture/Weapons/LoudspeakerBomb";
    static constexpr const char* kMiniSpeakerSprites[3] = {"Texture/Weapons/MiniLoudSpeakerBomb1",
                                                           "Texture/Weapons/MiniLoudSpeakerBomb2",
                                                           "Texture/Weapons/MiniLoudSpeakerBomb3"};
    static constexpr int kFakeRockets = 10;
    static constexpr float kPropHealth = 100;

    // Idempotent; run at start-up after the layers are named.
    static void Register();
};
