// Any bytes given as a script: loading never crashes, a script that loads plays to any time
// without a fault, and one that does not load says why.
#include <cfloat>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/log.hpp"
#include "engine/input/input.hpp"
#include "engine/input/script_timeline.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool setup = [] {
        eng::Log::SetEcho(false);
        eng::Log::SetCapacity(64);
        // One action of the game's kind, so registered actions and their checks are reached.
        eng::ScriptTimeline::RegisterAction(
            "skill", [](const nlohmann::json&) {},
            [](const nlohmann::json& e) -> std::string { return e["skill"].is_string() ? "" : "must be a name"; });
        return true;
    }();
    (void)setup;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    eng::ScriptTimeline timeline;
    std::string error;
    if (!timeline.Load(text, error)) {
        if (error.empty() || timeline.eventCount() != 0) std::abort();
    } else {
        for (float t : {0.0f, 0.016f, 0.5f, 1.0f, 3.0f, 60.0f, 1e6f, FLT_MAX}) {
            timeline.Update(t);
            eng::Input::Reset();
        }
    }
    eng::Log::Clear();
    return 0;
}
