#include "living_fixture.hpp"
#include "world/cage/human_cage.hpp"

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

// Asleep blocks keep the people in; the first block to wake frees them all and drops the wall.
TEST_F(CageTest, FreesEveryoneWhenAWatchedBlockWakes) {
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

    blocks[2]->rb2->WakeUp();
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
