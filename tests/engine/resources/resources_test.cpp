/*
 * Checks how paths resolve to assets: a missing one gives an empty result and a warning, text
 * paths stay inside the content folder, and a registered sprite maker runs on first load and is
 * cached. The tests go through the static Resources and Log interfaces, so the log is cleared
 * before its warnings are counted.
 */
#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/resources/resources.hpp"

using namespace eng;

namespace {
SpritePtr Dot() {
    auto t = std::make_shared<Texture>(2, 2);
    return Sprite::Create(t, {0, 0, 2, 2}, {0.5f, 0.5f}, 2);
}
}  // namespace

TEST(Resources, MissingPathsGiveNothingAndLogOnce) {
    Log::Clear();
    EXPECT_EQ(Resources::LoadPrefab("Object/NoSuchThing"), nullptr);
    EXPECT_EQ(Resources::LoadPrefab("Object/NoSuchThing"), nullptr);
    EXPECT_FALSE(Resources::LoadSprite("Texture/None"));
    EXPECT_FALSE(Resources::LoadText("Data/none/at/all").has_value());
    // Four failed lookups over three different paths: the repeated prefab path adds no second
    // warning.
    EXPECT_EQ(Log::Count(LogLevel::Warning), 3);
}

TEST(Resources, TextPathsCannotClimbOutOfTheContentFolder) {
    for (const char* p : {"../CMakeLists", "/etc/passwd", "Data/../../CMakeLists", "a\\b"})
        EXPECT_FALSE(Resources::LoadText(p).has_value()) << p;
    EXPECT_TRUE(Resources::LoadText("Data/MapJson/map1").has_value());
}

TEST(Resources, GeneratedOnceAndListedInPathOrder) {
    int made = 0;
    for (const char* p : {"Test/Folder/b", "Test/Folder/a", "Test/Other/c"})
        Resources::RegisterSprite(p, [&made] {
            ++made;
            return Dot();
        });
    SpritePtr first = Resources::Load<Sprite>("Test/Folder/a");
    EXPECT_EQ(first, Resources::LoadSprite("Test/Folder/a"));  // cached, not made again
    // Registering runs no maker, so only "a" has been made by now.
    EXPECT_EQ(made, 1);
    auto all = Resources::LoadAll<Sprite>("Test/Folder");
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0], first);  // "a" before "b"
    EXPECT_EQ(Resources::SpritePaths("Test/Folder"), (std::vector<std::string>{"Test/Folder/a", "Test/Folder/b"}));
}
