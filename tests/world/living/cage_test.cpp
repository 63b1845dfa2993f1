#include "living_fixture.hpp"
#include "world/cage/human_cage.hpp"
#include "world/vehicle/car_part.hpp"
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

// A blast damages a caged car short of breaking it, then pushes every part: the car leaves its
// cage first (the wall goes) and flies off in one piece. A push that damages nothing leaves a
// caged car where it stands: kinematic parts that took it would drift apart.
TEST_F(CageTest, ACagedCarHitShortOfABreakLeavesItsCageInOnePiece) {
    struct Case {
        float damage;
        bool freed;
    };
    for (const Case& k : {Case{5, true}, Case{0, false}}) {
        SCOPED_TRACE(k.damage);
        TearDown();
        SetUp();
        Ground();
        FloorBlocks(3);
        eng::GameObject* c = HumanTemplates::BuildCage(nullptr, {0, 0}, {12, 4}, true);
        eng::GameObject* car = scene.Instantiate(*eng::Resources::LoadPrefab("Blocks/PoliceCar"), c->transform().children().back());
        car->transform().setPosition({0, 1.65f, 0});
        auto* cage = c->GetComponent<VehicleCage>();
        Seconds(1);
        VehicleControl* v = cage->vehicleControl.at(0).get();
        ASSERT_TRUE(v->isInCage);
        std::vector<CarPart*> parts = v->parts();
        ASSERT_GE(parts.size(), 2u);
        // The farthest any part stands from the first: a car in one piece keeps it.
        auto span = [&] {
            float far = 0;
            for (CarPart* p : parts)
                far = std::max(far, eng::Vec3::Distance(parts.front()->transform()->position(), p->transform()->position()));
            return far;
        };
        const float spanBefore = span();
        const eng::Vec3 rootBefore = parts.front()->transform()->position();
        for (CarPart* p : parts) {
            if (k.damage > 0) p->IDamage(k.damage, {});
            const eng::Vec3 at = p->transform()->position();
            p->ISetVelocity({at.x > 0 ? 14.0f : -14.0f, 6});
        }
        Seconds(0.5f);
        for (CarPart* p : parts) EXPECT_GT(p->health(), 0) << "short of a break";
        EXPECT_EQ(v->isInCage, !k.freed);
        EXPECT_EQ(cage->isHideCage, k.freed);
        EXPECT_NEAR(span(), spanBefore, 0.3f) << "the car came apart";
        for (eng::Rigidbody2D* rb : v->bodies())
            EXPECT_EQ(rb->bodyType(), k.freed ? eng::RigidbodyType2D::Dynamic : eng::RigidbodyType2D::Kinematic);
        if (!k.freed)
            EXPECT_LT(eng::Vec3::Distance(parts.front()->transform()->position(), rootBefore), 0.01f) << "pushed in its cage";
    }
}

// The caged car of every built-in map is held by a wall that reaches into the buildings on
// both sides of its street (one side for the street at the end of the city): a wall that only
// comes near a building watches nothing, so the car would stay caged for good.
TEST_F(CageTest, EveryShippedCarCageWatchesTheBuildingsBesideIt) {
    struct Case {
        int map;
        int sides;
    };
    for (const Case& k : {Case{1, 2}, Case{2, 2}, Case{3, 1}, Case{5, 2}}) {
        SCOPED_TRACE(k.map);
        TearDown();
        SetUp();
        LoadMap(k.map);
        Frames(2);
        std::vector<VehicleCage*> cages = scene.FindObjectsOfType<VehicleCage>();
        ASSERT_EQ(cages.size(), 1u);
        VehicleCage* cage = cages[0];
        EXPECT_FALSE(cage->isHideCage) << "the wall touches nothing";
        ASSERT_FALSE(cage->vehicleControl.empty());
        const float carX = cage->vehicleControl[0]->transform()->position().x;
        bool left = false, right = false;
        for (auto& rb : cage->watched) {
            if (!rb) continue;
            (rb->position().x < carX ? left : right) = true;
        }
        EXPECT_EQ(int(left) + int(right), k.sides);
    }
}
