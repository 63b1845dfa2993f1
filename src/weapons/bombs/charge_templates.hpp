#pragma once
// The object templates of the charges, the cruise missile, the drone, the meteorite and the
// pizza grenade ("Object/C4", "Object/C4Drop", "Object/CruiseMissile", "Object/DroneBomb",
// "Object/MeteoriteBlock", "Object/MeteoriteBlockChildren", "Object/PizzaGrenadeBlock") with
// their generated sprites and trails.
#include "engine/render/texture.hpp"

class ChargeTemplates {
public:
    static constexpr const char* kC4Sprite = "Texture/Weapons/C4";
    static constexpr const char* kC4SignalSprite = "Texture/Weapons/C4Signal";
    static constexpr const char* kCruiseSprite = "Texture/Weapons/CruiseMissile";
    static constexpr const char* kDroneSprite = "Texture/Weapons/DroneBomb";
    static constexpr const char* kPropellerSprite = "Texture/Weapons/DronePropeller";
    static constexpr const char* kMeteorSprite = "Texture/Weapons/MeteoriteBlock";
    static constexpr const char* kMeteorChildSprite = "Texture/Weapons/MeteoriteBlockChildren";
    static constexpr const char* kPizzaSprite = "Texture/Weapons/PizzaGrenadeBlock";
    static constexpr const char* kPathLineSprite = "Texture/UI/PathLine";

    // Idempotent; run with the bomb templates.
    static void Register();
    // The drawn course's line: white, soft across its width (the line's colour tints it).
    static eng::SpritePtr PathLineSprite();

    static eng::SpritePtr PaintC4();
    static eng::SpritePtr PaintC4Signal();
    static eng::SpritePtr PaintCruise();
    static eng::SpritePtr PaintDrone();
    static eng::SpritePtr PaintPropeller();
    static eng::SpritePtr PaintMeteor();
    static eng::SpritePtr PaintMeteorChild();
    static eng::SpritePtr PaintPizza();
    static eng::SpritePtr PaintPathLine();
};
