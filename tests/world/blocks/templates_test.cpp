/*
 * Builds blocks, cars and break parts from their templates and checks that each comes out with the
 * pieces other code looks up by name or type. The first two tests walk the kind ids and the break
 * part ids in a loop, take one object of each from the pools and inspect it, with the id's name in
 * the trace so that a failure tells which one it was. The last test puts a few blocks in different
 * states before a headless renderer and saves one picture.
 */
#include "blocks_fixture.hpp"
#include "engine/core/layers.hpp"
#include "engine/physics/polygon_collider2d.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/render_system.hpp"
#include "world/debris/brocken_part.hpp"
#include "world/frost/frozen_texture.hpp"
#include "world/vehicle/car_part.hpp"
#include "world/vehicle/car_templates.hpp"
#include "world/vehicle/vehicle_control.hpp"

using namespace eng;

namespace {
struct TemplatesTest : BlocksFixture {};
}  // namespace

TEST_F(TemplatesTest, EveryMapKindBuildsAWholeBlock) {
    for (int v = 1; v <= 104; ++v) {
        const auto kind = static_cast<NodeID>(v);
        SCOPED_TRACE(std::string(NodeIDName(kind)));
        // The pool finds the prefab by plain number and the catalogue by NodeID; both must lead to
        // the same Prefab object, not merely to equal ones.
        const Prefab* p = pools->GetBuildingBlockPrefabs(v);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p, RubblonData::TryGetRow(kind)->blockPrefabs);
        // Twenty units for each kind keep the objects apart: kind 1 lands at x 20, kind 104 at x
        // 2080.
        GameObject* go = pools->zzSpawnBlock(p, {v * 20.0f, 50}, Quat::identity());
        ASSERT_NE(go, nullptr);
        // Cars leave the loop early, because their root is looked up as a VehicleControl and the
        // block checks below would stop the test at the missing BlockBase.
        if (CarTemplates::IsCar(kind)) {
            // A car is a root over its jointed parts.
            auto* car = go->GetComponent<VehicleControl>();
            ASSERT_NE(car, nullptr);
            EXPECT_EQ(car->ID, kind);
            EXPECT_EQ(go->tag(), "node");
            EXPECT_GE(car->childsPart.size(), 4u) << "body, two wheels and the tank at least";
            EXPECT_EQ(car->parts().front()->mainSprite->sprite(), RubblonData::TryGetRow(kind)->icon);
            continue;
        }
        auto* b = go->GetComponent<BlockBase>();
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->ID, kind);
        EXPECT_EQ(go->tag(), "node");
        const std::string layer = Layers::LayerToName(go->layer());
        EXPECT_TRUE(layer == "building" || layer == "buildingIron" || layer == "decorate" || layer == "vehicle") << layer;
        for (const char* child : {"mainSprite", "burnEffectPos", "acidHolderPos", "breakHolderPos", "vinesHolderPos",
                                  "frozenHolder", "objectsAttachOnBlock"})
            EXPECT_NE(go->FindChild(child, true), nullptr) << child;
        ASSERT_NE(b->mainSprite, nullptr);
        EXPECT_EQ(b->mainSprite->sprite(), RubblonData::TryGetRow(kind)->icon);
        EXPECT_EQ(b->mainSprite->sortingLayerName(), "Building");
        auto* box = go->GetComponent<BoxCollider2D>();
        ASSERT_NE(box, nullptr);
        // The chairs' box matches the catalogue size in width only, so their height is not
        // compared.
        if (kind == NodeID::WoodenChairs) EXPECT_EQ(box->size().x, RubblonData::BlockSize(kind).x) << "seat and back";
        else EXPECT_EQ(box->size(), RubblonData::BlockSize(kind));
        EXPECT_EQ(b->rb2->sleepMode(), RigidbodySleepMode2D::StartAsleep);
        EXPECT_GT(b->rb2->mass(), 0.0f);
        // The joint must exist even though this block was spawned with no partner to weld to.
        EXPECT_NE(b->GetFixedJoint(), nullptr);
        EXPECT_FALSE(b->breakPartsPos().empty());
    }
    // Kinds share a class but keep their own cracked look.
    Frame();
    // Both stairs lose half their health and are each compared with the crack of their own kind,
    // so a crack sprite shared through the class would fail at least one of them. They stand at y
    // 10, well below the row at y 50.
    BlockBase* shortStair = Spawn(NodeID::WoodenStairShort, {0, 10});
    BlockBase* longStair = Spawn(NodeID::WoodenStairLong, {10, 10});
    Frame();
    shortStair->IDamage(shortStair->maxHealth * 0.5f, {});
    longStair->IDamage(longStair->maxHealth * 0.5f, {});
    EXPECT_EQ(shortStair->mainSprite->sprite(), Crack(NodeID::WoodenStairShort));
    EXPECT_EQ(longStair->mainSprite->sprite(), Crack(NodeID::WoodenStairLong));
    EXPECT_EQ(CountLogLines("crackSprite is wrong"), 0);
}

TEST_F(TemplatesTest, EveryBreakPartIsAShardWithTrailAndBody) {
    // Break part ids start at 0, unlike the map kinds, and the bound comes from the enum's count,
    // so a newly added part is checked without a change here.
    for (size_t i = 0; i < PoolIdCount<PrefabsBreakPartName>(); ++i) {
        auto id = static_cast<PrefabsBreakPartName>(i);
        SCOPED_TRACE(std::string(PoolIdName(id)));
        GameObject* go = pools->SpawnObject(id, {float(i) * 5, 40});
        ASSERT_NE(go, nullptr);
        EXPECT_NE(go->GetComponent<BrockenPart>(), nullptr);
        EXPECT_NE(go->GetComponent<Rigidbody2D>(), nullptr);
        EXPECT_NE(go->GetComponent<PolygonCollider2D>(), nullptr);
        EXPECT_NE(go->FindChild("duskTrail", true), nullptr);
        auto* sr = go->GetComponent<SpriteRenderer>();
        // The renderer is tested before its sprite is read, so a part without one fails here
        // instead of crashing.
        ASSERT_TRUE(sr && sr->sprite());
        EXPECT_EQ(Layers::LayerToName(go->layer()), "shards");
    }
    // A part's name does not settle its material: a RedContainer part answers PurpleContainer, and
    // a WoodenCabinet part answers WoodenCabinet1.
    EXPECT_EQ(BreakPartTemplates::MaterialOf(PrefabsBreakPartName::RedContainerPart3), NodeID::PurpleContainer);
    EXPECT_EQ(BreakPartTemplates::MaterialOf(PrefabsBreakPartName::GlassPart2), NodeID::Glass);
    EXPECT_EQ(BreakPartTemplates::MaterialOf(PrefabsBreakPartName::WoodenCabinetPart2), NodeID::WoodenCabinet1);
}

// The picture is not compared with anything; the test only asks that the file is written and that
// the damaged wall is cracked.
TEST_F(TemplatesTest, HeadlessPictureOfAFewBlocks) {
    auto& rs = scene.AddSystem<RenderSystem>(RenderBackend::CreateHeadless(1280, 720));
    GameObject* camGo = scene.CreateGameObject("Main Camera");
    // The blocks stand between x -2 and 10.5, so a camera at x 4 has them about evenly on both
    // sides.
    camGo->transform().setPosition({4, 3.5f, -10});
    auto* cam = camGo->AddComponent<Camera>();
    cam->orthographicSize = 5;
    Ground();
    BlockBase* wall = Spawn(NodeID::BrickWall, {-2, 2});
    BlockBase* cracked = Spawn(NodeID::BrickWall, {-1.36f, 2});
    BlockBase* glass = Spawn(NodeID::Glass, {-0.5f, 2});
    BlockBase* vined = Spawn(NodeID::StoneWall, {0.5f, 2});
    Spawn(NodeID::BrickBlock, {2.5f, 0.85f});
    BlockBase* frozen = Spawn(NodeID::BrickBlock, {4.2f, 0.85f});
    Spawn(NodeID::WoodenBox, {6.5f, 1});
    Spawn(NodeID::SteelBlock, {8.5f, 0.75f});
    Spawn(NodeID::Refrigerator, {10.5f, 1.92f});
    Frame();
    cracked->IDamage(40, {});
    glass->IDamage(5, {});
    frozen->IStartFrozen();
    wall->IStartErosive(false);
    vined->ICreateVines();
    // The effects started above get 1.2 s to develop before the single explicit render that is
    // saved.
    Seconds(1.2f);
    rs.Render();
    EXPECT_TRUE(rs.SavePNG("/tmp/blocks_scene.png"));
    EXPECT_TRUE(cracked->isCracked());
}
