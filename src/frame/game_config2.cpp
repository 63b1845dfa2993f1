/*
 * Fills the shared tuning values: InitOnAwakeFuction has InitStaticColor set the colours and
 * bullet looks on the first call only, then rebuilds the pizza grenade icons on every call.
 */
#include "frame/game_config2.hpp"

#include "engine/render/material.hpp"
#include "engine/resources/resources.hpp"

using namespace eng;

namespace {
// Splits 0xRRGGBB into bytes: 0xAAB332 gives red 170, green 179 and blue 50.
Color Hex(int rgb) { return Color::FromBytes((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

struct LightGunLook {
    int rgb;
    const char* material;
};
constexpr LightGunLook kLightGunLooks[] = {
    {0x6AFF1C, "Materials/Object/LightGunBullet/LightGunBullet1"},
    {0xFFE086, "Materials/Object/LightGunBullet/LightGunBullet2"},
    {0xFF4E58, "Materials/Object/LightGunBullet/LightGunBullet3"},
    {0x34FFF4, "Materials/Object/LightGunBullet/LightGunBullet4"},
    {0xBF63E7, "Materials/Object/LightGunBullet/LightGunBullet5"},
};
}  // namespace

void GameConfig2::InitOnAwakeFuction() {
    InitStaticColor();
    // Rebuilt at every scene load: the icons belong to the catalogue of that load.
    pizzaGrenadeBlockSprite.clear();
    // Without a lookup the entries are null, but there is still one per kind, so an index here
    // matches kPizzaGrenadeBlocks.
    for (std::string_view kind : kPizzaGrenadeBlocks)
        pizzaGrenadeBlockSprite.push_back(blockIconLookup ? blockIconLookup(kind) : nullptr);
}

void GameConfig2::InitStaticColor() {
    if (initStaticColor) return;
    initStaticColor = true;
    spriteBurnColor = Hex(0x808080);
    spriteFewObjectBrockenColor = Hex(0x5E5E5E);
    spriteErosiveByBiologyWeaponColor = Hex(0xAAB332);
    lightGunBulletColor.clear();
    for (const LightGunLook& l : kLightGunLooks) {
        // No art ships: each bullet's glowing material is made from its colour.
        const Color c = Hex(l.rgb);
        const std::string path = l.material;
        // Must come before the load below, which asks for this path. The captures are copies, so
        // the factory does not depend on this loop's locals.
        Resources::RegisterMaterial(path, [c, path] { return Material::Create(path, c, BlendMode::Additive); });
        lightGunBulletColor.push_back({c, Resources::LoadMaterial(path)});
    }
}
