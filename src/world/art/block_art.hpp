#pragma once
// Generated pictures for every sprite path of the block catalogue: the intact look, the
// cracked look and the icon. No art ships; each picture is painted on first load.
#include <string>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/render/texture.hpp"
#include "world/node_id.hpp"

// Registers a generator with the resource registry for each catalogue sprite path (a path
// shared by several kinds is registered once, painted for the kind that owns it).
void RegisterBlockArt();

class BlockArt {
public:
    struct Entry {
        std::string path;
        NodeID owner;      // the kind whose picture this is
        bool cracked;
        eng::Vec2 size;    // world size of the sprite
    };
    // Every distinct catalogue sprite path, in kind order.
    static const std::vector<Entry>& Entries();
    // Paints one picture (what the registered generators call).
    static eng::SpritePtr Paint(NodeID kind, bool cracked, const std::string& name);
};
