/*
 * Builds the ground, and for the harbour map its water, as game objects set up in code. Register
 * walks the span table, has DigInGround prepare each strip and registers a prefab whose builder
 * later calls BuildGround and, where needed, BuildWater. BuildStripFor uses the same BuildGround
 * at once for a map file. Ground and water are both placed from GroundLayer::kSurfaceY, so they
 * move together if it changes.
 */
#include "world/ground/terrain_templates.hpp"

#include "engine/core/layers.hpp"
#include "engine/physics/box_collider2d.hpp"
#include "engine/physics/buoyancy_effector2d.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/resources/resources.hpp"
#include "frame/tag_and_layer.hpp"
#include "world/dig_in_ground.hpp"
#include "world/ground/ground_layer.hpp"
#include "world/water/tolve_water_physic.hpp"

using namespace eng;

namespace {

// Block extent of each shipped map (x of the outermost block centres).
struct Span {
    float minX, maxX;
    bool harbour;
};
// Entry k - 1 belongs to map k, so the order matters.
constexpr Span kSpans[5] = {{-60, 142, false}, {-90, 304, false}, {-170, 111, true}, {-80, 143, false}, {-50, 214, false}};

// The colour runs from (30, 90, 150) in the bottom row to (70, 150, 200) in the top row, which is
// also the most opaque. At 4 pixels per unit the sprite is 1 by 4 units, hence the h / 4 in
// BuildWater's scale.
SpritePtr WaterSprite() {
    auto tex = std::make_shared<Texture>(4, 16, "water");
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 4; ++x) {
            // Lighter under the surface, deeper blue below.
            const float t = static_cast<float>(y) / 15.0f;
            tex->SetPixel32(x, y, Color32{static_cast<uint8_t>(30 + 40 * t), static_cast<uint8_t>(90 + 60 * t),
                                          static_cast<uint8_t>(150 + 50 * t), static_cast<uint8_t>(y == 15 ? 230 : 165)});
        }
    tex->filterMode = FilterMode::Bilinear;
    return Sprite::Create(tex, Rect(0, 0, 4, 16), {0.5f, 0.5f}, 4, "water");
}

// Deep soil under the diggable strip: no digging reaches it, the camera may still see it.
SpritePtr BedrockSprite() {
    auto tex = std::make_shared<Texture>(2, 2, "bedrock");
    tex->Fill(Color32{70, 50, 31, 255});
    tex->filterMode = FilterMode::Point;
    // One unit square with its pivot at the top centre, so the scale BuildGround gives it is its
    // size in units and it hangs down from its position.
    return Sprite::Create(tex, Rect(0, 0, 2, 2), {0.5f, 1.0f}, 2, "bedrock");
}

void BuildGround(GameObject& root, const Span& s) {
    GameObject* ground = GameObject::Create("Ground", root.transformPtr());
    // GroundLayer::GetGroundYpos needs both: the layer for its ray mask and the tag to accept the
    // hit.
    ground->setTag(std::string(TagAndLayer::groundTag));
    ground->setLayer(Layers::NameToLayer(TagAndLayer::groundLayerMask));
    ground->transform().setPosition({0, GroundLayer::kSurfaceY, 0});
    auto* rb = ground->AddComponent<Rigidbody2D>();
    rb->setBodyType(RigidbodyType2D::Static);
    ground->AddComponent<GroundLayer>();
    GameObject::Create("mainSprite", ground->transformPtr());
    auto* dig = ground->AddComponent<DigInGround>();
    // For the harbour map the edges come to -170 - 200 = -370 and 111 + 200 = 311.
    dig->leftX = s.minX - TerrainTemplates::kStripMargin;
    dig->rightX = s.maxX + TerrainTemplates::kStripMargin;
    dig->depth = TerrainTemplates::kGroundDepth;
    GameObject* deep = GameObject::Create("bedrock", ground->transformPtr());
    const float left = dig->leftX, right = dig->rightX;
    // Raised 0.01 above the strip's lower edge, so the two overlap and no gap shows between them.
    deep->transform().setLocalPosition({(left + right) / 2, -TerrainTemplates::kGroundDepth + 0.01f, 0});
    deep->transform().setLocalScale({right - left, TerrainTemplates::kBedrockDepth, 1});
    auto* deepLook = deep->AddComponent<SpriteRenderer>();
    deepLook->setSprite(BedrockSprite());
    deepLook->setSortingLayerName(TagAndLayer::GroundSortingLayer);
    deepLook->setSortingOrder(-1);
    if (s.harbour)
        dig->basins.push_back({TerrainTemplates::kBasinLeft, TerrainTemplates::kBasinRight, TerrainTemplates::kBasinDepth});
}

void BuildWater(GameObject& root) {
    // With the present constants top is -22.65 and bottom -30.15, so the water is 35 wide, 7.5
    // high and centred on (4.5, -26.4).
    const float top = GroundLayer::kSurfaceY - TerrainTemplates::kWaterBelowQuay;
    const float bottom = GroundLayer::kSurfaceY - TerrainTemplates::kBasinDepth;
    const float w = TerrainTemplates::kBasinRight - TerrainTemplates::kBasinLeft, h = top - bottom;
    GameObject* water = GameObject::Create("Water", root.transformPtr());
    water->setTag(std::string(TagAndLayer::waterTag));
    water->setLayer(Layers::NameToLayer(TagAndLayer::waterLayerMask));
    water->transform().setPosition({(TerrainTemplates::kBasinLeft + TerrainTemplates::kBasinRight) / 2, (top + bottom) / 2, 0});
    auto* box = water->AddComponent<BoxCollider2D>();
    box->setSize({w, h});
    box->setIsTrigger(true);
    box->setUsedByEffector(true);
    auto* buoy = water->AddComponent<BuoyancyEffector2D>();
    // Measured from the object's centre, so half the height puts the surface at the top edge of
    // the box.
    buoy->surfaceLevel = h / 2;
    buoy->density = TerrainTemplates::kWaterDensity;
    water->AddComponent<TolveWaterPhysic>();
    GameObject* surface = GameObject::Create("waterSurface", water->transformPtr());
    surface->transform().setLocalPosition({0, h / 2, 0});
    GameObject* look = GameObject::Create("waterSprite", water->transformPtr());
    look->transform().setLocalScale({w, h / 4, 1});
    auto* sr = look->AddComponent<SpriteRenderer>();
    sr->setSprite(WaterSprite());
    sr->setSortingLayerName(TagAndLayer::GroundSortingLayer);
    sr->setSortingOrder(1);
}

}  // namespace

void TerrainTemplates::BuildStripFor(Transform* parent, float minX, float maxX) {
    Scene& scene = Scene::Current();
    scene.BeginBuild();
    GameObject* root = GameObject::Create("TerrainOfMapFile", parent);
    BuildGround(*root, Span{minX, maxX, false});
    scene.EndBuild();
}

void TerrainTemplates::Register() {
    for (int k = 1; k <= 5; ++k) {
        const Span s = kSpans[k - 1];
        // Painted off the main thread while the game starts, so no map load paints its ground.
        std::vector<DigInGround::Basin> basins;
        if (s.harbour) basins.push_back({kBasinLeft, kBasinRight, kBasinDepth});
        // Extents, depth and basin repeat what BuildGround sets on DigInGround; change both
        // together, or the prepared strip no longer fits the one built.
        DigInGround::PrepareStrip(s.minX - kStripMargin, s.maxX + kStripMargin, kGroundDepth, std::move(basins));
        Resources::RegisterPrefab(
            PathFor(k),
            [s](GameObject& root) {
                BuildGround(root, s);
                if (s.harbour) BuildWater(root);
            },
            "TerrainInMap" + std::to_string(k));
    }
}
