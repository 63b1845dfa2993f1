/*
 * Registers the sun's sprite and tinted materials, builds the sun object, and swaps its material
 * at random when a map loads. RegisterArt has to run before Create and Awake, which fetch the
 * sprite and the materials by the same resource paths. Start subscribes RandomSunColor to the
 * game's map-load action.
 */
#include "world/scenery/sun.hpp"

#include "engine/core/random.hpp"
#include "engine/resources/resources.hpp"
#include "frame/main_game.hpp"
#include "world/art/art_canvas.hpp"

using namespace eng;

namespace {
constexpr const char* kFolder = "sunMaterials";
struct Look {
    const char* name;
    Color tint;
};
const Look kLooks[] = {{"Noon", Color(1, 0.97f, 0.8f, 1)},
                       {"Golden", Color(1, 0.8f, 0.35f, 1)},
                       {"Evening", Color(1, 0.55f, 0.3f, 1)},
                       {"Pale", Color(0.92f, 0.95f, 1, 1)}};
constexpr float kSunRadius = 3.0f;
}  // namespace

void Sun::RegisterArt() {
    for (const Look& l : kLooks) {
        // The pointer goes into the static kLooks table, so it is still valid whenever the
        // material is built.
        const Look* look = &l;
        Resources::RegisterMaterial(std::string(kFolder) + "/" + l.name,
                                    [look] { return Material::Create(look->name, look->tint); });
    }
    Resources::RegisterSprite("Texture/Sky/Sun", [] {
        // Three white discs of radius 3, 2.16 and 1.5 go from faint to solid, the smaller over the
        // larger, making a glow around a core that the material's tint can colour.
        ArtCanvas c({kSunRadius * 2, kSunRadius * 2}, ArtSeed("Sun"));
        c.Ellipse(kSunRadius, kSunRadius, kSunRadius, kSunRadius, Color(1, 1, 1, 0.18f));
        c.Ellipse(kSunRadius, kSunRadius, kSunRadius * 0.72f, kSunRadius * 0.72f, Color(1, 1, 1, 0.35f));
        c.Ellipse(kSunRadius, kSunRadius, kSunRadius * 0.5f, kSunRadius * 0.5f, Color(1, 1, 1, 1));
        return c.ToSprite("Sun", FilterMode::Bilinear);
    });
}

GameObject* Sun::Create() {
    GameObject* go = GameObject::Create("Sun");
    go->transform().setPosition({40, 26, 0});
    auto* sr = go->AddComponent<SpriteRenderer>();
    sr->setSprite(Resources::LoadSprite("Texture/Sky/Sun"));
    sr->setSortingLayerName("Default");
    sr->setSortingOrder(-50);
    // Added after the renderer, because Awake looks that up on the same object.
    go->AddComponent<Sun>();
    return go;
}

void Sun::Awake() {
    materials.clear();
    for (auto& m : Resources::LoadAll<Material>(kFolder))
        if (m) materials.push_back(m);
    sunSprite = GetComponent<SpriteRenderer>();
}

void Sun::Start() {
    if (MainGame* game = MainGame::instance()) game->onLoadMapAction.AddListener(this, [this] { RandomSunColor(); });
}

void Sun::RandomSunColor() {
    if (!sunSprite || materials.empty()) return;
    // Range's upper end must be exclusive here: four materials give Range(0, 4) and an index from
    // 0 to 3.
    sunSprite->setMaterial(materials[static_cast<size_t>(Random::Range(0, static_cast<int>(materials.size())))]);
}
