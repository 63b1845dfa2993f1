#include "living_fixture.hpp"
#include "world/cage/human_cage.hpp"
#include "world/vehicle/vehicle_control.hpp"

namespace {
struct CageTest : LivingFixture {
    // A cage standing on the floor at y = 0 over [-w/2, w/2], with n people inside.
    HumanCage* Cage(float w, int people) {
        eng::GameObject* c = HumanTemplates::BuildCage(nullptr, {0, 0}, {w, 3.4f}, false);
        eng::Transform* holder = c->transform().children().back();
        for (int i = 0; i < people; ++i) Person({-w / 2 + w * (i + 1) / (people + 1), 0}, holder);
        return c->GetComponent<HumanCage>();
    }
    // Blocks just under the floor that the wall reaches.
    std::vector<BlockBase*> FloorBlocks(int n) {
        std::vector<BlockBase*> out;
        Load([&] {
            for (int i = 0; i < n; ++i) out.push_back(Spawn(NodeID::BrickBlock, {-1.75f + i * 1.75f, -0.85f}));
        });
        return out;
    }
};
}  // namespace

// A block that only wakes keeps the people in (someone leaning on the building wakes it);
// the first block to move frees them all and drops the wall.
TEST_F(CageTest, FreesEveryoneWhenAWatchedBlockMoves) {
    Ground();
    std::vector<BlockBase*> blocks = FloorBlocks(3);
    HumanCage* cage = Cage(5, 2);
    Seconds(3);
    ASSERT_EQ(cage->watched.size(), 3u);
    for (auto& h : cage->humanControl) EXPECT_TRUE(h->isInCage);
    EXPECT_FALSE(cage->isHideCage) << "the blocks never moved";
    // Looked at second, third, first, second...
    ASSERT_GE(cage->lookedAt.size(), 4u);
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(cage->lookedAt[i], cage->watched[(i + 1) % 3].get()) << i;

    for (BlockBase* b : blocks) b->rb2->WakeUp();
    Seconds(1);
    EXPECT_FALSE(cage->isHideCage) << "awake but standing where they stood";
    // Over twenty looks by now (one every 0.15 s from at most 1 s in): only the first are kept.
    EXPECT_EQ(cage->lookedAt.size(), HumanCage::kLookedAtKept);

    // The player drags one away in the block placing mode.
    blocks[2]->IOnSelecting();
    blocks[2]->IOnDraging({0.5f, 0});
    blocks[2]->IOnEndSelecting();
    Seconds(0.5f);
    EXPECT_TRUE(cage->isHideCage);
    EXPECT_FALSE(cage->wallOfCage->gameObject()->activeSelf());
    for (auto& h : cage->humanControl) EXPECT_FALSE(h->isInCage);
}

TEST_F(CageTest, ACageTouchingNothingDropsItsWallAtOnce) {
    Ground();
    HumanCage* cage = Cage(3, 1);
    Frames(2);
    EXPECT_TRUE(cage->isHideCage);
    EXPECT_TRUE(cage->humanControl[0]->isInCage) << "nothing frees them but a hit or a drag";
}

// A hit frees only the person hit; the wall goes with it.
TEST_F(CageTest, HittingOnePersonFreesOnlyThatOne) {
    Ground();
    FloorBlocks(3);
    HumanCage* cage = Cage(5, 2);
    Seconds(1);
    cage->humanControl[0]->parts[2]->IDamage(1, {});
    EXPECT_FALSE(cage->humanControl[0]->isInCage);
    EXPECT_TRUE(cage->humanControl[1]->isInCage);
    EXPECT_TRUE(cage->isHideCage);
}

// A police car parked in its cage stays put while the blocks under it stand, and drives free
// (dynamic again) once one of them is destroyed.
TEST_F(CageTest, ACarCageHoldsItsCarUntilAWatchedBlockBreaks) {
    Ground();
    std::vector<BlockBase*> blocks = FloorBlocks(3);
    eng::GameObject* c = HumanTemplates::BuildCage(nullptr, {0, 0}, {12, 4}, true);
    eng::Transform* holder = c->transform().children().back();
    eng::GameObject* car = scene.Instantiate(*eng::Resources::LoadPrefab("Blocks/PoliceCar"), holder);
    car->transform().setPosition({0, 1.65f, 0});
    auto* cage = c->GetComponent<VehicleCage>();
    Seconds(3);
    ASSERT_EQ(cage->vehicleControl.size(), 1u);
    VehicleControl* v = cage->vehicleControl[0].get();
    ASSERT_EQ(cage->watched.size(), 3u);
    EXPECT_FALSE(cage->isHideCage);
    EXPECT_TRUE(v->isInCage);
    for (eng::Rigidbody2D* rb : v->bodies()) EXPECT_EQ(rb->bodyType(), eng::RigidbodyType2D::Kinematic);

    blocks[0]->IDamage(blocks[0]->maxHealth * 2, {});
    ASSERT_FALSE(blocks[0]->gameObject()->activeSelf()) << "broken and back in its pool";
    // The watch reaches every block within a round of 0.45 s.
    Seconds(0.6f);
    EXPECT_TRUE(cage->isHideCage);
    EXPECT_FALSE(v->isInCage);
    for (eng::Rigidbody2D* rb : v->bodies()) EXPECT_EQ(rb->bodyType(), eng::RigidbodyType2D::Dynamic);
}
