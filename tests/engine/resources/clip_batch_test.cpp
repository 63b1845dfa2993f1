#include <gtest/gtest.h>

#include <atomic>

#include "engine/audio/audio_clip.hpp"
#include "engine/resources/resources.hpp"

using namespace eng;

// Clips made side by side are the clips made one by one, cached once each.
TEST(ResourcesClips, ABatchMakesEachMissingClipOnceWithTheSameSamples) {
    std::atomic<int> calls{0};
    for (int i = 0; i < 24; ++i) {
        Resources::RegisterClip("Test/batch" + std::to_string(i), [i, &calls] {
            ++calls;
            std::vector<float> s(2000);
            for (size_t k = 0; k < s.size(); ++k) s[k] = static_cast<float>(((k * 31 + i * 7) % 200) / 200.0 - 0.5);
            return AudioClip::Create("batch" + std::to_string(i), s);
        });
    }
    std::vector<std::string> paths;
    for (int i = 0; i < 24; ++i) paths.push_back("Test/batch" + std::to_string(i));
    paths.push_back("Test/batch3");       // listed twice: made once
    paths.push_back("Test/no-such-clip");  // missing: skipped
    auto early = Resources::LoadClip("Test/batch5");  // already cached: not made again
    Resources::LoadClips(paths);
    EXPECT_EQ(calls.load(), 24);
    EXPECT_EQ(Resources::LoadClip("Test/batch5"), early);
    for (int i = 0; i < 24; ++i) {
        auto clip = Resources::LoadClip(paths[i]);
        ASSERT_NE(clip, nullptr);
        EXPECT_FLOAT_EQ(clip->data()[10], static_cast<float>(((10 * 31 + i * 7) % 200) / 200.0 - 0.5));
    }
    EXPECT_EQ(calls.load(), 24);
}
