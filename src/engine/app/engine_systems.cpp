#include "engine/app/engine_systems.hpp"

#include <SDL2/SDL.h>
#include <signal.h>

#include <csignal>

#include "engine/app/app.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/core/app_state.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/input/input.hpp"
#include "engine/input/input_system.hpp"
#include "engine/input/script_timeline.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/render/particle_system_updater.hpp"
#include "engine/render/render_system.hpp"
#include "engine/tween/tween_system.hpp"
#include "engine/ui/font_library.hpp"
#include "engine/ui/ui_system.hpp"

namespace eng {
namespace {
bool g_quit = false;
// Set from a signal handler, so nothing but a lock-free flag.
volatile std::sig_atomic_t g_signal = 0;
struct sigaction g_oldTerm {}, g_oldInt {};

void OnStopSignal(int sig) { g_signal = sig; }
}  // namespace

void EngineSystems::CatchStopSignals() {
    g_signal = 0;
    struct sigaction sa {};
    sa.sa_handler = OnStopSignal;
    sigemptyset(&sa.sa_mask);
    // One signal asks for a clean stop; a second one, should a frame hang, ends the process as
    // the default would.
    sa.sa_flags = SA_RESETHAND;
    sigaction(SIGTERM, &sa, &g_oldTerm);
    sigaction(SIGINT, &sa, &g_oldInt);
}

void EngineSystems::ReleaseStopSignals() {
    sigaction(SIGTERM, &g_oldTerm, nullptr);
    sigaction(SIGINT, &g_oldInt, nullptr);
}

int EngineSystems::StopSignal() { return g_signal; }

bool EngineSystems::Install(Scene& scene, const AppOptions& o, std::string& error) {
    g_quit = false;
    // Input first: the UI must see each frame's touches before any world code asks whether a
    // touch is over a widget.
    auto& input = scene.AddSystem<InputSystem>();
    if (!o.script.empty()) {
        auto timeline = std::make_unique<ScriptTimeline>();
        if (!timeline->LoadFile(o.script, error)) {
            error = "script " + o.script + ": " + error;
            return false;
        }
        input.SetTimeline(std::move(timeline));
    }
    UISystem& ui = UISystem::Ensure(scene);
    if (auto* rs = scene.GetSystem<RenderSystem>()) {
        rs->SetOverlaySource([&ui](DrawList& d) { ui.BuildDrawList(d); });
    }
    scene.AddSystem<AudioSystem>(o.headless ? AudioBackendKind::Null : AudioBackendKind::SdlMixer);
    // The rest would add themselves on first use; adding them now keeps that from happening
    // in the middle of another system's callback.
    PhysicsWorld::Get();
    ParticleSystemUpdater::Install(scene);
    TweenSystem::Get();
    return true;
}

void EngineSystems::PumpWindowEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) g_quit = true;
        if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_ESCAPE) g_quit = true;
        if (e.type == SDL_WINDOWEVENT) {
            const auto w = e.window.event;
            if (w == SDL_WINDOWEVENT_FOCUS_LOST || w == SDL_WINDOWEVENT_MINIMIZED) AppStateNotice::Raise(AppState::Background);
            if (w == SDL_WINDOWEVENT_FOCUS_GAINED || w == SDL_WINDOWEVENT_RESTORED) AppStateNotice::Raise(AppState::Foreground);
        }
        Input::HandleSdlEvent(e);
    }
}

void EngineSystems::BeforeFrame(Scene& scene) { (void)scene; }
bool EngineSystems::QuitRequested() { return g_quit || g_signal != 0; }
void EngineSystems::RequestQuit() { g_quit = true; }

std::map<std::string, int> EngineSystems::SoundStartCounts() {
    if (auto* a = AudioSystem::Current()) return a->StartCounts();
    return {};
}

void EngineSystems::Shutdown() { FontLibrary::Shutdown(); }

}  // namespace eng
