#include <algorithm>

#include "engine/render/render_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "map_fixture.hpp"
#include "world/devices/screen_nodes.hpp"
#include "world/map/map_block_builder.hpp"

namespace {

struct ShippedMapTest : MapFixture, ::testing::WithParamInterface<int> {};

// Every built-in map loads whole, without an error, and stands: nothing breaks and the city
// settles asleep.
TEST_P(ShippedMapTest, LoadsWholeAndStandsStill) {
    const int k = GetParam();
    SaveData data = SaveData::FromJson(*eng::Resources::LoadText("Data/MapJson/map" + std::to_string(k)));
    LoadMap(k);
    const MainMap::LoadStats& s = map->lastLoad();
    EXPECT_TRUE(s.finished);
    EXPECT_EQ(s.records, static_cast<int>(data.jsonBlocks.size()));
    EXPECT_EQ(s.skipped, 0);
    EXPECT_EQ(s.blocks, s.records);
    EXPECT_EQ(eng::Log::Count(eng::LogLevel::Error), 0);
    EXPECT_TRUE(pools->buildingBlockHolder->gameObject()->activeSelf());

    float lo = 1e9f, hi = -1e9f, top = -1e9f;
    for (const auto& b : data.jsonBlocks) lo = std::min(lo, b.pos.x), hi = std::max(hi, b.pos.x), top = std::max(top, b.pos.y);
    EXPECT_NEAR(map->minBlocksX(), lo, 0.05f);
    EXPECT_NEAR(map->maxBlockX(), hi, 0.05f);
    EXPECT_NEAR(map->maxBlockY(), top, 0.05f);

    Frames(300);
    EXPECT_EQ(LiveBlocks(), s.records) << "blocks broke while standing";
    EXPECT_LE(AwakeBlocks(), s.records / 20) << "the city does not settle";
}

INSTANTIATE_TEST_SUITE_P(AllFive, ShippedMapTest, ::testing::Values(1, 2, 3, 4, 5));

using MapLoadTest = MapFixture;

// Bad records are left out and counted; the rest of the city is built and shown.
TEST_F(MapLoadTest, BadRecordsAreSkippedWithoutHidingTheCity) {
    const std::string good =
        R"({"objName":"a","iD":"BrickWall","pos":{"x":0,"y":-20.15},"rot":{"x":0,"y":0,"z":0,"w":1},"scale":{"x":1,"y":1,"z":1},"connectedRbName":"","connectedAnchor":{"x":0,"y":-2}})";
    struct Case {
        const char* name;
        std::string text;
        int built, skipped;
    };
    const Case cases[] = {
        {"unknown kind", R"({"jsonBlocks":[)" + good + R"(,{"objName":"b","iD":"Foo","pos":{"x":5,"y":-20.15},"scale":{"x":1,"y":1,"z":1}}]})", 1, 1},
        {"no template", R"({"jsonBlocks":[)" + good + R"(,{"objName":"m","iD":"Magnet","pos":{"x":5,"y":-20.15},"scale":{"x":1,"y":1,"z":1}}]})", 1, 1},
        {"not a number", R"({"jsonBlocks":[)" + good + R"(,{"objName":"n","iD":"BrickWall","pos":{"x":"NaN","y":-20.15},"scale":{"x":0,"y":1,"z":1}}]})", 1, 1},
        {"not JSON", "{jsonBlocks: oops", 0, 0},
    };
    int i = 0;
    for (const Case& c : cases) {
        MainMap::customMapFile = WriteTemp("bad_map_" + std::to_string(i++) + ".json", c.text);
        LoadMap(1);
        EXPECT_TRUE(map->lastLoad().finished) << c.name;
        EXPECT_EQ(map->lastLoad().blocks, c.built) << c.name;
        EXPECT_EQ(map->lastLoad().skipped, c.skipped) << c.name;
        EXPECT_EQ(LiveBlocks(), c.built) << c.name;
        EXPECT_TRUE(pools->buildingBlockHolder->gameObject()->activeSelf()) << c.name;
    }
}

// The blocks' pictures reach the renderer while the city is made hidden, so the frame that
// shows it copies none of them, and every reading an air conditioner can draw as it wakes is
// already set in type.
TEST_F(MapLoadTest, BlockPicturesAreWithTheRendererBeforeTheCityShows) {
    eng::RenderSystem& rs = scene.AddSystem<eng::RenderSystem>(eng::RenderBackend::CreateHeadless(320, 180));
    LoadMap(2);
    EXPECT_EQ(AirConditionerNode::SetReadingsInType(0), 0);
    int conditioners = 0;
    for (const AirConditionerNode* ac :
         pools->buildingBlockHolder->gameObject()->GetComponentsInChildren<AirConditionerNode>()) {
        ++conditioners;
        const eng::SpriteRenderer* text = ac->temperatureText->gameObject()->GetComponent<eng::SpriteRenderer>();
        if (eng::SpritePtr shared = AirConditionerNode::ReadingSprite(ac->temperature())) {
            EXPECT_EQ(text->sprite(), shared) << ac->temperature();
        }
    }
    EXPECT_GT(conditioners, 5);
    int sprites = 0;
    for (const eng::SpriteRenderer* r :
         pools->buildingBlockHolder->gameObject()->GetComponentsInChildren<eng::SpriteRenderer>(true)) {
        if (!r->sprite() || !r->sprite()->texture()) continue;
        const eng::Texture* t = r->sprite()->texture().get();
        if (t->name().rfind("Texture/", 0) != 0) continue;
        ++sprites;
        EXPECT_EQ(t->gpuOwner, rs.backend()) << t->name();
        EXPECT_EQ(t->gpuVersion, t->version()) << t->name();
    }
    EXPECT_GT(sprites, 1000);
}

// A second load while the first still waits cancels it: one map's blocks, one terrain.
TEST_F(MapLoadTest, TwoQuickLoadsLeaveOneMap) {
    map->StartLoadMapAuto(0);
    Seconds(0.4f);
    map->StartLoadMapAuto(3);
    Seconds(1.0f);
    SaveData four = SaveData::FromJson(*eng::Resources::LoadText("Data/MapJson/map4"));
    EXPECT_EQ(LiveBlocks(), static_cast<int>(four.jsonBlocks.size()));
    EXPECT_EQ(map->Terrain->childCount(), 1);
    // Reloading the same map reuses the pooled blocks.
    LoadMap(4);
    EXPECT_EQ(LiveBlocks(), static_cast<int>(four.jsonBlocks.size()));
    EXPECT_EQ(map->Terrain->childCount(), 1);
    // The ground is laid the frame after a load starts: a second load in the same frame, or
    // in the next, still leaves one.
    for (int gap : {0, 1}) {
        map->StartLoadMapAuto(2);
        Frames(gap);
        map->StartLoadMapAuto(3);
        Seconds(1.0f);
        EXPECT_EQ(LiveBlocks(), static_cast<int>(four.jsonBlocks.size())) << gap;
        EXPECT_EQ(map->Terrain->childCount(), 1) << gap;
    }
}

// A big city is taken from its pools in parts during the last frames of the wait, under the
// hidden holder: nothing of it is live before the load's last step, and then all of it is.
// A load stopped in the middle gives the parts back and hides nothing.
TEST_F(MapLoadTest, BigCityIsMadeAheadUnderTheHiddenHolder) {
    SaveData two = SaveData::FromJson(*eng::Resources::LoadText("Data/MapJson/map2"));
    const int records = static_cast<int>(two.jsonBlocks.size());
    ASSERT_GT(records, MainMap::kBlocksPerLoadFrame * 2);
    auto madeCopies = [this] {
        int n = 0;
        for (const auto& [name, st] : pools->PoolStats())
            if (name.rfind("Blocks/", 0) == 0) n += st.created;
        return n;
    };

    const int start = madeCopies();
    map->StartLoadMapAuto(1);
    const int waitFrames = static_cast<int>(MainMap::delayLoadMap * 60.0f + 0.5f);
    Frames(waitFrames - 3);
    EXPECT_FALSE(pools->buildingBlockHolder->gameObject()->activeSelf());
    EXPECT_EQ(LiveBlocks(), 0);
    EXPECT_EQ(madeCopies() - start, records) << "the parts are not made ahead";
    EXPECT_FALSE(map->lastLoad().finished);
    Frames(4);
    EXPECT_TRUE(map->lastLoad().finished);
    EXPECT_EQ(map->lastLoad().blocks, records);
    EXPECT_EQ(LiveBlocks(), records);

    // Stopped while its blocks are being made: the holder shows again and stays empty.
    map->StartLoadMapAuto(1);
    Frames(waitFrames - 6);
    map->StopLoadMapAuto();
    EXPECT_TRUE(pools->buildingBlockHolder->gameObject()->activeSelf());
    Frames(60);
    EXPECT_EQ(LiveBlocks(), 0);
    // The copies came back to their pools: the next load makes none.
    const int before = madeCopies();
    LoadMap(2);
    EXPECT_EQ(LiveBlocks(), records);
    EXPECT_EQ(madeCopies(), before);
}

// A weld naming no block holds on to the ground's body; one naming a block holds that block.
TEST_F(MapLoadTest, WeldsJoinTheirPartnerOrTheGround) {
    MainMap::customMapFile = WriteTemp("weld_map.json",
        R"({"jsonBlocks":[{"objName":"a","iD":"BrickWall","pos":{"x":0,"y":-20.15},"rot":{"x":0,"y":0,"z":0,"w":1},"scale":{"x":1,"y":1,"z":1},"connectedRbName":"nobody","connectedAnchor":{"x":0,"y":-2}},)"
        R"({"objName":"b","iD":"BrickWall","pos":{"x":0,"y":-16.15},"rot":{"x":0,"y":0,"z":0,"w":1},"scale":{"x":1,"y":1,"z":1},"connectedRbName":"a","connectedAnchor":{"x":0,"y":-2}}]})");
    LoadMap(1);
    ASSERT_EQ(LiveBlocks(), 2);
    auto* a = eng::GameObject::Find("a");
    auto* b = eng::GameObject::Find("b");
    ASSERT_TRUE(a && b && GroundLayer::instance());
    EXPECT_EQ(a->GetComponent<eng::FixedJoint2D>()->connectedBody(), GroundLayer::instance()->body());
    EXPECT_EQ(b->GetComponent<eng::FixedJoint2D>()->connectedBody(), a->GetComponent<eng::Rigidbody2D>());
}

// Two blocks of one name both stand; a weld naming them holds the first.
TEST_F(MapLoadTest, DuplicateNamesBuildBothAndWeldsHoldTheFirst) {
    const std::string rest = R"(,"rot":{"x":0,"y":0,"z":0,"w":1},"scale":{"x":1,"y":1,"z":1},"connectedAnchor":{"x":0,"y":-2}})";
    MainMap::customMapFile = WriteTemp("dup_map.json",
        R"({"jsonBlocks":[{"objName":"same","iD":"BrickWall","pos":{"x":0,"y":-20.15},"connectedRbName":"")" + rest +
        R"(,{"objName":"same","iD":"StoneWall","pos":{"x":8,"y":-20.15},"connectedRbName":"")" + rest +
        R"(,{"objName":"top","iD":"BrickWall","pos":{"x":8,"y":-16.15},"connectedRbName":"same")" + rest + "]}");
    LoadMap(1);
    EXPECT_EQ(map->lastLoad().skipped, 0);
    ASSERT_EQ(LiveBlocks(), 3);
    eng::Rigidbody2D* first = nullptr;
    for (BlockBase* b : pools->buildingBlockHolder->gameObject()->GetComponentsInChildren<BlockBase>(false))
        if (b->gameObject()->name() == "same" && b->ID == NodeID::BrickWall) first = b->GetComponent<eng::Rigidbody2D>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(eng::GameObject::Find("top")->GetComponent<eng::FixedJoint2D>()->connectedBody(), first);
}

// A block reused by the next map gets its weld from that map's record: held by the ground, it
// has the template's anchor again, not the one the last map's record gave it.
TEST_F(MapLoadTest, ReusedBlockHeldByTheGroundGetsTheTemplatesAnchorBack) {
    auto rec = [](const char* name, float x, float y, const char* partner, float ax) {
        return std::string(R"({"objName":")") + name + R"(","iD":"BrickWall","pos":{"x":)" + std::to_string(x) +
               R"(,"y":)" + std::to_string(y) + R"(},"rot":{"x":0,"y":0,"z":0,"w":1},"scale":{"x":1,"y":1,"z":1},)" +
               R"("connectedRbName":")" + partner + R"(","connectedAnchor":{"x":)" + std::to_string(ax) + R"(,"y":-2}})";
    };
    MainMap::customMapFile = WriteTemp("anchor_map_a.json", "{\"jsonBlocks\":[" + rec("a", 0, -20.15f, "", 0) + "," +
                                                             rec("b", 0, -16.15f, "a", 0.3f) + "]}");
    LoadMap(1);
    auto* b = eng::GameObject::Find("b");
    ASSERT_NE(b, nullptr);
    const eng::Vec2 templateAnchor = eng::GameObject::Find("a")->GetComponent<eng::FixedJoint2D>()->anchor();
    ASSERT_EQ(b->GetComponent<eng::FixedJoint2D>()->anchor(), (eng::Vec2{0.3f, -2}));

    MainMap::customMapFile = WriteTemp("anchor_map_b.json", "{\"jsonBlocks\":[" + rec("c", 30, -20.15f, "", 0) + "," +
                                                             rec("d", 34, -20.15f, "", 0) + "]}");
    LoadMap(1);
    ASSERT_EQ(LiveBlocks(), 2);
    for (const char* n : {"c", "d"}) {
        auto* go = eng::GameObject::Find(n);
        ASSERT_NE(go, nullptr) << n;
        auto* j = go->GetComponent<eng::FixedJoint2D>();
        EXPECT_EQ(j->connectedBody(), GroundLayer::instance()->body()) << n;
        EXPECT_EQ(j->anchor(), templateAnchor) << n;
    }
    EXPECT_TRUE(b == eng::GameObject::Find("c") || b == eng::GameObject::Find("d")) << "the block was taken again";
}

// Parsed before play, every shipped map is held, and loading one builds it from what was held.
TEST_F(MapLoadTest, PreloadedMapsAreAllParsedAndBuildAsBefore) {
    map->PreloadBuiltInMaps();
    ASSERT_EQ(map->dataLoad.size(), static_cast<size_t>(MainMap::kBuiltInMapCount));
    for (const auto& slot : map->dataLoad) EXPECT_TRUE(slot.has_value());
    LoadMap(2);
    EXPECT_EQ(LiveBlocks(), static_cast<int>(map->dataLoad[1]->jsonBlocks.size()));
    EXPECT_EQ(eng::Log::Count(eng::LogLevel::Error), 0);
}

TEST_F(MapLoadTest, MissingMapNumberLogsAndLeavesNothingHidden) {
    LoadMap(1);
    map->StartLoadMapAuto(8);
    Seconds(1.0f);
    EXPECT_EQ(LiveBlocks(), 0);
    EXPECT_GE(CountLogLines("no built-in map 9"), 1);
    EXPECT_TRUE(pools->buildingBlockHolder->gameObject()->activeSelf());
}

}  // namespace

// A weld bears the weight of everything welded onto it, all the way up: the foot of a column
// is made stronger than its template, the top keeps the template's strength. Taken again by a
// map where it stands alone, a block starts from the template's strength once more.
TEST_F(MapLoadTest, WeldsBearWhatRestsOnThemAndStartOverOnReuse) {
    auto rec = [](int i, float x, float y, const std::string& partner) {
        return std::string(R"({"objName":"w)") + std::to_string(i) + R"(","iD":"BrickWall","pos":{"x":)" +
               std::to_string(x) + R"(,"y":)" + std::to_string(y) +
               R"(},"rot":{"x":0,"y":0,"z":0,"w":1},"scale":{"x":1,"y":1,"z":1},"connectedRbName":")" + partner +
               R"(","connectedAnchor":{"x":0,"y":-2}})";
    };
    constexpr int kFloors = 16;
    std::string column;
    for (int i = 0; i < kFloors; ++i)
        column += (i ? "," : "") + rec(i, 0, -20.15f + 4 * i, i ? "w" + std::to_string(i - 1) : "");
    MainMap::customMapFile = WriteTemp("column_map.json", "{\"jsonBlocks\":[" + column + "]}");
    LoadMap(1);
    ASSERT_EQ(LiveBlocks(), kFloors);
    auto joint = [](int i) { return eng::GameObject::Find("w" + std::to_string(i))->GetComponent<eng::FixedJoint2D>(); };
    auto* top = eng::GameObject::Find("w" + std::to_string(kFloors - 1));
    const float mass = top->GetComponent<eng::Rigidbody2D>()->mass();
    const float templateForce = joint(kFloors - 1)->breakForce(), templateTorque = joint(kFloors - 1)->breakTorque();
    ASSERT_LT(templateForce, kFloors * mass * 9.81f * MapBlockBuilder::kCarriedWeightMargin)
        << "the column must be more than a lone block's weld is made for";
    EXPECT_NEAR(joint(0)->breakForce(), kFloors * mass * 9.81f * MapBlockBuilder::kCarriedWeightMargin, 1.0f);
    EXPECT_GT(joint(0)->breakTorque(), templateTorque);
    EXPECT_GE(joint(0)->breakForce(), joint(kFloors / 2)->breakForce());

    // Woken, the column holds itself up.
    for (int i = 0; i < kFloors; ++i) eng::GameObject::Find("w" + std::to_string(i))->GetComponent<eng::Rigidbody2D>()->WakeUp();
    Seconds(3);
    eng::Transform* t = &top->transform();
    EXPECT_NEAR(t->position().x, 0, 0.2f);
    EXPECT_NEAR(t->position().y, -20.15f + 4 * (kFloors - 1), 0.5f);
    for (int i = 0; i < kFloors; ++i) EXPECT_FALSE(joint(i)->isBroken()) << i;

    std::string row;
    for (int i = 0; i < kFloors; ++i) row += (i ? "," : "") + rec(i, 4.0f * i, -20.15f, "");
    MainMap::customMapFile = WriteTemp("row_map.json", "{\"jsonBlocks\":[" + row + "]}");
    LoadMap(1);
    ASSERT_EQ(LiveBlocks(), kFloors);
    for (int i = 0; i < kFloors; ++i) {
        EXPECT_FLOAT_EQ(joint(i)->breakForce(), templateForce) << i;
        EXPECT_FLOAT_EQ(joint(i)->breakTorque(), templateTorque) << i;
    }
}
