#pragma once
// Static tuning values several parts read: tint colours, the light-gun bullet looks, the pizza
// grenade's block pictures, the map locks and the length of an ad unlock.
#include <array>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/render/material.hpp"
#include "engine/render/texture.hpp"
#include "frame/singleton.hpp"

class GameConfig2 : public Singleton<GameConfig2> {
public:
    struct LightGunBulletInfor {
        eng::Color color;
        std::shared_ptr<eng::Material> material;
    };

    static constexpr int timeUnlockTitanCharacterWatchAds = 604800;  // 7 days, seconds
    // The block kinds whose catalogue icons the pizza grenade shows, in order.
    static constexpr std::array<std::string_view, 10> kPizzaGrenadeBlocks = {
        "Gas", "BrickWall", "BrickBlock", "SteelBlock", "WoodenBox",
        "WoodenDoor", "TV", "Refrigerator", "ElectrictTower", "TemperedGlass"};

    // Transparent black until the first creation step.
    static inline eng::Color spriteBurnColor{0, 0, 0, 0};
    static inline eng::Color spriteFewObjectBrockenColor{0, 0, 0, 0};
    static inline eng::Color spriteErosiveByBiologyWeaponColor{0, 0, 0, 0};
    static inline std::vector<LightGunBulletInfor> lightGunBulletColor;
    static inline std::vector<eng::SpritePtr> pizzaGrenadeBlockSprite;
    static inline std::array<bool, 5> lockMap{};  // nothing sets an entry: every map is open
    static inline bool initStaticColor = false;

    // The block catalogue lives in the world subsystem; it hands over a kind's icon by name.
    static inline std::function<eng::SpritePtr(std::string_view blockKind)> blockIconLookup;

    void InitOnAwakeFuction() override;
    // Once per process.
    static void InitStaticColor();
};
