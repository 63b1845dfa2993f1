/*
 * Checks a material's property bag and a sprite sheet's named lookup without drawing anything. The
 * material test writes a value through one accessor and reads it back through another, so both
 * must reach the same storage. The sheet test compares sprite pointers, so a lookup must return
 * the very object that Add returned.
 */
#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "engine/render/material.hpp"
#include "engine/render/sprite_sheet.hpp"

using namespace eng;

TEST(MaterialTest, PropertiesAndTintShareOneBag) {
    auto m = Material::Create("Materials/Object/Titanv2/Fade");
    EXPECT_FALSE(m->HasFloat("_FadeAmount"));
    EXPECT_EQ(m->GetFloat("_FadeAmount", -0.1f), -0.1f);
    uint64_t v = m->version();
    m->SetFloat("_FadeAmount", 0.4f);
    m->SetFloat("_FadeAmount", 0.6f);
    EXPECT_EQ(m->GetFloat("_FadeAmount"), 0.6f);
    // Two writes happened since v was read; the check asks only that the version grew, not by how
    // much.
    EXPECT_GT(m->version(), v);
    // "_Color" is the tint itself.
    m->SetColor("_Color", Color::red());
    EXPECT_EQ(m->color(), Color::red());
    m->setColor(Color::green());
    EXPECT_EQ(m->GetColor("_Color"), Color::green());
    m->SetColor("_GlowColor", Color::blue());
    EXPECT_EQ(m->GetColor("_GlowColor"), Color::blue());
    EXPECT_EQ(m->GetColor("_Missing", Color::gray()), Color::gray());
    // Shared: every holder sees the change.
    MaterialPtr other = m;
    m->setBlendMode(BlendMode::Additive);
    EXPECT_TRUE(other->additive());
}

TEST(SpriteSheetTest, NamedSpritesOfOneTexture) {
    auto tex = std::make_shared<Texture>(64, 32, "sheet");
    SpriteSheet sheet(tex, "Sprites/Blocks");
    auto a = sheet.Add("brick_0", Rect(0, 0, 32, 32), {0.5f, 0.5f}, 32);
    sheet.Add("brick_1", Rect(32, 0, 32, 32));
    EXPECT_EQ(sheet.Get("brick_0"), a);
    EXPECT_EQ(sheet.Get("brick_1")->rect().x, 32);
    EXPECT_EQ(sheet.Get("brick_2"), nullptr);
    // A repeated name replaces, keeping its place.
    auto a2 = sheet.Add("brick_0", Rect(0, 0, 16, 16));
    EXPECT_EQ(sheet.Get("brick_0"), a2);
    ASSERT_EQ(sheet.size(), 2u);
    EXPECT_EQ(sheet.sprites()[0], a2);
    // Sprites of another texture do not belong.
    Log::Clear();
    // This sprite has a texture object of its own, so Add must refuse it, return null and log
    // exactly one warning.
    auto foreign = Sprite::Create(std::make_shared<Texture>(8, 8), Rect(0, 0, 8, 8), {0, 0}, 8, "x");
    EXPECT_EQ(sheet.Add(foreign), nullptr);
    EXPECT_EQ(sheet.Get("x"), nullptr);
    EXPECT_EQ(Log::Count(LogLevel::Warning), 1);
}
