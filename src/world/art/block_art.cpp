#include "world/art/block_art.hpp"

#include <set>

#include "engine/resources/resources.hpp"
#include "world/art/art_canvas.hpp"
#include "world/art/block_painters.hpp"
#include "world/rubblon_data.hpp"

const std::vector<BlockArt::Entry>& BlockArt::Entries() {
    static const std::vector<Entry> entries = [] {
        std::vector<Entry> out;
        std::set<std::string> seen;
        for (NodeID id : RubblonData::AllKinds()) {
            eng::Vec2 size = RubblonData::BlockSize(id);
            std::string icon = RubblonData::IconPath(id), crack = RubblonData::CrackSpritePath(id);
            if (!icon.empty() && seen.insert(icon).second) out.push_back({icon, id, false, size});
            if (!crack.empty() && seen.insert(crack).second) out.push_back({crack, id, true, size});
        }
        return out;
    }();
    return entries;
}

eng::SpritePtr BlockArt::Paint(NodeID kind, bool cracked, const std::string& name) {
    ArtCanvas c(RubblonData::BlockSize(kind), ArtSeed(name));
    PaintBlock(kind, c);
    if (cracked) {
        float area = c.w() * c.h();
        c.Cracks(std::clamp(int(area / 2.5f) + 2, 2, 9), eng::Color(0.08f, 0.06f, 0.05f, 0.95f));
    }
    // Hard-edged materials keep crisp pixels; everything else is smoothed when scaled.
    return c.ToSprite(name, eng::FilterMode::Bilinear);
}

void RegisterBlockArt() {
    std::vector<std::string> paths;
    for (const auto& e : BlockArt::Entries()) {
        NodeID owner = e.owner;
        bool cracked = e.cracked;
        std::string path = e.path;
        eng::Resources::RegisterSprite(path, [owner, cracked, path] { return BlockArt::Paint(owner, cracked, path); });
        paths.push_back(path);
    }
    // Every block picture is needed before the first map: painted side by side now (each
    // painter works from its name's seed alone, so the pixels are the same).
    eng::Resources::LoadSprites(paths);
}
