/*
 * Collects triangles into a draw list that shares one vertex and one index buffer, with commands
 * that each cover a run of indices. Adding geometry appends to the buffers and either extends the
 * last command or adds a new one; sorting then reorders the commands alone. The same code keeps
 * the process-wide table of sorting layer names, where an id is a position, and the list of
 * enabled renderers that the frame pass walks.
 */
#include "engine/render/renderer.hpp"

#include <algorithm>

namespace eng {

void DrawList::Clear() {
    verts_.clear();
    idx_.clear();
    cmds_.clear();
    seq_ = 0;
}

void DrawList::AddQuad(const Texture* tex, const Vec2 corners[4], const Vec2 uvs[4], Color color,
                       int64_t sortKey, BlendMode blend) {
    uint32_t base = static_cast<uint32_t>(verts_.size());
    for (int i = 0; i < 4; ++i) verts_.push_back({corners[i], uvs[i], color});
    uint32_t first = static_cast<uint32_t>(idx_.size());
    // Two triangles share the diagonal from corner 0 to corner 2, so the corners must come in
    // order around the quad. With 8 vertices already stored, the indices are 8, 9, 10, 8, 10, 11.
    const uint32_t q[6] = {0, 1, 2, 0, 2, 3};
    for (uint32_t k : q) idx_.push_back(base + k);
    // Consecutive quads of the same texture, key and blend merge into one command.
    if (!cmds_.empty()) {
        DrawCommand& last = cmds_.back();
        // The index check matters after Sort, when the last command need not own the newest
        // indices.
        if (last.texture == tex && last.sortKey == sortKey && last.blend == blend &&
            last.firstIndex + last.indexCount == first) {
            last.indexCount += 6;
            return;
        }
    }
    cmds_.push_back({sortKey, seq_++, tex, blend, first, 6});
}

void DrawList::AddTriangles(const Texture* tex, const Vertex* verts, size_t vcount, const uint32_t* idx,
                            size_t icount, int64_t sortKey, BlendMode blend) {
    if (vcount == 0 || icount == 0) return;
    uint32_t base = static_cast<uint32_t>(verts_.size());
    verts_.insert(verts_.end(), verts, verts + vcount);
    uint32_t first = static_cast<uint32_t>(idx_.size());
    // Callers number indices from their own first vertex, so they are shifted here.
    for (size_t i = 0; i < icount; ++i) idx_.push_back(base + idx[i]);
    cmds_.push_back({sortKey, seq_++, tex, blend, first, static_cast<uint32_t>(icount)});
}

void DrawList::Sort() {
    std::stable_sort(cmds_.begin(), cmds_.end(), [](const DrawCommand& a, const DrawCommand& b) {
        if (a.sortKey != b.sortKey) return a.sortKey < b.sortKey;
        return a.seq < b.seq;
    });
}

namespace {
std::vector<std::string>& LayerNames() {
    static std::vector<std::string> n{"Default"};
    return n;
}
std::vector<Renderer*>& ActiveList() {
    static std::vector<Renderer*> v;
    return v;
}
}  // namespace

void SortingLayers::Set(const std::vector<std::string>& namesInOrder) {
    LayerNames() = namesInOrder;
    // Ids shift when Default is put in front: Back, Front becomes Default 0, Back 1, Front 2.
    if (std::find(LayerNames().begin(), LayerNames().end(), "Default") == LayerNames().end())
        LayerNames().insert(LayerNames().begin(), "Default");
}

int SortingLayers::NameToID(std::string_view name) {
    auto& n = LayerNames();
    for (size_t i = 0; i < n.size(); ++i)
        if (n[i] == name) return static_cast<int>(i);
    for (size_t i = 0; i < n.size(); ++i)
        if (n[i] == "Default") return static_cast<int>(i);
    return 0;
}

const std::string& SortingLayers::IDToName(int id) {
    auto& n = LayerNames();
    static const std::string def = "Default";
    // An id left over from a longer table reads as Default.
    if (id < 0 || static_cast<size_t>(id) >= n.size()) return def;
    return n[static_cast<size_t>(id)];
}

int SortingLayers::Rank(int id) { return id; }

void Renderer::OnEnable() {
    auto& v = ActiveList();
    activeIndex_ = static_cast<int32_t>(v.size());
    v.push_back(this);
}

void Renderer::OnDisable() {
    auto& v = ActiveList();
    if (activeIndex_ >= 0 && static_cast<size_t>(activeIndex_) < v.size() && v[activeIndex_] == this) {
        // Swap-remove keeps this O(1); draw order comes from the sort key and the stable
        // submission order of this list, which only matters for equal keys.
        Renderer* last = v.back();
        v[activeIndex_] = last;
        last->activeIndex_ = activeIndex_;
        v.pop_back();
    }
    // Must follow the swap, which rewrites this index when the renderer is itself last; -1 makes a
    // repeated disable do nothing.
    activeIndex_ = -1;
}

const std::vector<Renderer*>& Renderer::Active() { return ActiveList(); }

}  // namespace eng
