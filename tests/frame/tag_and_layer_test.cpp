/*
 * Checks that layer names map to distinct numbers and that the mask getters of TagAndLayer hold
 * the right layers. Single getters are compared with expected masks or bit counts, and the last
 * part counts across all listed getters how many include a given layer.
 */
#include <gtest/gtest.h>

#include <bit>
#include <set>

#include "engine/core/layers.hpp"
#include "engine/render/renderer.hpp"
#include "frame/tag_and_layer.hpp"

using namespace eng;

namespace {
struct MaskTest : ::testing::Test {
    // Runs before every test on static tables, so registering a second time in the same process
    // must give the same numbers.
    void SetUp() override { TagAndLayer::RegisterLayersAndSortingLayers(); }
    // From a name to its number to a mask with that one bit, ready to be combined or tested
    // against a getter's result.
    static int Bit(std::string_view n) { return Layers::Bit(Layers::NameToLayer(n)); }
};
using T = TagAndLayer;
}  // namespace

TEST_F(MaskTest, LayerNamesGetDistinctNumbersAndSortingOrder) {
    std::set<int> numbers;
    for (auto& s : T::kLayerSlots) {
        EXPECT_EQ(Layers::NameToLayer(s.name), s.number) << s.name;
        EXPECT_TRUE(numbers.insert(s.number).second) << s.name;
    }
    EXPECT_EQ(Layers::NameToLayer("Default"), 0);
    EXPECT_EQ(SortingLayers::IDToName(0), "Default");
    EXPECT_LT(SortingLayers::Rank(SortingLayers::NameToID("Building")),
              SortingLayers::Rank(SortingLayers::NameToID("EffectOverlay")));
    EXPECT_EQ(SortingLayers::IDToName(5), "Ground");
}

TEST_F(MaskTest, MaskSets) {
    const int bomb = T::GetBombCanApplyLayers();
    // std::popcount accepts only unsigned types, hence the cast; the bits stay the same.
    EXPECT_EQ(std::popcount(static_cast<unsigned>(bomb)), 9);
    EXPECT_EQ(bomb & Bit(T::shardsLayerMask), 0);
    EXPECT_EQ(T::GetDeviceNodeLayer(), Bit(T::buildingIronLayerMask) | Bit(T::decorateLayerMask));
    EXPECT_EQ(T::GetLimitLayer(), Bit(T::limitColliderLayerMask));
    EXPECT_EQ(std::popcount(static_cast<unsigned>(T::GetClickToMoveLayer())), 12);

    // Plain function pointers, so the counting below can treat all getters alike. A new getter has
    // to be added here by hand, and the size check changes with it.
    int (*const all[])() = {
        T::GetBuildingBlockLayer, T::GetConnectBlockLayer, T::GetBombCanApplyLayers,
        T::GetPointEffector2DBlackHoleLayers, T::GetPullableGravityWeaponLayers,
        T::GetSmashableGravityWeaponLayers, T::GetC4CanSetLayers, T::GetThunderCanHitLayers,
        T::GetFireCanHitLayers, T::GetPetrolCanHitLayers, T::GetBulletHitLayer, T::GetToiletLaserHitLayer,
        T::GetObjectBaseSpearFireLayers, T::GetLimitLayer, T::GetClickToMoveLayer,
        T::GetCorrosiveByAcidRainLayer, T::GetSpearByAcidRainLayer, T::GetClingingByVinesLayer,
        T::GetImpactWithWaterLayer, T::GetCameraManHammerDamagerLayer, T::GetDeviceNodeLayer,
        T::GetMeteoRaycastLayer, T::GetLaserHitLayer};
    ASSERT_EQ(std::size(all), 23u);
    // How many sets hold each kind, from the differences between the sets.
    struct Case { std::string_view layer; int sets; };
    // Shards, for example, must appear in exactly two of the 23 masks. A layer added to or dropped
    // from one getter shifts its count, even for getters with no check of their own.
    for (Case c : {Case{T::shardsLayerMask, 2}, Case{T::weapon, 4}, Case{T::groundLayerMask, 5},
                   Case{T::limitColliderLayerMask, 3}, Case{T::waterLayerMask, 1}}) {
        int n = 0;
        // The inner brackets are needed because != binds tighter than &. The comparison then adds
        // 1 for each mask that holds the layer.
        for (auto f : all) n += (f() & Bit(c.layer)) != 0;
        EXPECT_EQ(n, c.sets) << c.layer;
    }
}
