/*
 * Reads the five built-in maps through the resource loader and checks that they parse without
 * loss, match the writer's output byte for byte, and keep their expected sizes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/resources/resources.hpp"
#include "world/save_data.hpp"

namespace {

TEST(ShippedMaps, AllFiveParseCleanAndMeetTheirSizes) {
    size_t smallest = SIZE_MAX, largest = 0;
    for (int k = 1; k <= 5; ++k) {
        auto text = eng::Resources::LoadText("Data/MapJson/map" + std::to_string(k));
        ASSERT_TRUE(text.has_value()) << k;
        SaveDataReadReport rep;
        SaveData d = SaveData::FromJson(*text, &rep);
        EXPECT_TRUE(rep.parsed) << k;
        EXPECT_EQ(rep.skipped, 0) << k;
        // Together with the zero skips, this ties the report's count to the blocks actually
        // returned.
        EXPECT_EQ(size_t(rep.records), d.jsonBlocks.size()) << k;
        // What a shipped map is written as is what the writer makes of it.
        EXPECT_EQ(d.ToJson(), *text) << k;
        // Starts above any position the reader accepts, so the first block replaces it.
        float minY = 1e9f;
        for (const auto& b : d.jsonBlocks) minY = std::min(minY, b.pos.y);
        EXPECT_GT(minY, -22.15f) << k;  // nothing below the ground surface
        smallest = std::min(smallest, d.jsonBlocks.size());
        largest = std::max(largest, d.jsonBlocks.size());
    }
    EXPECT_GE(smallest, 300u);
    EXPECT_GE(largest, 1500u);
}

}  // namespace
