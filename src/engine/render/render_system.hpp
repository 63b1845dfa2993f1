#pragma once
// The frame's drawing pass. Each frame it asks every active renderer for its triangles (with
// the main camera's view rectangle for culling), sorts them by sorting layer and order, draws
// them through the main camera, then draws the overlay (UI) list on top in screen pixels.
//
// The app owns one, usually as a scene system so any code can find it:
//     auto& rs = scene.AddSystem<RenderSystem>(RenderBackend::CreateHeadless(1280, 720));
//     ... each frame, after scene.Tick(dt):
//     rs.Render();                       // draw world and overlay (not shown yet)
//     if (wantShot) rs.SavePNG("out.png");
//     rs.Present();
#include <functional>
#include <memory>
#include <string>

#include "engine/core/scene.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/frame_stats.hpp"
#include "engine/render/render_backend.hpp"
#include "engine/render/renderer.hpp"

namespace eng {

class RenderSystem : public SceneSystem {
public:
    // Takes the back end; a null one makes Render() a no-op (one warning), for runs that
    // could not open any.
    explicit RenderSystem(std::unique_ptr<RenderBackend> backend);
    ~RenderSystem() override;

    RenderBackend* backend() const { return backend_.get(); }

    // Fills the overlay each frame. It gets an empty list whose coordinates are screen pixels
    // with the origin at the bottom-left pixel and y up (the same as screen points and
    // Camera::WorldToScreenPoint), and whose commands are sorted by key like the world's. It
    // is drawn after the whole world. An empty function removes it.
    void SetOverlaySource(std::function<void(DrawList&)> source) { overlaySource_ = std::move(source); }

    // Collects, sorts and draws one frame. Also sets Camera's screen size to the back end's.
    void Render();
    // Shows the drawn frame. Save or read pixels before this.
    void Present();
    bool SavePNG(const std::string& path) { return backend_ && backend_->SavePNG(path); }

    // Copies the pictures of every sprite renderer at or below root, shown or hidden, to the back
    // end now: a city made hidden over several frames is then shown without copying dozens of
    // pictures in the frame it appears.
    void PrepareSpritesBelow(const GameObject& root);

    const FrameStats& stats() const { return stats_; }
    // The lists of the last frame, after sorting (tests and tools inspect them).
    const DrawList& worldList() const { return world_; }
    const DrawList& overlayList() const { return overlay_; }

private:
    std::unique_ptr<RenderBackend> backend_;
    std::function<void(DrawList&)> overlaySource_;
    DrawList world_;
    DrawList overlay_;
    FrameStats stats_;
    bool warnedNoCamera_ = false;
    bool warnedNoBackend_ = false;
};

}  // namespace eng
