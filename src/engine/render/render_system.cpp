#include "engine/render/render_system.hpp"

#include <chrono>

#include "engine/core/log.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace eng {

namespace {
double MsSince(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}
}  // namespace

RenderSystem::RenderSystem(std::unique_ptr<RenderBackend> backend) : backend_(std::move(backend)) {}

RenderSystem::~RenderSystem() = default;

void RenderSystem::Render() {
    stats_.Reset();
    if (!backend_) {
        if (!warnedNoBackend_) Log::Warning("render: no back end; frames are not drawn");
        warnedNoBackend_ = true;
        return;
    }
    auto t0 = std::chrono::steady_clock::now();
    // The back end knows the real drawable size (a window may have been resized).
    backend_->RefreshSize();
    Camera::SetScreenSize(backend_->width(), backend_->height());

    Camera* cam = Camera::main();
    world_.Clear();
    overlay_.Clear();
    if (cam) {
        warnedNoCamera_ = false;
        const Rect view = cam->viewRect();
        // Submitting may not enable or disable renderers, but index-walk in case one does.
        const auto& active = Renderer::Active();
        // Most of a still city's renderers are culled after a glance at the renderer and its
        // transform, scattered over the heap: the loop waits on memory, not on arithmetic.
        // Fetching a few renderers ahead, and their transforms half as far, overlaps the waits.
        constexpr size_t kAhead = 8;
        for (size_t i = 0; i < active.size(); ++i) {
            if (i + kAhead < active.size()) {
                const char* ahead = reinterpret_cast<const char*>(active[i + kAhead]);
                __builtin_prefetch(ahead);
                __builtin_prefetch(ahead + 64);
                __builtin_prefetch(ahead + 128);
            }
            if (i + kAhead / 2 < active.size())
                if (const Transform* t = active[i + kAhead / 2]->transform()) t->PrefetchPlacement();
            Renderer* r = active[i];
            if (!r->isActiveAndEnabled()) continue;
            ++stats_.renderers;
            size_t before = world_.vertices().size();
            r->Submit(world_, view);
            if (world_.vertices().size() == before) ++stats_.culled;
        }
        world_.Sort();
    } else if (!warnedNoCamera_) {
        warnedNoCamera_ = true;
        Log::Warning("render: no camera; only the overlay is drawn");
    }
    if (overlaySource_) {
        overlaySource_(overlay_);
        overlay_.Sort();
    }
    stats_.submitMs = MsSince(t0);

    auto t1 = std::chrono::steady_clock::now();
    backend_->BeginFrame(cam ? cam->backgroundColor : Color::black());
    if (cam) backend_->DrawWorld(world_, *cam, stats_);
    backend_->DrawScreen(overlay_, stats_);
    stats_.drawMs = MsSince(t1);
}

void RenderSystem::PrepareSpritesBelow(const GameObject& root) {
    if (!backend_) return;
    for (const SpriteRenderer* r : root.GetComponentsInChildren<SpriteRenderer>(true))
        if (const SpritePtr& s = r->sprite(); s && s->texture()) backend_->Prepare(s->texture().get());
}

void RenderSystem::Present() {
    if (backend_) backend_->Present();
}

}  // namespace eng
