// Headless pictures of the front end at both screen sizes: the menu, the settings panel and the
// in-game display must each be a full picture with readable (light on dark) text in it.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "engine/app/app.hpp"
#include "game/game_scene.hpp"
#include "weapons/weapon_stats.hpp"

using namespace eng;
namespace fs = std::filesystem;

namespace {

struct Picture {
    int w = 0, h = 0;
    size_t colours = 0;
    double light = 0;  // share of light grey to white pixels: the text
};

// A file that is missing or will not decode gives the zeroed Picture, so the caller's width check
// fails instead of the test crashing.
Picture Read(const fs::path& p) {
    Picture out;
    SDL_Surface* img = IMG_Load(p.string().c_str());
    if (!img) return out;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(img, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(img);
    if (!rgba) return out;
    out.w = rgba->w;
    out.h = rgba->h;
    std::set<uint32_t> seen;
    size_t light = 0;
    // Every second pixel of every second row is sampled, a quarter of the picture: 640 x 360 =
    // 230,400 samples at 1280x720.
    for (int y = 0; y < rgba->h; y += 2)
        for (int x = 0; x < rgba->w; x += 2) {
            // The pitch is in bytes and may include row padding, so the row step is pitch / 4
            // pixels, not the width.
            const uint32_t px = static_cast<const uint32_t*>(rgba->pixels)[y * (rgba->pitch / 4) + x];
            // Alpha and the low four bits of each channel are dropped, so near shades such as 0x12
            // and 0x1F count as one colour.
            seen.insert(px & 0xF0F0F0u);
            const int r = (px >> 16) & 255, g = (px >> 8) & 255, b = px & 255;
            if (r > 150 && g > 150 && b > 150) ++light;
        }
    out.colours = seen.size();
    out.light = static_cast<double>(light) / ((rgba->w / 2) * (rgba->h / 2));
    SDL_FreeSurface(rgba);
    return out;
}

TEST(FrontEndShots, MenuSettingsAndDisplayAreFullPicturesWithText) {
    RegisterGame();
    for (auto [w, h] : {std::pair{1280, 720}, std::pair{1920, 1080}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        // Emptied first, so a picture left by an earlier run cannot pass for this one's.
        const fs::path dir = fs::temp_directory_path() / ("demolish_front_end_shots_" + std::to_string(w));
        fs::remove_all(dir);
        fs::create_directories(dir);
        // The presses fall between the shots: menu at 4.5 s, settings opened at 4.6 and shot at
        // 5.0, closed at 5.2, map started at 6.0 and shot at 9.4.
        std::ofstream(dir / "s.json") << R"([{"t": 4.6, "press": "SettingButton"}, {"t": 5.2, "press": "CloseSettingButton"},
            {"t": 6.0, "press": "StartMap2"}])";
        AppOptions o;
        o.headless = true;
        o.width = w;
        o.height = h;
        o.dataDir = (dir / "data").string();
        o.script = (dir / "s.json").string();
        // 570 frames, which at 60 a second ends just after the last shot.
        o.frames = static_cast<int>(9.5f * 60);
        o.screenshotsAt = {{4.5f, (dir / "menu.png").string()}, {5.0f, (dir / "settings.png").string()},
                           {9.4f, (dir / "display.png").string()}};
        WeaponStats::Reset();
        ASSERT_EQ(RunWithOptions(o), 0);
        for (const char* name : {"menu.png", "settings.png", "display.png"}) {
            SCOPED_TRACE(name);
            const Picture p = Read(dir / name);
            EXPECT_EQ(p.w, w);
            EXPECT_EQ(p.h, h);
            EXPECT_GT(p.colours, 40u) << "not a blank or flat picture";
            // At 1280x720 this asks for more than 921 light samples.
            EXPECT_GT(p.light, 0.004) << "no text to read";
        }
    }
    SetAppHooks({});
}

}  // namespace
