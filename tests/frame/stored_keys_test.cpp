/*
 * Covers what is kept outside the scene: values in PlayerPrefs and the static fields of
 * GameConfig2. Each test starts with an empty in-memory store and a fixed wall clock, so written
 * times can be compared exactly.
 */
#include <gtest/gtest.h>

#include "engine/core/time.hpp"
#include "engine/storage/player_prefs.hpp"
#include "frame/game_config2.hpp"
#include "frame/save_player_prefs.hpp"
#include "frame/time_static_mgr.hpp"
#include "frame_fixture.hpp"

using namespace eng;

namespace {
struct StoredKeysTest : FrameFixture {
    void SetUp() override {
        FrameFixture::SetUp();
        PlayerPrefs::OpenInMemory();
        PlayerPrefs::DeleteAll();
        Time::SetWallClock([] { return int64_t{1700000000}; });
    }
    void TearDown() override {
        // The clock is static and would otherwise stay fixed for whatever test runs next.
        Time::SetWallClock(nullptr);
        FrameFixture::TearDown();
    }
};
}  // namespace

TEST_F(StoredKeysTest, FirstRunDefaultsAreWrittenOnce) {
    SavePlayerPrefs::EvenFirstTimePlayGame();
    EXPECT_EQ(PlayerPrefs::GetInt("SetFirstTimePlayGame"), 1);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("sound_volume"), 60.0f);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("camera_zoom"), 100.0f);
    PlayerPrefs::SetFloat("sound_volume", 30);
    // Removing one key shows that the second call does not fill gaps: the marker alone decides
    // whether defaults are written.
    PlayerPrefs::DeleteKey("camera_zoom");
    SavePlayerPrefs::EvenFirstTimePlayGame();  // the marker is there: the player's values stay
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("sound_volume"), 30.0f);
    EXPECT_FALSE(PlayerPrefs::HasKey("camera_zoom"));
}

TEST_F(StoredKeysTest, UnlockTimesParseStrictly) {
    EXPECT_EQ(TimeStaticMgr::GetTotalTimeInSeconds(), 1700000000);
    EXPECT_EQ(SavePlayerPrefs::GetTimeUnlockTitan("Wukong"), -1);
    SavePlayerPrefs::SetTimeUnlockTitan("Wukong");
    EXPECT_EQ(PlayerPrefs::GetString("Wukong_UnlockAtTotalSeconds"), "1700000000");
    Time::SetWallClock([] { return int64_t{1700000500}; });
    // Setting the time again replaces the earlier value; the first unlock is not kept.
    SavePlayerPrefs::SetTimeUnlockTitan("Wukong");
    EXPECT_EQ(SavePlayerPrefs::GetTimeUnlockTitan("Wukong"), 1700000500);
    // The whole text must be a number that fits: trailing letters, a leading space, a fraction and
    // a value beyond 64 bits all give -1, the same answer as a missing key.
    for (const char* bad : {"12a", "", " 12", "99999999999999999999999", "1.5"}) {
        PlayerPrefs::SetString("Bad_UnlockAtTotalSeconds", bad);
        EXPECT_EQ(SavePlayerPrefs::GetTimeUnlockTitan("Bad"), -1) << bad;
    }
}

TEST_F(StoredKeysTest, StaticColoursAreSetOnceAndPicturesRebuiltEachLoad) {
    GameConfig2::blockIconLookup = nullptr;
    scene.CreateGameObject("cfg")->AddComponent<GameConfig2>();
    ASSERT_EQ(GameConfig2::lightGunBulletColor.size(), 5u);
    EXPECT_EQ(GameConfig2::spriteBurnColor.r, 128.0f / 255.0f);
    EXPECT_EQ(GameConfig2::lightGunBulletColor[0].color.g, 1.0f);
    // The address serves as proof: the same storage after the second load means the list was not
    // built again.
    auto* firstList = GameConfig2::lightGunBulletColor.data();
    int asked = 0;
    // Captures a local by reference but is stored in a static, so it has to be cleared before the
    // test returns.
    GameConfig2::blockIconLookup = [&](std::string_view) {
        ++asked;
        return SpritePtr{};
    };
    scene.CreateGameObject("cfg2")->AddComponent<GameConfig2>();
    EXPECT_EQ(GameConfig2::lightGunBulletColor.data(), firstList);
    // One lookup per picture. The null sprites returned here still fill all ten places.
    EXPECT_EQ(asked, 10);
    EXPECT_EQ(GameConfig2::pizzaGrenadeBlockSprite.size(), 10u);
    for (bool locked : GameConfig2::lockMap) EXPECT_FALSE(locked);
    GameConfig2::blockIconLookup = nullptr;
}
