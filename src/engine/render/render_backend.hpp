#pragma once
// Where frames are drawn: an SDL window with the hardware renderer, or, headless, SDL's
// software renderer drawing into a surface in memory. Both take the same draw lists through
// the same calls, so everything a test sees headless is what the window shows.
//
// The app makes exactly one, explicitly (nothing initialises SDL behind its back):
//     auto backend = RenderBackend::CreateWindowed("Demolish", 1280, 720);  // or
//     auto backend = RenderBackend::CreateHeadless(1280, 720);
// Either returns null (after one error line) when SDL refuses.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/render/frame_stats.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/texture.hpp"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Vertex;

namespace eng {

class Camera;

class RenderBackend {
public:
    static constexpr int kDefaultWidth = 1280;
    static constexpr int kDefaultHeight = 720;

    // Initialises SDL video, opens a resizable window and an accelerated, vsynced renderer,
    // falling back to SDL's software renderer for the window.
    static std::unique_ptr<RenderBackend> CreateWindowed(const std::string& title, int w = kDefaultWidth,
                                                         int h = kDefaultHeight);
    // Software renderer on an in-memory surface; needs no SDL_Init and no display.
    static std::unique_ptr<RenderBackend> CreateHeadless(int w = kDefaultWidth, int h = kDefaultHeight);

    ~RenderBackend();
    RenderBackend(const RenderBackend&) = delete;
    RenderBackend& operator=(const RenderBackend&) = delete;

    bool headless() const { return window_ == nullptr; }
    // Drawable size in pixels (a window's may change when it is resized).
    int width() const { return w_; }
    int height() const { return h_; }
    SDL_Window* window() const { return window_; }
    SDL_Renderer* sdlRenderer() const { return renderer_; }

    // Picks up the drawable size (a window's changes when it is resized or moved to another
    // display).
    void RefreshSize();
    // Starts a frame: picks up the drawable size and clears to the colour.
    void BeginFrame(Color clear);
    // World list (world units) seen through the camera: x right, y up, the camera's position
    // at the centre of the screen and 2 * orthographicSize world units across its height.
    void DrawWorld(const DrawList& list, const Camera& cam, FrameStats& stats);
    // Screen list in pixels, origin at the bottom-left, y up (like screen points).
    void DrawScreen(const DrawList& list, FrameStats& stats);
    // Shows the frame (window) or finishes it (headless). Read back or save before this: a
    // window's back buffer is undefined after presenting.
    void Present();

    // Writes the current frame as a PNG. False (with an error line) when it could not.
    bool SavePNG(const std::string& path);
    // The current frame, top row first, width() * height() pixels.
    std::vector<Color32> ReadPixels();
    // One pixel of the current frame, in screen points: (0, 0) is the bottom-left pixel.
    Color32 ReadPixel(int x, int y);

    // Back-end copies of textures currently held.
    size_t cachedTextureCount() const { return cache_.size(); }
    // Makes (or brings up to date) the back end's copy of tex now rather than in the frame that
    // first draws it.
    void Prepare(const Texture* tex);

    // Headless, the turned textured triangles and blended plain rectangles SDL would draw one
    // slow pixel at a time are drawn here instead, to the same pixels. Off hands them all to
    // SDL, to compare against.
    void setOwnTriangles(bool on) { ownTriangles_ = on; }

private:
    struct CachedTexture {
        SDL_Texture* tex = nullptr;
        uint64_t version = 0;
        FilterMode filter = FilterMode::Bilinear;
        bool failed = false;  // could not be made; retried only when the pixels change
        bool opaque = false;  // every pixel at full alpha
        bool uniform = false;  // every pixel the same
    };

    struct Scratch;
    RenderBackend();
    void Register();
    // The SDL copy of tex, uploaded again when its pixels changed; null if unusable.
    SDL_Texture* Resolve(const Texture* tex, FrameStats& stats);
    void Upload(const Texture* tex, CachedTexture& entry, FrameStats& stats);
    // Whether every pixel of tex is the same colour (false if it could not be copied).
    bool IsUniform(const Texture* tex, FrameStats& stats);
    // Draws a list after mapping each point p to (p.x * sx + ox, p.y * sy + oy) in SDL pixels.
    void DrawMapped(const DrawList& list, float sx, float ox, float sy, float oy, FrameStats& stats);
    void Forget(const Texture* tex);
    // Hands one batch to SDL, drawing its turned textured triangles here on the way.
    void Submit(const Texture* tex, SDL_Texture* st, int mode, std::vector<SDL_Vertex>& v, std::vector<int>& idx);
    void SubmitToSdl(SDL_Texture* st, std::vector<SDL_Vertex>& v, std::vector<int>& idx);
    // Draws the upright quad q (six indices) from a kept stretched copy of its region when SDL
    // would stretch it afresh; false when it is left to SDL. flush hands SDL what it holds first.
    bool DrawStretched(const Texture* tex, SDL_Texture* st, int mode, const std::vector<SDL_Vertex>& v, const int* q,
                       const std::function<void()>& flush);
    // Hands one untextured batch to SDL, filling its blended upright rectangles here on the way.
    void SubmitFill(int mode, std::vector<SDL_Vertex>& v, std::vector<int>& idx);

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr;  // headless target
    int w_ = 0, h_ = 0;
    bool ownsVideo_ = false;
    bool geometryErrorLogged_ = false;
    bool software_ = false;       // SDL's software renderer draws (headless, or the window's fallback)
    bool droppedLogged_ = false;
    bool ownTriangles_ = true;
    std::unordered_map<const Texture*, CachedTexture> cache_;

    // Vertex and index buffers kept between frames to avoid reallocating.
    std::unique_ptr<Scratch> scratch_;

    friend struct BackendRegistry;
};

}  // namespace eng
