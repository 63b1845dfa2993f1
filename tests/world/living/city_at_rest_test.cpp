#include <nlohmann/json.hpp>

#include "living_fixture.hpp"
#include "world/cage/human_cage.hpp"
#include "world/vehicle/vehicle_control.hpp"

namespace {
struct CityAtRestTest : LivingFixture, ::testing::WithParamInterface<std::tuple<int, unsigned>> {};

// People walk into walls, sit on chairs and lean on their cages' neighbours; cars park against
// buildings. None of that may bring a building down or open a cage. A person can still nudge
// a loose piece of furniture off its spot, so a couple of blocks may move; a building that
// gives way moves dozens at once.
constexpr int kLooseBlocks = 3;

TEST_P(CityAtRestTest, StandsAndKeepsItsCagesShutForTenSeconds) {
    const auto [k, seed] = GetParam();
    eng::Random::InitState(seed);
    LoadMap(k);
    const int records = map->lastLoad().records;
    ASSERT_GT(records, 0);
    std::vector<CageBase*> cages = scene.FindObjectsOfType<CageBase>();
    ASSERT_FALSE(cages.empty()) << "every built-in map has a caged person";
    Frames(2);
    // A cage standing clear of every block drops its wall at once and has nothing to watch.
    std::vector<bool> openAtLoad;
    for (CageBase* c : cages) openAtLoad.push_back(c->isHideCage);
    int caged = 0;
    for (HumanControl* h : scene.FindObjectsOfType<HumanControl>()) caged += h->isInCage;
    for (VehicleControl* v : scene.FindObjectsOfType<VehicleControl>()) caged += v->isInCage;

    Seconds(10);
    nlohmann::json report;
    MapReport::Add(report);
    const auto& blocks = report["blocks"];
    EXPECT_EQ(blocks["broken"].get<int>(), 0);
    EXPECT_LE(blocks["displaced"].get<int>(), kLooseBlocks);
    EXPECT_LE(blocks["cracked"].get<int>(), kLooseBlocks);
    for (size_t i = 0; i < cages.size(); ++i) EXPECT_EQ(cages[i]->isHideCage, openAtLoad[i]) << cages[i]->gameObject()->name();
    EXPECT_EQ(report["people"]["caged"].get<int>() + report["cars"]["caged"].get<int>(), caged);
}

INSTANTIATE_TEST_SUITE_P(BuiltInMaps, CityAtRestTest,
                         ::testing::Combine(::testing::Values(1, 2, 3, 4, 5), ::testing::Values(1u, 3u)));
}  // namespace
