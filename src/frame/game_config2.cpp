#include "frame/game_config2.hpp"

#include "engine/resources/resources.hpp"

using namespace eng;

namespace {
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
    for (const LightGunLook& l : kLightGunLooks)
        lightGunBulletColor.push_back({Hex(l.rgb), Resources::LoadMaterial(l.material)});
}
