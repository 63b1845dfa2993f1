#pragma once
// Everything the game loads by resource path ("Object/AtomBomb", "Blocks/BrickWall",
// "AudioClip/AtomBombExplode", "Data/MapJson/map1"). No art ships: templates are builder
// functions, sprites and clips are generated on first load, text comes from content/.
// A missing path gives nothing and one log line, never a crash.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/scene.hpp"
#include "engine/render/texture.hpp"

namespace eng {

class AudioClip;
class Material;

class Resources {
public:
    using PrefabBuilder = std::function<void(GameObject&)>;
    using SpriteGenerator = std::function<SpritePtr()>;
    using ClipGenerator = std::function<std::shared_ptr<AudioClip>()>;
    using MaterialGenerator = std::function<std::shared_ptr<Material>()>;

    // Registration (done once at start-up by each subsystem). A later registration of the same
    // path replaces the earlier one.
    static void RegisterPrefab(std::string path, PrefabBuilder build, std::string objectName = {});
    static void RegisterSprite(std::string path, SpriteGenerator gen);
    // A sheet of named sprites: "path,name" loads one of them.
    static void RegisterSpriteSheet(std::string path,
                                    std::function<std::vector<SpritePtr>()> gen);
    static void RegisterClip(std::string path, ClipGenerator gen);
    static void RegisterMaterial(std::string path, MaterialGenerator gen);
    // Text registered in code (otherwise text is read from content/<path>.json or .txt).
    static void RegisterText(std::string path, std::string text);

    // Loading. Results are cached by path; null / nullopt and one log line when missing.
    static const Prefab* LoadPrefab(std::string_view path);
    static SpritePtr LoadSprite(std::string_view path);
    static std::shared_ptr<AudioClip> LoadClip(std::string_view path);
    // Makes every clip of the list not made yet, spread over worker threads: clip generators
    // compute samples from their recipe alone, so the result is the same as one by one.
    static void LoadClips(const std::vector<std::string>& paths);
    // The same for sprites registered one by one (not sheets), for painters that work from
    // their own seed alone.
    static void LoadSprites(const std::vector<std::string>& paths);
    // The same begun on worker threads while the caller goes on: a load of one of these paths
    // (or FinishLoadingSprites) waits for the batch and takes it in. Another batch first
    // finishes this one.
    static void BeginLoadingSprites(const std::vector<std::string>& paths);
    static void FinishLoadingSprites();
    // The same for clips: a load of one of them, LoadClips or FinishLoadingClips takes it in.
    static void BeginLoadingClips(const std::vector<std::string>& paths);
    static void FinishLoadingClips();
    static std::shared_ptr<Material> LoadMaterial(std::string_view path);
    static std::optional<std::string> LoadText(std::string_view path);

    static bool HasPrefab(std::string_view path);
    static bool HasSprite(std::string_view path);
    static bool HasClip(std::string_view path);
    static bool HasText(std::string_view path);

    // Registered paths under a folder ("Blocks/"), sorted, for LoadAll-style walks.
    static std::vector<std::string> PrefabPaths(std::string_view folder);
    static std::vector<std::string> SpritePaths(std::string_view folder);
    static std::vector<std::string> ClipPaths(std::string_view folder);
    static std::vector<std::string> MaterialPaths(std::string_view folder);

    // Empties the caches (generated assets are made again on next load).
    static void UnloadUnused();
    // Where text resources are read from (content/ of the source tree by default).
    static void SetContentDir(std::string dir);
    static const std::string& contentDir();
    // Silences the "missing" log line for probes that expect a miss.
    static bool quietMisses;

    // Typed forms: Load<Prefab>, Load<Sprite>, Load<AudioClip>, Load<Material>; LoadAll gives
    // everything registered under a folder, in path order.
    template <class T> static auto Load(std::string_view path);
    template <class T> static auto LoadAll(std::string_view folder);
};

template <class T>
auto Resources::Load(std::string_view path) {
    if constexpr (std::is_same_v<T, Prefab>) return LoadPrefab(path);
    else if constexpr (std::is_same_v<T, Sprite>) return LoadSprite(path);
    else if constexpr (std::is_same_v<T, AudioClip>) return LoadClip(path);
    else if constexpr (std::is_same_v<T, Material>) return LoadMaterial(path);
    else return LoadText(path);  // any other type: the text resource
}

template <class T>
auto Resources::LoadAll(std::string_view folder) {
    using Item = decltype(Load<T>(folder));
    std::vector<Item> out;
    std::vector<std::string> paths;
    if constexpr (std::is_same_v<T, Prefab>) paths = PrefabPaths(folder);
    else if constexpr (std::is_same_v<T, Sprite>) paths = SpritePaths(folder);
    else if constexpr (std::is_same_v<T, AudioClip>) paths = ClipPaths(folder);
    else if constexpr (std::is_same_v<T, Material>) paths = MaterialPaths(folder);
    for (const std::string& p : paths)
        if (auto item = Load<T>(p)) out.push_back(item);
    return out;
}

}  // namespace eng
