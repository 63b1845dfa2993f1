/*
 * Builds a fresh scene with a render system and a camera for each test, so that drawing can be
 * checked by reading pixels back. A test adds sprites, calls Frame to tick and draw, and then
 * calls At, which reads what the last Frame left in the backend.
 */
#pragma once
// A headless frame at 1280x720 with the camera at the origin showing 100 pixels per world
// unit, so world (0, 0) is screen pixel (640, 360).
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/render_system.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace render_test {

using namespace eng;

inline TexturePtr SolidTexture(Color32 c, int w = 4, int h = 4) {
    auto t = std::make_shared<Texture>(w, h, "solid");
    t->Fill(c);
    // Point filtering keeps neighbouring texels from mixing, so tests can compare colours exactly
    // even on textures with several colours.
    t->filterMode = FilterMode::Point;
    return t;
}

// One world unit square at scale 1 (any texture size), pivot at the centre.
inline SpritePtr UnitSprite(const TexturePtr& t) {
    // The height serves as pixels per unit: 4 texels / 4 = 1 unit. The width comes out as 1 unit
    // only when it equals the height.
    return Sprite::Create(t, Rect(0, 0, float(t->width()), float(t->height())), {0.5f, 0.5f},
                          float(t->height()));
}

inline bool Near(Color32 a, Color32 b, int tol = 3) {
    // Alpha is not compared.
    return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol;
}

struct RenderFixture : ::testing::Test {
    static constexpr Color32 kRed{255, 0, 0, 255};
    static constexpr Color32 kGreen{0, 255, 0, 255};
    static constexpr Color32 kBlue{0, 0, 255, 255};
    static constexpr Color32 kWhite{255, 255, 255, 255};
    static constexpr Color32 kBlack{0, 0, 0, 255};

    Scene scene;
    RenderSystem* rs = nullptr;
    Camera* cam = nullptr;

    void SetUp() override {
        Scene::SetCurrent(&scene);
        // Later names draw over earlier ones, whatever the sorting order within a layer.
        SortingLayers::Set({"Default", "Building", "Human", "Weapond", "EffectOverlay", "Ground"});
        rs = &scene.AddSystem<RenderSystem>(RenderBackend::CreateHeadless(1280, 720));
        ASSERT_NE(rs->backend(), nullptr);
        GameObject* camGo = scene.CreateGameObject("Main Camera");
        camGo->transform().setPosition({0, 0, -10});
        cam = camGo->AddComponent<Camera>();
        // This is half the visible height: 720 / (2 * 3.6) = 100 pixels per unit, so the view is
        // 1280 / 100 = 12.8 units wide.
        cam->orthographicSize = 3.6f;
        cam->backgroundColor = Color::black();
        Log::Clear();
    }
    void TearDown() override { scene.Clear(); }

    SpriteRenderer* AddSprite(const SpritePtr& s, Vec3 pos = {}, const char* name = "sprite") {
        GameObject* go = scene.CreateGameObject(name);
        go->transform().setPosition(pos);
        auto* r = go->AddComponent<SpriteRenderer>();
        r->setSprite(s);
        return r;
    }
    // The pixel under a world point after drawing a frame.
    Color32 At(Vec2 world) {
        Vec3 s = cam->WorldToScreenPoint({world.x, world.y, 0});
        return rs->backend()->ReadPixel(int(s.x), int(s.y));
    }
    void Frame() {
        scene.Tick(1.0f / 60.0f);
        rs->Render();
    }
};

}  // namespace render_test
