// 5,000 sprites from a few shared textures on varied sorting layers, drawn headless at
// 1280x720 through the software renderer: milliseconds per frame, split into submit and draw.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "engine/core/random.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/render_system.hpp"
#include "engine/render/sprite_renderer.hpp"

using namespace eng;

namespace {

// Builds a fixed scene of sprites and measures how long the renderer takes to redraw it.
// SpriteCity's constructor sets up the layers, render system, camera, textures and sprites, then
// ticks the scene once. The timed loop only renders and presents, so no scene update is measured
// and each frame draws the same content. The renderer's own submit and draw times are summed over
// the frames and reported as means.
constexpr int kSprites = 5000;

struct SpriteCity {
    Scene scene;
    // Points to the system held by the scene, so it must not be used once the scene is gone.
    RenderSystem* rs = nullptr;
    std::vector<TexturePtr> textures;

    SpriteCity() {
        Scene::SetCurrent(&scene);
        // The names in the layers array below must all be listed here.
        SortingLayers::Set({"Default", "Building", "Human", "Weapond", "EffectOverlay", "Ground"});
        rs = &scene.AddSystem<RenderSystem>(RenderBackend::CreateHeadless(1280, 720));
        GameObject* camGo = scene.CreateGameObject("Main Camera");
        camGo->transform().setPosition({0, 0, -10});
        auto* cam = camGo->AddComponent<Camera>();
        // Half the view's height: 24 units high and, at 1280x720, about 42.7 wide. Sprites are
        // placed out to x = 25 while the view ends near 21.3.
        cam->orthographicSize = 12;

        // Four block textures with a brick-like pattern, 32 pixels square.
        const Color32 tints[4] = {{180, 70, 50, 255}, {120, 120, 130, 255}, {150, 100, 60, 255}, {90, 160, 200, 200}};
        for (int t = 0; t < 4; ++t) {
            auto tex = std::make_shared<Texture>(32, 32, "bench");
            for (int y = 0; y < 32; ++y)
                for (int x = 0; x < 32; ++x) {
                    // Bricks are 16 by 8 pixels, and every other course is shifted by half a
                    // brick: the upright joints fall at x = 0 and 16 for y = 1 to 7, and at x = 8
                    // and 24 for y = 9 to 15.
                    bool mortar = (y % 8 == 0) || ((x + (y / 8) * 8) % 16 == 0);
                    tex->SetPixel32(x, y, mortar ? Color32{200, 200, 190, 255} : tints[t]);
                }
            tex->filterMode = FilterMode::Point;
            textures.push_back(tex);
        }
        std::vector<SpritePtr> sprites;
        // 32 pixels to a unit makes each sprite one unit wide before scaling, so 12 to 36 screen
        // pixels at the scales used below.
        for (auto& t : textures) sprites.push_back(Sprite::Create(t, Rect(0, 0, 32, 32), {0.5f, 0.5f}, 32));

        // The fixed seed repeats the same city each run; adding or reordering Random calls below
        // changes the layout and so the figures.
        Random::InitState(1234);
        const char* layers[] = {"Default", "Building", "Human", "Weapond", "EffectOverlay", "Ground"};
        for (int i = 0; i < kSprites; ++i) {
            GameObject* go = scene.CreateGameObject("block");
            // A city a little wider than the view, so some sprites are culled.
            go->transform().setPosition({Random::Range(-25.0f, 25.0f), Random::Range(-12.0f, 12.0f), 0});
            float s = Random::Range(0.4f, 1.2f);
            go->transform().setLocalScale({s, s, 1});
            // One in five knocked loose and turned: those go through the triangle path.
            if (Random::Range(0, 5) == 0) go->transform().setEulerAngles({0, 0, Random::Range(0.0f, 360.0f)});
            auto* r = go->AddComponent<SpriteRenderer>();
            // The integer Range leaves out its upper bound, so 0 to 3 always indexes one of the
            // four sprites.
            r->setSprite(sprites[static_cast<size_t>(Random::Range(0, 4))]);
            r->setSortingLayerName(layers[Random::Range(0, 6)]);
            r->setSortingOrder(Random::Range(-5, 5));
        }
        scene.Tick(1.0f / 60.0f);
    }
};

void BM_RenderSprites(benchmark::State& state) {
    SpriteCity city;
    city.rs->Render();  // uploads the textures once
    double submit = 0, draw = 0;
    int frames = 0;
    for (auto _ : state) {
        city.rs->Render();
        city.rs->Present();
        // These are the renderer's own timings; the time the benchmark library reports covers both
        // calls whole.
        submit += city.rs->stats().submitMs;
        draw += city.rs->stats().drawMs;
        ++frames;
    }
    // The counts come from the last frame alone, which stands for all of them because the scene
    // does not change.
    const FrameStats& st = city.rs->stats();
    state.counters["submit_ms"] = submit / frames;
    state.counters["draw_ms"] = draw / frames;
    state.counters["frame_ms"] = (submit + draw) / frames;
    state.counters["drawn"] = st.renderers - st.culled;
    state.counters["batches"] = st.batches;
    std::printf("render_sprites: %d sprites, %d drawn, %d culled, %d batches, %d triangles: %.2f ms/frame "
                "(submit %.2f, draw %.2f)\n",
                st.renderers, st.renderers - st.culled, st.culled, st.batches, st.triangles, (submit + draw) / frames,
                submit / frames, draw / frames);
    city.scene.Clear();
}
BENCHMARK(BM_RenderSprites)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
