#pragma once
// What every drawable component hands to the frame: triangles in world space with a texture,
// a blend mode and a sort key (sorting layer, then order, then submission order).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"

namespace eng {

class Texture;
class Camera;

enum class BlendMode : uint8_t { Alpha, Additive };

struct Vertex {
    Vec2 pos;     // world units (screen pixels for overlay lists)
    Vec2 uv;      // 0..1, v = 0 at the texture's bottom row
    Color color;
};

struct DrawCommand {
    int64_t sortKey = 0;       // sorting layer rank and order packed; ties keep submission order
    uint32_t seq = 0;
    const Texture* texture = nullptr;  // null = untextured (solid colour)
    BlendMode blend = BlendMode::Alpha;
    uint32_t firstIndex = 0, indexCount = 0;
};

class DrawList {
public:
    void Clear();
    // Corners in counter-clockwise order starting bottom-left; uvs likewise.
    void AddQuad(const Texture* tex, const Vec2 corners[4], const Vec2 uvs[4], Color color,
                 int64_t sortKey, BlendMode blend = BlendMode::Alpha);
    void AddTriangles(const Texture* tex, const Vertex* verts, size_t vcount, const uint32_t* idx,
                      size_t icount, int64_t sortKey, BlendMode blend = BlendMode::Alpha);
    // Sorts commands by key (stable) so drawing goes back to front.
    void Sort();
    const std::vector<Vertex>& vertices() const { return verts_; }
    const std::vector<uint32_t>& indices() const { return idx_; }
    const std::vector<DrawCommand>& commands() const { return cmds_; }

private:
    std::vector<Vertex> verts_;
    std::vector<uint32_t> idx_;
    std::vector<DrawCommand> cmds_;
    uint32_t seq_ = 0;
};

// Vertex and index buffers any Submit may fill before handing them to a DrawList (which copies
// them): one pair shared by every drawable, so after the first frames nothing is allocated.
struct SubmitScratch {
    std::vector<Vertex> verts;
    std::vector<uint32_t> indices;
    static SubmitScratch& Get() {
        static SubmitScratch s;
        return s;
    }
};

// Sorting layers by name in draw order (first drawn first). The game sets its list at start.
class SortingLayers {
public:
    static void Set(const std::vector<std::string>& namesInOrder);
    static int NameToID(std::string_view name);   // unknown names map to "Default"
    static const std::string& IDToName(int id);
    static int Rank(int id);                      // draw position of the layer
    static int64_t Key(int layerId, int order) {
        return (static_cast<int64_t>(Rank(layerId)) << 32) + static_cast<int64_t>(order) + (1ll << 31);
    }
};

// Base of every component that draws in the world: sprites, particles, lines, trails, text
// in the world. Registered with the render pass while active and enabled.
class Renderer : public Component {
public:
    int sortingLayerID() const { return sortingLayer_; }
    void setSortingLayerID(int id) { sortingLayer_ = id; }
    const std::string& sortingLayerName() const { return SortingLayers::IDToName(sortingLayer_); }
    void setSortingLayerName(std::string_view n) { sortingLayer_ = SortingLayers::NameToID(n); }
    int sortingOrder() const { return order_; }
    void setSortingOrder(int o) { order_ = o; }
    int64_t sortKey() const { return SortingLayers::Key(sortingLayer_, order_); }

    // Adds this renderer's triangles. `view` is the camera's visible world rectangle, for
    // skipping what is off screen.
    virtual void Submit(DrawList& out, const Rect& view) = 0;

    void OnEnable() override;
    void OnDisable() override;
    // Renderers currently drawn, in enable order.
    static const std::vector<Renderer*>& Active();

    // Copying a renderer keeps its layer and order.
    Renderer() = default;
    Renderer(const Renderer& o) : Component(o), sortingLayer_(o.sortingLayer_), order_(o.order_) {}

private:
    int sortingLayer_ = 0;
    int order_ = 0;
    int32_t activeIndex_ = -1;
};

}  // namespace eng
