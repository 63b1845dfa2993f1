/*
 * Loads whole resource folders as texts or sprites. Texts are read anew on each call and passed to
 * a callback, while each sprite list is loaded on first request and then kept in a static optional
 * for the rest of the run.
 */
#include "frame/small_components/read_file.hpp"

#include <algorithm>
#include <filesystem>

#include "engine/resources/resources.hpp"

using namespace eng;

void ReadFile::ReadResourcesText(std::string_view path, const std::function<void(const std::string&)>& actionWithContent) {
    if (!actionWithContent) return;
    // Text resources are files under the content folder; list them by name so the order is
    // the same on every machine.
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path dir = fs::path(Resources::contentDir()) / std::string(path);
    std::vector<std::string> names;
    // The error code replaces exceptions: a missing folder yields no names, and a failure midway
    // ends the listing with the names found so far.
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path& p = it->path();
        if (p.extension() == ".json" || p.extension() == ".txt") names.push_back(p.stem().string());
    }
    std::sort(names.begin(), names.end());
    // "a.json" and "a.txt" both give the name "a", which would otherwise be delivered twice;
    // unique needs the sort above.
    names.erase(std::unique(names.begin(), names.end()), names.end());
    for (const std::string& n : names)
        if (auto text = Resources::LoadText(std::string(path) + "/" + n)) actionWithContent(*text);
}

std::vector<SpritePtr> ReadFile::LoadFolder(std::string_view folder) {
    std::vector<SpritePtr> out;
    for (const std::string& p : Resources::SpritePaths(folder))
        if (SpritePtr s = Resources::LoadSprite(p)) out.push_back(std::move(s));
    return out;
}

const std::vector<SpritePtr>& ReadFile::ReadBuildingTexture() {
    // The optional tells "not loaded yet" from "loaded but empty", so an empty folder is not
    // searched again.
    if (!buildingTexture) buildingTexture = LoadFolder("Texture/Building");
    return *buildingTexture;
}

const std::vector<SpritePtr>& ReadFile::ReadDecoratedTexture() {
    if (!decoratedTexture) decoratedTexture = LoadFolder("Texture/decorated");
    return *decoratedTexture;
}

std::vector<SpritePtr> ReadFile::ReadCracksTextureCollection() {
    if (!cracksTextureCollection) {
        std::vector<SpritePtr> all;
        // The folder order fixes the order of the sprites in the joined list.
        for (const char* folder : {"SingleResource/GreenTruck", "SingleResource/PurpleTruck", "SingleResource/TurquoiseTruck"}) {
            auto part = LoadFolder(folder);
            all.insert(all.end(), part.begin(), part.end());
        }
        cracksTextureCollection = std::move(all);
    }
    return *cracksTextureCollection;
}
