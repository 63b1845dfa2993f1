#pragma once
// What one drawn frame cost, for the headless report and the benchmarks.
#include <cstdint>

namespace eng {

struct FrameStats {
    int renderers = 0;         // active renderers asked to submit
    int culled = 0;            // of those, the ones that added nothing (off screen or empty)
    int commands = 0;          // draw commands after sorting, world and overlay
    int batches = 0;           // geometry calls handed to SDL
    int triangles = 0;
    int texturesUploaded = 0;  // textures created or re-sent this frame
    double submitMs = 0;       // collecting and sorting the world and overlay lists
    double drawMs = 0;         // clearing and drawing through SDL

    void Reset() { *this = FrameStats{}; }
};

}  // namespace eng
