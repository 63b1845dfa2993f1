#include <gtest/gtest.h>

#include <atomic>

#include "engine/audio/audio_clip.hpp"
#include "engine/render/texture.hpp"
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

// Clips made on workers while the caller goes on: each made once, taken in by the first load
// of one of them or by a batch load, and a path registered again mid-batch ends up with its
// new generator.
TEST(ResourcesClips, ABatchInTheBackgroundIsTakenInByTheFirstLoadThatNeedsIt) {
    std::atomic<int> calls{0};
    auto make = [&calls](int i) {
        return [i, &calls] {
            ++calls;
            return AudioClip::Create("bgclip" + std::to_string(i), std::vector<float>(100, i / 100.0f));
        };
    };
    std::vector<std::string> paths;
    for (int i = 0; i < 12; ++i) {
        paths.push_back("Test/bgclip" + std::to_string(i));
        Resources::RegisterClip(paths.back(), make(i));
    }
    Resources::BeginLoadingClips(paths);
    auto three = Resources::LoadClip("Test/bgclip3");
    ASSERT_NE(three, nullptr);
    EXPECT_FLOAT_EQ(three->data()[0], 0.03f);
    EXPECT_EQ(calls.load(), 12);
    Resources::LoadClips(paths);  // all in already: nothing made again
    EXPECT_EQ(calls.load(), 12);
    EXPECT_EQ(Resources::LoadClip("Test/bgclip3"), three);

    Resources::RegisterClip("Test/bgclip20", make(20));
    Resources::BeginLoadingClips({"Test/bgclip20"});
    Resources::RegisterClip("Test/bgclip20", make(40));  // the batch is taken in, then replaced
    EXPECT_FLOAT_EQ(Resources::LoadClip("Test/bgclip20")->data()[0], 0.4f);
    Resources::RegisterClip("Test/bgclip21", make(21));
    Resources::BeginLoadingClips({"Test/bgclip21"});
    Resources::LoadClips({"Test/bgclip21"});  // waits for the batch instead of making it twice
    EXPECT_EQ(calls.load(), 15);
    Resources::FinishLoadingClips();  // nothing in flight: nothing happens
}

// Sprites made on workers while the caller goes on: each made once, in by the first load of one
// of them, and a path registered again mid-batch ends up with its new generator.
TEST(ResourcesSprites, ABatchInTheBackgroundIsTakenInByTheFirstLoadThatNeedsIt) {
    std::atomic<int> calls{0};
    auto paint = [&calls](int i) {
        return [i, &calls] {
            ++calls;
            auto t = std::make_shared<Texture>(3, 1, "bg" + std::to_string(i));
            t->SetPixel32(0, 0, Color32{uint8_t(i), 2, 3, 255});
            return Sprite::Create(t, {0, 0, 3, 1}, {0.5f, 0.5f}, 3);
        };
    };
    std::vector<std::string> paths;
    for (int i = 0; i < 20; ++i) {
        paths.push_back("Test/bg" + std::to_string(i));
        Resources::RegisterSprite(paths.back(), paint(i));
    }
    SpritePtr early = Resources::LoadSprite("Test/bg4");  // already in: not made again
    paths.push_back("Test/bg7");         // listed twice: made once
    paths.push_back("Test/no-such-one");  // missing: skipped
    Resources::BeginLoadingSprites(paths);
    SpritePtr nine = Resources::LoadSprite("Test/bg9");
    ASSERT_NE(nine, nullptr);
    EXPECT_EQ(nine->texture()->GetPixel32(0, 0).r, 9);
    EXPECT_EQ(calls.load(), 20);
    EXPECT_EQ(Resources::LoadSprite("Test/bg4"), early);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(Resources::LoadSprite(paths[size_t(i)])->texture()->GetPixel32(0, 0).r, i);
    EXPECT_EQ(calls.load(), 20);

    Resources::BeginLoadingSprites({"Test/bg21"});  // not registered yet: nothing to make
    Resources::RegisterSprite("Test/bg21", paint(21));
    Resources::RegisterSprite("Test/bg22", paint(22));
    Resources::BeginLoadingSprites({"Test/bg22"});
    Resources::RegisterSprite("Test/bg22", paint(122));  // the batch is taken in, then replaced
    EXPECT_EQ(Resources::LoadSprite("Test/bg22")->texture()->GetPixel32(0, 0).r, 122);
    EXPECT_EQ(Resources::LoadSprite("Test/bg21")->texture()->GetPixel32(0, 0).r, 21);
    Resources::FinishLoadingSprites();  // nothing in flight: nothing happens
}
