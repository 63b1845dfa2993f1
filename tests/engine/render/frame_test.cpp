#include <SDL_image.h>

#include <cmath>
#include <filesystem>

#include "render_fixture.hpp"

using namespace render_test;

namespace {

TEST_F(RenderFixture, AppliedTextureIsUploadedAgainAndOnlyThen) {
    auto tex = SolidTexture(kRed);
    AddSprite(UnitSprite(tex));
    Frame();
    EXPECT_EQ(At({0, 0}), kRed);
    EXPECT_EQ(rs->stats().texturesUploaded, 1);

    Frame();
    EXPECT_EQ(rs->stats().texturesUploaded, 0);

    // Painted but not applied: the old copy stays on screen.
    tex->Fill(kGreen);
    Frame();
    EXPECT_EQ(At({0, 0}), kRed);

    tex->Apply();
    Frame();
    EXPECT_EQ(At({0, 0}), kGreen);
    EXPECT_EQ(rs->stats().texturesUploaded, 1);
}

// A hidden tree's pictures, copied ahead, are drawn without a copy in the frame they appear,
// and still follow a later change of their pixels.
TEST_F(RenderFixture, PicturesPreparedWhileHiddenAreNotCopiedWhenShown) {
    auto shownTex = SolidTexture(kBlue);
    AddSprite(UnitSprite(shownTex), {-2, 0}, "shown");
    auto top = SolidTexture(kRed), below = SolidTexture(kGreen);
    SpriteRenderer* root = AddSprite(UnitSprite(top), {0, 0}, "hidden");
    GameObject* child = scene.CreateGameObject("part", root->transform());
    child->transform().setLocalPosition({1, 0, 0});
    child->AddComponent<SpriteRenderer>()->setSprite(UnitSprite(below));
    child->SetActive(false);  // hidden below a hidden object: still prepared
    root->gameObject()->SetActive(false);
    Frame();
    EXPECT_EQ(rs->stats().texturesUploaded, 1);  // only the one shown

    rs->PrepareSpritesBelow(*root->gameObject());
    EXPECT_EQ(rs->backend()->cachedTextureCount(), 3u);
    root->gameObject()->SetActive(true);
    child->SetActive(true);
    Frame();
    EXPECT_EQ(rs->stats().texturesUploaded, 0);
    EXPECT_EQ(At({0, 0}), kRed);
    EXPECT_EQ(At({1, 0}), kGreen);

    below->Fill(kWhite);
    below->Apply();
    Frame();
    EXPECT_EQ(rs->stats().texturesUploaded, 1);
    EXPECT_EQ(At({1, 0}), kWhite);
}

TEST_F(RenderFixture, DeadTextureFreesItsCopyInEveryBackEnd) {
    auto other = RenderBackend::CreateHeadless(64, 64);
    ASSERT_NE(other, nullptr);
    {
        auto tex = SolidTexture(kRed);
        SpriteRenderer* r = AddSprite(UnitSprite(tex));
        Frame();
        // Draw the same texture through a second back end too.
        DrawList list;
        r->Submit(list, cam->viewRect());
        FrameStats st;
        other->BeginFrame(Color::black());
        other->DrawScreen(list, st);
        EXPECT_EQ(rs->backend()->cachedTextureCount(), 1u);
        EXPECT_EQ(other->cachedTextureCount(), 1u);
        scene.DestroyImmediate(r->gameObject());
    }
    EXPECT_EQ(rs->backend()->cachedTextureCount(), 0u);
    EXPECT_EQ(other->cachedTextureCount(), 0u);

    // A back end going first leaves the texture safe to use and to die later.
    auto tex = SolidTexture(kBlue);
    AddSprite(UnitSprite(tex));
    {
        auto third = RenderBackend::CreateHeadless(64, 64);
        DrawList list;
        Vec2 corners[4] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
        Vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        list.AddQuad(tex.get(), corners, uvs, Color::white(), 0);
        FrameStats st;
        third->DrawScreen(list, st);
        EXPECT_EQ(third->ReadPixel(5, 5), kBlue);
    }
    Frame();
    EXPECT_EQ(At({0, 0}), kBlue);
}

TEST_F(RenderFixture, SavedPngHoldsTheFrame) {
    AddSprite(UnitSprite(SolidTexture(kGreen)), {-6, -3.5f, 0});  // bottom-left corner of the view
    Frame();
    auto path = (std::filesystem::temp_directory_path() / "render_test_frame.png").string();
    ASSERT_TRUE(rs->SavePNG(path));
    SDL_Surface* img = IMG_Load(path.c_str());
    ASSERT_NE(img, nullptr);
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(img, SDL_PIXELFORMAT_ARGB8888, 0);
    ASSERT_NE(rgba, nullptr);
    EXPECT_EQ(rgba->w, 1280);
    EXPECT_EQ(rgba->h, 720);
    auto pixel = [&](int x, int yFromTop) {
        return static_cast<const uint32_t*>(rgba->pixels)[yFromTop * (rgba->pitch / 4) + x];
    };
    // World (-6, -3.5) is pixel (40, 10) from the bottom: row 709 from the top.
    EXPECT_EQ(pixel(40, 709), 0xFF00FF00u);
    EXPECT_EQ(pixel(640, 360), 0xFF000000u);
    // ReadPixels agrees: top row first.
    std::vector<Color32> px = rs->backend()->ReadPixels();
    ASSERT_EQ(px.size(), size_t(1280 * 720));
    EXPECT_EQ(px[709 * 1280 + 40], kGreen);
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(img);
    std::filesystem::remove(path);

    EXPECT_FALSE(rs->SavePNG("/nonexistent-dir/x/frame.png"));
    EXPECT_TRUE(Log::Contains("not written"));
}

TEST_F(RenderFixture, OffScreenAndDisabledRenderersCostNothing) {
    auto s = UnitSprite(SolidTexture(kWhite));
    AddSprite(s, {0, 0, 0});
    AddSprite(s, {6.3f, 0, 0});  // straddles the right edge (view ends at 6.4)
    AddSprite(s, {50, 0, 0});
    AddSprite(s, {0, -40, 0});
    SpriteRenderer* off = AddSprite(s, {1, 1, 0});
    off->setEnabled(false);
    SpriteRenderer* hidden = AddSprite(s, {-1, 1, 0});
    hidden->gameObject()->SetActive(false);
    Frame();
    EXPECT_EQ(rs->stats().renderers, 4);
    EXPECT_EQ(rs->stats().culled, 2);
    EXPECT_EQ(rs->stats().triangles, 4);
    EXPECT_EQ(At({1, 1}), kBlack);

    // Moving the camera brings one in and pushes others out.
    cam->transform()->setPosition({50, 0, -10});
    Frame();
    EXPECT_EQ(rs->stats().culled, 3);
    EXPECT_EQ(At({50, 0}), kWhite);
}

TEST_F(RenderFixture, OverlayDrawsInScreenPixelsOnTopOfTheWorld) {
    AddSprite(UnitSprite(SolidTexture(kRed)), {-6, -3.2f, 0})->setSortingLayerName("Ground");
    auto tex = SolidTexture(kBlue);
    rs->SetOverlaySource([&](DrawList& ui) {
        // A 20x10 pixel bar at the bottom-left corner, y up.
        Vec2 corners[4] = {{0, 0}, {20, 0}, {20, 10}, {0, 10}};
        Vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        ui.AddQuad(tex.get(), corners, uvs, Color::white(), 0);
        Vec2 c2[4] = {{100, 100}, {110, 100}, {110, 110}, {100, 110}};
        ui.AddQuad(nullptr, c2, uvs, Color::yellow(), 1);  // untextured
    });
    Frame();
    auto* be = rs->backend();
    EXPECT_EQ(be->ReadPixel(5, 5), kBlue);     // over the world sprite
    EXPECT_EQ(be->ReadPixel(30, 40), kRed);    // the sprite, uncovered part
    EXPECT_EQ(be->ReadPixel(5, 15), kRed);
    EXPECT_TRUE(Near(be->ReadPixel(105, 105), Color32::From(Color::yellow())));
    EXPECT_EQ(be->ReadPixel(105, 115), kBlack);
    EXPECT_GE(rs->stats().commands, 3);

    // Without a camera the world is skipped (one warning) and the overlay still drawn.
    cam->setEnabled(false);
    Frame();
    Frame();
    EXPECT_EQ(be->ReadPixel(30, 40), kBlack);
    EXPECT_EQ(be->ReadPixel(5, 5), kBlue);
    EXPECT_EQ(Log::Count(LogLevel::Warning), 1);

    rs->SetOverlaySource({});
    Frame();
    EXPECT_EQ(be->ReadPixel(5, 5), kBlack);
}

// Quads many times the screen's size, crossing its edges (a zoomed-in strip of ground, a
// wall seen up close): what shows is the part of the picture that falls on screen, each
// texel where the quad's own mapping puts it.
TEST_F(RenderFixture, QuadsFarLargerThanTheScreenShowTheirPartOnScreen) {
    auto stripes = std::make_shared<Texture>(4, 1, "stripes");
    const Color32 band[4] = {kRed, kGreen, kBlue, kWhite};
    for (int x = 0; x < 4; ++x) stripes->SetPixel32(x, 0, band[x]);
    stripes->filterMode = FilterMode::Point;
    auto solid = SolidTexture({70, 50, 31, 255}, 2, 2);
    struct Case {
        const char* name;
        Texture* tex;
        float u0, u1;        // texture u at the quad's left and right edge
        float left, right;   // screen x of the edges; bands 1000 px wide from -1500
        Color32 at100, at900, at1275;
    };
    const Case cases[] = {
        {"stripes", stripes.get(), 0, 1, -1500, 2500, kGreen, kBlue, kBlue},
        {"mirrored stripes", stripes.get(), 1, 0, -1500, 2500, kBlue, kGreen, kGreen},
        {"stripes, last band", stripes.get(), 0, 1, -3400, 600, kWhite, kBlack, kBlack},
        {"one colour", solid.get(), 0, 1, -5000, 8000, {70, 50, 31, 255}, {70, 50, 31, 255}, {70, 50, 31, 255}},
    };
    RenderBackend* be = rs->backend();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DrawList list;
        // Also far past the top and bottom, so both axes are cut.
        Vec2 corners[4] = {{c.left, -3000}, {c.right, -3000}, {c.right, 4000}, {c.left, 4000}};
        Vec2 uvs[4] = {{c.u0, 0}, {c.u1, 0}, {c.u1, 1}, {c.u0, 1}};
        list.AddQuad(c.tex, corners, uvs, Color::white(), 0);
        FrameStats st;
        be->BeginFrame(Color::black());
        be->DrawScreen(list, st);
        for (int y : {2, 360, 717}) {
            EXPECT_EQ(be->ReadPixel(100, y), c.at100) << "y " << y;
            EXPECT_EQ(be->ReadPixel(900, y), c.at900) << "y " << y;
            EXPECT_EQ(be->ReadPixel(1275, y), c.at1275) << "y " << y;
        }
    }
    // Wholly off screen: nothing drawn, the texture still kept current.
    DrawList list;
    Vec2 corners[4] = {{-9000, 0}, {-10, 0}, {-10, 9000}, {-9000, 9000}};
    Vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    list.AddQuad(stripes.get(), corners, uvs, Color::white(), 0);
    FrameStats st;
    be->BeginFrame(Color::black());
    be->DrawScreen(list, st);
    EXPECT_EQ(be->ReadPixel(0, 360), kBlack);
    EXPECT_EQ(Log::Count(LogLevel::Error), 0);
}

// Turned textured quads are rasterised by the back end itself when headless: the frame must be
// SDL's own, pixel for pixel, whatever the turn, size, tint, alpha, blend, mirroring, screen
// edge or overlap, and upright quads in the same batch must keep their place in the order.
TEST_F(RenderFixture, TurnedQuadsDrawExactlyAsSdlDraws) {
    auto puff = std::make_shared<Texture>(37, 23, "puff");
    for (int y = 0; y < 23; ++y)
        for (int x = 0; x < 37; ++x)
            puff->SetPixel32(x, y, {uint8_t(x * 7), uint8_t(y * 11), uint8_t((x * y) % 256), uint8_t((x * 13 + y * 29) % 256)});
    puff->filterMode = FilterMode::Point;
    auto opaque = std::make_shared<Texture>(16, 16, "opaque");
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) opaque->SetPixel32(x, y, {uint8_t(x * 16), uint8_t(255 - y * 16), 90, 255});
    opaque->filterMode = FilterMode::Point;
    auto backdrop = std::make_shared<Texture>(64, 36, "backdrop");
    for (int y = 0; y < 36; ++y)
        for (int x = 0; x < 64; ++x) backdrop->SetPixel32(x, y, {uint8_t(x * 4), uint8_t(y * 7), uint8_t(x ^ y), uint8_t(100 + y)});
    backdrop->filterMode = FilterMode::Point;
    // A soft round puff: clear outside its circle, so most of its texels leave the frame alone.
    auto soft = std::make_shared<Texture>(32, 32, "soft");
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const int r2 = (x - 16) * (x - 16) + (y - 16) * (y - 16);
            soft->SetPixel32(x, y, {200, uint8_t(120 + x), 60, uint8_t(r2 < 196 ? 255 - r2 : 0)});
        }
    soft->filterMode = FilterMode::Point;

    struct Case {
        const char* name;
        Texture* tex;
        Vec2 centre, half;
        float angle;
        Color tint;
        BlendMode blend;
        bool mirrored;
    };
    const Case cases[] = {
        {"small, turned a little", puff.get(), {300, 300}, {20, 14}, 0.1f, Color::white(), BlendMode::Alpha, false},
        {"large, tinted, faded", puff.get(), {640, 360}, {300, 180}, 0.7f, {0.8f, 0.5f, 0.3f, 0.6f}, BlendMode::Alpha, false},
        {"overlapping, additive", puff.get(), {700, 400}, {150, 90}, -1.2f, {1, 1, 1, 0.5f}, BlendMode::Additive, false},
        {"mirrored", puff.get(), {400, 500}, {90, 60}, 2.0f, Color::white(), BlendMode::Alpha, true},
        {"across the corner", puff.get(), {10, 700}, {120, 80}, 0.4f, Color::white(), BlendMode::Alpha, false},
        {"opaque, no blend", opaque.get(), {1000, 200}, {80, 80}, 0.9f, Color::white(), BlendMode::Alpha, false},
        {"opaque, tinted", opaque.get(), {1100, 550}, {60, 40}, -0.3f, {0.5f, 1, 0.7f, 1}, BlendMode::Alpha, false},
        {"soft, blended", soft.get(), {200, 150}, {70, 70}, 0.6f, {1, 0.9f, 0.8f, 0.7f}, BlendMode::Alpha, false},
        {"soft, additive, over another", soft.get(), {230, 170}, {90, 60}, -0.5f, Color::white(), BlendMode::Additive, false},
        {"soft, nearly clear", soft.get(), {900, 600}, {100, 100}, 1.4f, {1, 1, 1, 0.02f}, BlendMode::Alpha, false},
        {"far larger than the screen", puff.get(), {640, 360}, {3000, 2000}, 0.3f, {1, 1, 1, 0.3f}, BlendMode::Alpha, false},
    };
    auto drawAll = [&](bool own) {
        RenderBackend* be = rs->backend();
        be->setOwnTriangles(own);
        be->BeginFrame({0.2f, 0.3f, 0.4f, 1});
        DrawList list;
        Vec2 full[4] = {{0, 0}, {1280, 0}, {1280, 720}, {0, 720}};
        Vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        list.AddQuad(backdrop.get(), full, uvs, Color::white(), 0);
        for (const Case& c : cases) {
            const float cs = std::cos(c.angle), sn = std::sin(c.angle);
            const Vec2 local[4] = {{-c.half.x, -c.half.y}, {c.half.x, -c.half.y}, {c.half.x, c.half.y}, {-c.half.x, c.half.y}};
            Vec2 corners[4], quv[4];
            for (int k = 0; k < 4; ++k) {
                corners[k] = {c.centre.x + local[k].x * cs - local[k].y * sn, c.centre.y + local[k].x * sn + local[k].y * cs};
                quv[k] = uvs[k];
                if (c.mirrored) quv[k].x = 1 - quv[k].x;
            }
            list.AddQuad(c.tex, corners, quv, c.tint, 1, c.blend);
            // An upright quad of the same texture in the same batch, on top of the turned one.
            Vec2 box[4] = {{c.centre.x - 10, c.centre.y - 10}, {c.centre.x + 10, c.centre.y - 10},
                           {c.centre.x + 10, c.centre.y + 10}, {c.centre.x - 10, c.centre.y + 10}};
            list.AddQuad(c.tex, box, uvs, c.tint, 1, c.blend);
        }
        FrameStats st;
        be->DrawScreen(list, st);
        return be->ReadPixels();
    };
    const std::vector<Color32> sdl = drawAll(false);
    const std::vector<Color32> own = drawAll(true);
    ASSERT_EQ(sdl.size(), own.size());
    size_t differing = 0, first = sdl.size();
    for (size_t i = 0; i < sdl.size(); ++i)
        if (!(sdl[i] == own[i])) {
            ++differing;
            first = std::min(first, i);
        }
    EXPECT_EQ(differing, 0u) << "first at x " << first % 1280 << " y " << first / 1280;
    EXPECT_EQ(Log::Count(LogLevel::Error), 0);
}

TEST_F(RenderFixture, BlendedPlainRectanglesFillExactlyAsSdlFills) {
    auto backdrop = std::make_shared<Texture>(64, 36, "backdrop");
    for (int y = 0; y < 36; ++y)
        for (int x = 0; x < 64; ++x) backdrop->SetPixel32(x, y, {uint8_t(x * 4), uint8_t(y * 7), uint8_t(x ^ y), uint8_t(100 + y)});
    backdrop->filterMode = FilterMode::Point;
    struct Case {
        Vec2 lo, hi;
        Color tint;
        BlendMode blend;
    };
    const Case cases[] = {
        {{0, 0}, {1280, 720}, {0, 0, 0, 0.45f}, BlendMode::Alpha},             // full-screen dimming
        {{100.4f, 50.6f}, {400.2f, 300.7f}, {0.9f, 0.3f, 0.1f, 0.7f}, BlendMode::Alpha},  // off the pixel grid
        {{-50, 600}, {200, 900}, {0.2f, 0.8f, 0.4f, 0.5f}, BlendMode::Alpha},  // across the corner
        {{500, 100}, {900, 500}, {0.6f, 0.5f, 0.9f, 0.4f}, BlendMode::Additive},
        {{700, 200}, {1000, 400}, {1, 1, 1, 1}, BlendMode::Additive},          // saturates
        {{300, 400}, {310, 410}, {1, 0, 0, 0}, BlendMode::Alpha},              // invisible
        {{800, 600}, {1300, 800}, {0.1f, 0.1f, 0.9f, 1}, BlendMode::Alpha},    // opaque, past the edge
    };
    auto drawAll = [&](bool own) {
        RenderBackend* be = rs->backend();
        be->setOwnTriangles(own);
        be->BeginFrame({0.2f, 0.3f, 0.4f, 1});
        DrawList list;
        Vec2 full[4] = {{0, 0}, {1280, 0}, {1280, 720}, {0, 720}};
        Vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        list.AddQuad(backdrop.get(), full, uvs, Color::white(), 0);
        for (const Case& c : cases) {
            Vec2 box[4] = {{c.lo.x, c.lo.y}, {c.hi.x, c.lo.y}, {c.hi.x, c.hi.y}, {c.lo.x, c.hi.y}};
            list.AddQuad(nullptr, box, uvs, c.tint, 1, c.blend);
        }
        // The same through a stretched texture of one colour, as UI images without art draw.
        auto white = SolidTexture({200, 220, 240, 230});
        white->filterMode = FilterMode::Bilinear;
        for (const Case& c : cases) {
            if (c.blend != BlendMode::Alpha) continue;
            Vec2 box[4] = {{c.lo.x + 30, c.lo.y + 20}, {c.hi.x + 30, c.lo.y + 20}, {c.hi.x + 30, c.hi.y + 20}, {c.lo.x + 30, c.hi.y + 20}};
            list.AddQuad(white.get(), box, uvs, c.tint, 2, c.blend);
        }
        // A turned plain quad in the same batch stays SDL's, drawn in order with the rest.
        Vec2 turned[4] = {{600, 300}, {700, 350}, {650, 450}, {550, 400}};
        list.AddQuad(nullptr, turned, uvs, {0.3f, 0.9f, 0.2f, 0.6f}, 1, BlendMode::Alpha);
        FrameStats st;
        be->DrawScreen(list, st);
        return be->ReadPixels();
    };
    const std::vector<Color32> sdl = drawAll(false);
    const std::vector<Color32> own = drawAll(true);
    ASSERT_EQ(sdl.size(), own.size());
    size_t differing = 0, first = sdl.size();
    for (size_t i = 0; i < sdl.size(); ++i)
        if (!(sdl[i] == own[i])) {
            ++differing;
            first = std::min(first, i);
        }
    EXPECT_EQ(differing, 0u) << "first at x " << first % 1280 << " y " << first / 1280;
    EXPECT_EQ(Log::Count(LogLevel::Error), 0);
}

TEST_F(RenderFixture, UprightQuadsScaledOrNotDrawExactlyAsSdlDraws) {
    auto panel = std::make_shared<Texture>(130, 68, "panel");
    for (int y = 0; y < 68; ++y)
        for (int x = 0; x < 130; ++x)
            panel->SetPixel32(x, y, {uint8_t(x * 2), uint8_t(y * 3), uint8_t((x * y) % 256), uint8_t((x * 5 + y * 11) % 256)});
    panel->filterMode = FilterMode::Bilinear;
    auto backdrop = std::make_shared<Texture>(64, 36, "backdrop");
    for (int y = 0; y < 36; ++y)
        for (int x = 0; x < 64; ++x) backdrop->SetPixel32(x, y, {uint8_t(x * 4), uint8_t(y * 7), uint8_t(x ^ y), uint8_t(100 + y)});
    backdrop->filterMode = FilterMode::Point;
    auto solid = std::make_shared<Texture>(40, 30, "solid");
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) solid->SetPixel32(x, y, {uint8_t(x * 6), uint8_t(255 - y * 8), uint8_t(x * y), 255});
    solid->filterMode = FilterMode::Bilinear;
    struct Case {
        Vec2 lo, hi;
        Rect uv;
        Color tint;
        BlendMode blend;
    };
    const Case cases[] = {
        {{100, 100}, {187, 145}, {0, 0, 1, 1}, {1, 1, 1, 0.8f}, BlendMode::Alpha},           // shrunk, faded
        {{300, 80}, {700, 500}, {0, 0, 1, 1}, {0.7f, 0.9f, 1, 0.6f}, BlendMode::Alpha},      // enlarged, tinted
        {{750, 300}, {1000, 520}, {0, 0, 1, 1}, {1, 0.8f, 0.5f, 0.9f}, BlendMode::Additive},  // ring-like glow
        {{-40, 500}, {260, 760}, {0.1f, 0.2f, 0.5f, 0.6f}, {1, 1, 1, 0.5f}, BlendMode::Alpha}, // a region, past the corner
        {{1100, 50}, {1400, 250}, {0, 0, 1, 1}, {0.5f, 0.5f, 0.5f, 1}, BlendMode::Alpha},    // past the edge, tinted only
        {{500, 550}, {760, 690}, {0, 0, 1, 1}, Color::white(), BlendMode::Alpha},            // untinted: SDL's own
        {{850, 550}, {1200, 700}, {0, 0, 1, 1}, {1, 1, 1, 0.05f}, BlendMode::Alpha},         // nearly clear
        {{820, 80}, {1050, 260}, {0, 0, 1, 1}, {1, 1, 1, 0.05f}, BlendMode::Additive},       // nearly clear glow
        // At the texture's own size: blitted without stretching.
        {{560, 150}, {690, 218}, {0, 0, 1, 1}, Color::white(), BlendMode::Alpha},
        {{600, 420}, {730, 488}, {0, 0, 1, 1}, {0.9f, 0.6f, 0.3f, 0.7f}, BlendMode::Alpha},
        {{1200, 600}, {1330, 668}, {0, 0, 1, 1}, {0.5f, 0.7f, 1, 0.8f}, BlendMode::Additive},  // past the edge
        {{-30, 300}, {35, 334}, {0.1f, 0.2f, 0.5f, 0.5f}, {1, 1, 1, 0.6f}, BlendMode::Alpha},  // a region, past the edge
    };
    auto drawAll = [&](bool own) {
        RenderBackend* be = rs->backend();
        be->setOwnTriangles(own);
        be->BeginFrame({0.2f, 0.3f, 0.4f, 1});
        DrawList list;
        Vec2 full[4] = {{0, 0}, {1280, 0}, {1280, 720}, {0, 720}};
        Vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        list.AddQuad(backdrop.get(), full, uvs, Color::white(), 0);
        // Twice over, so the second frame's copy comes from what the first one kept.
        for (int pass = 0; pass < 2; ++pass) {
            for (const Case& c : cases) {
                Vec2 box[4] = {{c.lo.x, c.lo.y}, {c.hi.x, c.lo.y}, {c.hi.x, c.hi.y}, {c.lo.x, c.hi.y}};
                Vec2 quv[4] = {{c.uv.x, c.uv.y}, {c.uv.x + c.uv.width, c.uv.y}, {c.uv.x + c.uv.width, c.uv.y + c.uv.height},
                               {c.uv.x, c.uv.y + c.uv.height}};
                list.AddQuad(panel.get(), box, quv, c.tint, 1 + pass, c.blend);
                // The same places through an opaque texture: drawn without blending when untinted.
                Vec2 shifted[4];
                for (int k = 0; k < 4; ++k) shifted[k] = {box[k].x + 25, box[k].y - 15};
                list.AddQuad(solid.get(), shifted, quv, c.blend == BlendMode::Alpha ? Color::white() : c.tint, 3 + pass,
                             c.blend);
            }
        }
        // A point-filtered texture at its own size, tinted and not.
        for (int k = 0; k < 2; ++k) {
            const float x = 300 + 80.0f * k, y = 600;
            Vec2 box[4] = {{x, y}, {x + 64, y}, {x + 64, y + 36}, {x, y + 36}};
            list.AddQuad(backdrop.get(), box, uvs, k == 0 ? Color::white() : Color{0.7f, 1, 0.5f, 0.8f}, 5, BlendMode::Alpha);
        }
        FrameStats st;
        be->DrawScreen(list, st);
        return be->ReadPixels();
    };
    const std::vector<Color32> sdl = drawAll(false);
    drawAll(true);
    const std::vector<Color32> own = drawAll(true);
    ASSERT_EQ(sdl.size(), own.size());
    size_t differing = 0, first = sdl.size();
    for (size_t i = 0; i < sdl.size(); ++i)
        if (!(sdl[i] == own[i])) {
            ++differing;
            first = std::min(first, i);
        }
    EXPECT_EQ(differing, 0u) << "first at x " << first % 1280 << " y " << first / 1280;
    EXPECT_EQ(Log::Count(LogLevel::Error), 0);
}

TEST(RenderBackendTest, HeadlessNeedsNoVideoAndClampsSize) {
    auto b = RenderBackend::CreateHeadless(0, -5);
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->headless());
    EXPECT_EQ(b->width(), 1);
    EXPECT_EQ(b->height(), 1);
    EXPECT_EQ(b->ReadPixel(3, 3), Color32{});  // outside: empty, no crash
    RenderSystem none(nullptr);
    none.Render();  // no back end: a warning, nothing else
    EXPECT_EQ(none.SavePNG("/tmp/never.png"), false);
}

}  // namespace

namespace {

// The window path under SDL's dummy video driver: same drawing, read back and saved through
// the renderer rather than a surface of ours.
TEST(RenderBackendTest, WindowedBackEndDrawsReadsAndSaves) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    auto b = RenderBackend::CreateWindowed("test", 64, 48);
    if (!b) GTEST_SKIP() << "no video driver here";
    EXPECT_FALSE(b->headless());
    EXPECT_EQ(b->width(), 64);
    EXPECT_EQ(b->height(), 48);
    auto tex = SolidTexture({10, 200, 30, 255});
    DrawList list;
    Vec2 corners[4] = {{0, 0}, {16, 0}, {16, 8}, {0, 8}};
    Vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    list.AddQuad(tex.get(), corners, uvs, Color::white(), 0);
    FrameStats st;
    b->BeginFrame(Color::black());
    b->DrawScreen(list, st);
    EXPECT_EQ(b->ReadPixel(4, 4), (Color32{10, 200, 30, 255}));
    EXPECT_EQ(b->ReadPixel(4, 12), (Color32{0, 0, 0, 255}));
    auto path = (std::filesystem::temp_directory_path() / "render_test_window.png").string();
    ASSERT_TRUE(b->SavePNG(path));
    SDL_Surface* img = IMG_Load(path.c_str());
    ASSERT_NE(img, nullptr);
    EXPECT_EQ(img->w, 64);
    SDL_FreeSurface(img);
    std::filesystem::remove(path);
    b->Present();
}

}  // namespace

TEST(TextureTest, StartsFromGivenPixelsOnlyWhenTheyFillIt) {
    const Color32 red{255, 0, 0, 255};
    const struct {
        size_t given;
        bool kept;
    } cases[] = {{6, true}, {5, false}, {7, false}, {0, false}};
    for (const auto& c : cases) {
        Texture t(3, 2, std::vector<Color32>(c.given, red), "t");
        ASSERT_EQ(t.pixels().size(), 6u) << c.given;
        EXPECT_EQ(t.GetPixel32(2, 1).r, c.kept ? 255 : 0) << c.given;
        EXPECT_EQ(t.GetPixel32(0, 0).a, c.kept ? 255 : 0) << c.given;
    }
}
