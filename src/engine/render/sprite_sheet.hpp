#pragma once
// Named sprites cut from one texture. Resource paths of the form "sheet,name" resolve to the
// sheet at "sheet" and then Get("name").
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/texture.hpp"

namespace eng {

class SpriteSheet {
public:
    explicit SpriteSheet(TexturePtr texture, std::string name = {});

    const TexturePtr& texture() const { return tex_; }
    const std::string& name() const { return name_; }

    // Cuts a sprite from the sheet's texture. A name used before is replaced.
    SpritePtr Add(std::string spriteName, Rect rectPx, Vec2 pivot01 = {0.5f, 0.5f},
                  float pixelsPerUnit = 100.0f);
    // Adds a sprite made elsewhere; refused (null, with a warning) when it is cut from another
    // texture, since the whole sheet must draw from one texture.
    SpritePtr Add(SpritePtr sprite);

    // The sprite called name, or null.
    SpritePtr Get(std::string_view spriteName) const;
    bool Contains(std::string_view spriteName) const { return Get(spriteName) != nullptr; }
    // In the order they were first added.
    const std::vector<SpritePtr>& sprites() const { return order_; }
    size_t size() const { return order_.size(); }

private:
    TexturePtr tex_;
    std::string name_;
    std::map<std::string, SpritePtr, std::less<>> byName_;
    std::vector<SpritePtr> order_;
};

using SpriteSheetPtr = std::shared_ptr<SpriteSheet>;

}  // namespace eng
