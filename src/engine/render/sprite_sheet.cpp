/*
 * Keeps the sprites of one texture in two views, a map for lookup by name and a list in
 * first-added order. Both hold the same pointers, so a change to one must reach the other.
 */
#include "engine/render/sprite_sheet.hpp"

#include <algorithm>

#include "engine/core/log.hpp"

namespace eng {

SpriteSheet::SpriteSheet(TexturePtr texture, std::string name) : tex_(std::move(texture)), name_(std::move(name)) {}

SpritePtr SpriteSheet::Add(std::string spriteName, Rect rectPx, Vec2 pivot01, float pixelsPerUnit) {
    return Add(Sprite::Create(tex_, rectPx, pivot01, pixelsPerUnit, std::move(spriteName)));
}

SpritePtr SpriteSheet::Add(SpritePtr sprite) {
    if (!sprite) return nullptr;
    if (sprite->texture() != tex_) {
        Log::Warning(Log::Format("sprite sheet {0}: sprite {1} is from another texture; not added", name_,
                                 sprite->name()));
        return nullptr;
    }
    auto it = byName_.find(sprite->name());
    if (it != byName_.end()) {
        // Puts the new sprite in the old one's slot, so a replaced name keeps its place in the
        // list. The map entry must be overwritten afterwards, as it still holds the pointer to
        // search for.
        std::replace(order_.begin(), order_.end(), it->second, sprite);
        it->second = sprite;
    } else {
        byName_.emplace(sprite->name(), sprite);
        order_.push_back(sprite);
    }
    return sprite;
}

SpritePtr SpriteSheet::Get(std::string_view spriteName) const {
    auto it = byName_.find(spriteName);
    return it == byName_.end() ? nullptr : it->second;
}

}  // namespace eng
