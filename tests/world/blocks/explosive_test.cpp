// The gas canister's burning fragments and the tappable gas cylinders.
#include <algorithm>

#include "blocks_fixture.hpp"
#include "world/debris/gas_part.hpp"
#include "world/explosive/industrial_gas_cylinders_node.hpp"

using namespace eng;

namespace {
struct ExplosiveTest : BlocksFixture {
    // A fragment held still where it is put, so only its fire reaches out.
    GasPart* Fragment(Vec2 at) {
        GameObject* go = pools->SpawnObject(PrefabsBreakPartName::GasPart1, at);
        if (!go) return nullptr;
        go->GetComponent<Rigidbody2D>()->setBodyType(RigidbodyType2D::Kinematic);
        return go->GetComponent<GasPart>();
    }
};
}  // namespace

TEST_F(ExplosiveTest, BrokenGasCanisterThrowsFragmentsThatBurn) {
    Ground();
    BlockBase* gas = Spawn(NodeID::Gas, {0, 1.2f});
    Frame();
    gas->IDamage(10000, {});
    Frame();
    int fragments = 0;
    for (GasPart* p : scene.FindObjectsOfType<GasPart>())
        if (p->gameObject()->activeInHierarchy()) {
            ++fragments;
            EXPECT_NE(p->gameObject()->FindChild("fire", true), nullptr);
        }
    EXPECT_GT(fragments, 0);
}

// Half a second after it lands a fragment sets alight the first thing beside it that is not
// burning; later passes pick the next one.
TEST_F(ExplosiveTest, FragmentSetsAlightWhatIsBesideItOneAtATime) {
    Ground();
    BlockBase* a = SpawnFree(NodeID::WoodenWall, {0, 2});
    BlockBase* b = SpawnFree(NodeID::WoodenWall, {0.6f, 2});
    Frame();
    GasPart* piece = Fragment({0.3f, 1});
    ASSERT_NE(piece, nullptr);
    Seconds(0.4f);
    EXPECT_FALSE(a->isBurning || b->isBurning);
    Seconds(0.2f);
    EXPECT_NE(a->isBurning, b->isBurning) << "one pass lights one";
    Seconds(5.1f);
    EXPECT_TRUE(a->isBurning && b->isBurning);
}

// Returned early and taken again, a fragment waits its first half second again and burns anew.
TEST_F(ExplosiveTest, FragmentTakenAgainBurnsAgain) {
    Ground();
    GasPart* piece = Fragment({0.3f, 1});
    ASSERT_NE(piece, nullptr);
    Seconds(0.2f);
    PoolMgr::Despawn(piece->gameObject());
    BlockBase* wall = SpawnFree(NodeID::WoodenWall, {10, 2});
    Frame();
    GasPart* again = Fragment({10.3f, 1});
    ASSERT_EQ(again, piece);
    Seconds(0.4f);
    EXPECT_FALSE(wall->isBurning);
    Seconds(0.2f);
    EXPECT_TRUE(wall->isBurning);
}

// A tap jets fire from the template's "fireEffect"; a broken cylinder's fire is off and it
// shrinks, and the same cylinder in the next map has its fire and size back.
TEST_F(ExplosiveTest, CylinderJetsFireWhenTappedAndAWreckComesBackWhole) {
    Ground();
    BlockBase* block = Spawn(NodeID::IndustrialGasCylinders, {0, 3});
    auto* cyl = dynamic_cast<IndustrialGasCylindersNode*>(block);
    ASSERT_NE(cyl, nullptr);
    Frame();
    ParticleSystem* fx = cyl->fireEffect.get();
    ASSERT_NE(fx, nullptr);
    EXPECT_EQ(fx->particleCount(), 0) << "quiet until tapped";
    cyl->ClickOn();
    Seconds(0.2f);
    EXPECT_GT(fx->particleCount(), 0);

    cyl->IDamage(10000, {});
    EXPECT_FALSE(fx->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(cyl->transform()->localScale().x, IndustrialGasCylindersNode::kWreckScale);
    pools->DespawnBuildingBlockHolderChild();
    Frame();

    BlockBase* again = Spawn(NodeID::IndustrialGasCylinders, {20, 3});
    ASSERT_EQ(again, block);
    Frame();
    EXPECT_TRUE(fx->gameObject()->activeInHierarchy());
    EXPECT_FLOAT_EQ(cyl->transform()->localScale().x, 1.0f);
    cyl->ClickOn();
    Seconds(0.2f);
    EXPECT_GT(fx->particleCount(), 0);
}
