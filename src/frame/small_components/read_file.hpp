#pragma once
// Cached loaders for whole resource folders: text files, the building and decoration sprites
// and the truck sprites.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/texture.hpp"

class ReadFile {
public:
    // Every text of the folder, in name order, handed to the action; nothing without one.
    static void ReadResourcesText(std::string_view path, const std::function<void(const std::string&)>& actionWithContent);
    static const std::vector<eng::SpritePtr>& ReadBuildingTexture();
    static const std::vector<eng::SpritePtr>& ReadDecoratedTexture();
    // A fresh copy each call of the list loaded on the first one.
    static std::vector<eng::SpritePtr> ReadCracksTextureCollection();

private:
    static std::vector<eng::SpritePtr> LoadFolder(std::string_view folder);
    static inline std::optional<std::vector<eng::SpritePtr>> buildingTexture;
    static inline std::optional<std::vector<eng::SpritePtr>> decoratedTexture;
    static inline std::optional<std::vector<eng::SpritePtr>> cracksTextureCollection;
};
