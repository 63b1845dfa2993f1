#include "blocks_fixture.hpp"

using namespace eng;

namespace {
struct JointsTest : BlocksFixture {
    // A column of count blocks of kind, each welded to the one below; the bottom one holds
    // the world.
    std::vector<BlockBase*> Column(NodeID kind, float x, int count) {
        std::vector<BlockBase*> col;
        const float h = RubblonData::BlockSize(kind).y;
        Load([&] {
            for (int i = 0; i < count; ++i) col.push_back(Spawn(kind, {x, h / 2 + h * i}, i ? col.back() : nullptr));
        });
        return col;
    }
    // The blocks flung hard for a frame, then sent back to their pools with the map's blocks.
    void FlingAndClear(const std::vector<BlockBase*>& blocks) {
        for (BlockBase* b : blocks) {
            b->rb2->WakeUp();
            b->rb2->setVelocity({25, 10});
            b->rb2->setAngularVelocity(300);
        }
        Frame();
        pools->DespawnBuildingBlockHolderChild();
        Frame();
    }
};
}  // namespace

TEST_F(JointsTest, RestingStackStaysAsleepAndWhole) {
    Ground();
    BlockBase* free = nullptr;
    Load([&] { free = SpawnFree(NodeID::WoodenBox, {5, 1.0f}); });
    auto col = Column(NodeID::BrickBlock, 0, 5);
    std::vector<Vec3> start;
    for (auto* b : col) start.push_back(b->transform()->position());
    Frames(300);
    for (size_t i = 0; i < col.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(col[i]->rb2->IsSleeping());
        EXPECT_FLOAT_EQ(col[i]->health(), col[i]->maxHealth);
        EXPECT_FALSE(col[i]->isJointBreak());
        EXPECT_NEAR(col[i]->transform()->position().y, start[i].y, 1e-4f);
    }
    EXPECT_TRUE(free->rb2->IsSleeping());
}

TEST_F(JointsTest, WeldSnapsUnderLoadAndTheSurvivorForgetsIt) {
    auto col = Column(NodeID::BrickWall, 0, 2);
    BlockBase* base = col[0];
    BlockBase* top = col[1];
    base->GetFixedJoint()->setBreakForce(Mathf::Infinity);  // only the upper weld can give
    base->GetFixedJoint()->setBreakTorque(Mathf::Infinity);
    Frame();
    EXPECT_EQ(base->allBlockAttachToThis(), std::vector<BlockBase*>{top});
    top->rb2->WakeUp();
    for (int i = 0; i < 5 && top->GetFixedJoint() && !top->isJointBreak(); ++i) {
        top->ISetVelocity({0, 200});
        Frame();
    }
    EXPECT_TRUE(top->isJointBreak());
    EXPECT_TRUE(base->allBlockAttachToThis().empty());
    EXPECT_FALSE(base->isJointBreak());  // its own weld to the world holds
    // Freeing what leans on the base no longer touches the loose block.
    base->BreakFixedJointAttachToThis();
    EXPECT_FALSE(base->isJointBreak());
}

TEST_F(JointsTest, ReusedBlocksWeldToTheirNewPartnersOnly) {
    // First map: a on the ground, b on a; b's weld snaps in play.
    auto first = Column(NodeID::StoneWall, 0, 2);
    BlockBase* a = first[0];
    BlockBase* b = first[1];
    Frame();
    b->rb2->WakeUp();
    for (int i = 0; i < 5 && !b->isJointBreak(); ++i) {
        b->ISetVelocity({0, 200});
        Frame();
    }
    ASSERT_TRUE(b->isJointBreak());
    Frame();  // the snapped weld is gone now
    pools->DespawnBuildingBlockHolderChild();
    Frame();

    // Second map, loaded like the map loader does: under the hidden holder, joined, shown.
    BlockBase *lower = nullptr, *upper = nullptr;
    Load([&] {
        lower = Spawn(NodeID::StoneWall, {20, 2});
        upper = Spawn(NodeID::StoneWall, {20, 6}, lower);
    });
    ASSERT_TRUE((lower == a && upper == b) || (lower == b && upper == a));
    Frame();
    for (BlockBase* x : {lower, upper}) {
        SCOPED_TRACE(x == a ? "a" : "b");
        ASSERT_NE(x->GetFixedJoint(), nullptr);  // the snapped weld was made again
        EXPECT_FALSE(x->GetFixedJoint()->isBroken());
        EXPECT_TRUE(x->GetFixedJoint()->isConnected());
        EXPECT_FALSE(x->isJointBreak());
    }
    EXPECT_EQ(lower->allBlockAttachToThis(), std::vector<BlockBase*>{upper});
    EXPECT_TRUE(upper->allBlockAttachToThis().empty());
    // Freeing the lower block's dependants frees exactly the upper one.
    lower->BreakFixedJointAttachToThis();
    EXPECT_TRUE(upper->isJointBreak());
    EXPECT_FALSE(lower->isJointBreak());
}

TEST_F(JointsTest, BlockLeavingTheMapLetsGoOfWhatLeansOnIt) {
    auto col = Column(NodeID::BrickBlock, 0, 2);
    Frame();
    col[0]->IDamage(1000, {});  // the base breaks
    EXPECT_TRUE(col[1]->isJointBreak());
    EXPECT_FALSE(col[1]->GetFixedJoint()->enabled());
    // Reused elsewhere, the old base cannot pull the upper block back.
    BlockBase* reused = Spawn(NodeID::BrickBlock, {30, 0.85f});
    EXPECT_EQ(reused, col[0]);
    Frames(2);
    EXPECT_FALSE(col[1]->GetFixedJoint()->isConnected());
}

TEST_F(JointsTest, SelectingTintsAndFreesTheBlock) {
    auto col = Column(NodeID::BrickBlock, 0, 3);
    Frame();
    BlockBase* mid = col[1];
    mid->IOnSelecting();
    EXPECT_FLOAT_EQ(mid->mainSprite->color().g, BlockBase::kSelectingColor.g);
    EXPECT_TRUE(mid->isJointBreak());
    EXPECT_TRUE(col[2]->isJointBreak());
    EXPECT_FALSE(col[0]->isJointBreak());
    mid->IOnDraging({1, 2});
    EXPECT_NEAR(mid->transform()->position().x, 1.0f, 1e-5f);
    mid->IOnEndSelecting();
    EXPECT_FLOAT_EQ(mid->mainSprite->color().g, 1.0f);
}

// A column thrown in its last life and returned before it stopped stands still when the next
// map takes it again: no velocity or spin carried over, asleep as a new copy starts, its welds
// whole a second later.
TEST_F(JointsTest, ColumnThrownThenReusedStartsStillAndKeepsItsWelds) {
    Ground();
    auto first = Column(NodeID::BrickWall, 0, 4);
    Frame();
    std::vector<bool> freshAwake;
    for (BlockBase* b : first) freshAwake.push_back(b->rb2->IsAwake());
    FlingAndClear(first);

    auto again = Column(NodeID::BrickWall, 40, 4);
    for (BlockBase* b : again) EXPECT_NE(std::find(first.begin(), first.end(), b), first.end()) << "taken again";
    std::vector<Vec3> start;
    for (BlockBase* b : again) start.push_back(b->transform()->position());
    for (size_t i = 0; i < again.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(again[i]->rb2->velocity(), Vec2{});
        EXPECT_EQ(again[i]->rb2->angularVelocity(), 0.0f);
        EXPECT_EQ(again[i]->rb2->IsAwake(), freshAwake[i]);
    }
    Seconds(1);
    for (size_t i = 0; i < again.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(again[i]->isJointBreak());
        EXPECT_NEAR(again[i]->transform()->position().x, start[i].x, 1e-3f);
        EXPECT_NEAR(again[i]->transform()->position().y, start[i].y, 1e-3f);
    }
}

// A wrecked column goes back with the map clear and is taken again for the next map: burning,
// acid and frost overlays, a snapped weld, a crack and its throw are all gone, and it stands.
TEST_F(JointsTest, WreckedColumnClearedAndTakenAgainKeepsNothingOfItsLastLife) {
    auto* loop = scene.CreateGameObject("fire")->AddComponent<FireLoopProbe>();
    ObjBase::SetFireLoop(loop);
    Ground();
    auto first = Column(NodeID::BrickWall, 0, 4);
    Frame();
    first[0]->IStartBurn();
    first[1]->IStartErosive(false);
    first[2]->IStartFrozen();
    first[3]->BreakThisFixedJoint();
    first[3]->IDamage(first[3]->maxHealth * 0.8f, {});
    ASSERT_TRUE(first[0]->isBurning && first[1]->acid() && first[2]->HasFrozen() && first[3]->isCracked());
    FlingAndClear(first);
    EXPECT_TRUE(loop->burning.empty()) << "the fire loop let go of the returned block";

    auto again = Column(NodeID::BrickWall, 40, 4);
    for (size_t i = 0; i < again.size(); ++i) {
        SCOPED_TRACE(i);
        BlockBase* b = again[i];
        EXPECT_NE(std::find(first.begin(), first.end(), b), first.end()) << "taken again";
        EXPECT_EQ(b->rb2->velocity(), Vec2{});
        EXPECT_EQ(b->rb2->angularVelocity(), 0.0f);
        EXPECT_FLOAT_EQ(b->health(), b->maxHealth);
        EXPECT_FALSE(b->isBurning);
        EXPECT_EQ(b->burnEffect(), nullptr);
        EXPECT_EQ(b->acid(), nullptr);
        EXPECT_FALSE(b->HasFrozen());
        EXPECT_FALSE(b->isCracked());
        EXPECT_FALSE(b->isJointBreak());
        EXPECT_EQ(b->mainSprite->color(), Color::white());
        FixedJoint2D* j = b->GetFixedJoint();
        ASSERT_NE(j, nullptr);
        EXPECT_TRUE(j->enabled());
        EXPECT_FALSE(j->isBroken());
    }
    const std::vector<Vec3> start = [&] {
        std::vector<Vec3> v;
        for (BlockBase* b : again) v.push_back(b->transform()->position());
        return v;
    }();
    Seconds(1);
    for (size_t i = 0; i < again.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(again[i]->isJointBreak());
        EXPECT_NEAR(again[i]->transform()->position().y, start[i].y, 1e-3f);
    }
}
