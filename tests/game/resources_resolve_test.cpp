// Every resource path the game's tables name must resolve once the game has registered its
// generated content: a typo in a table or a missing generator shows up here, not in play.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/resources/resources.hpp"
#include "engine/storage/player_prefs.hpp"
#include "frame/audio_enum.hpp"
#include "frame/pool_ids.hpp"
#include "game/game_scene.hpp"
#include "world/node_id.hpp"
#include "world/rubblon_data.hpp"

using namespace eng;

namespace {
struct GameResources : ::testing::Test {
    Scene scene;
    void SetUp() override {
        Scene::SetCurrent(&scene);
        Time::Reset();
        PlayerPrefs::OpenInMemory();
        GameScene::Build(0);
    }
    void TearDown() override { scene.Clear(); }
};

template <class Rows>
std::vector<std::string> PathsOf(const Rows& rows) {
    std::vector<std::string> out;
    for (const PoolIdRow& r : rows)
        if (!r.path.empty()) out.emplace_back(r.path);
    return out;
}
}  // namespace

TEST_F(GameResources, EffectAndBreakPartTemplatesAllResolve) {
    for (const auto& table : {PathsOf(kEffectIdRows), PathsOf(kBreakPartIdRows)}) {
        for (const std::string& p : table) {
            const Prefab* prefab = Resources::LoadPrefab(p);
            ASSERT_NE(prefab, nullptr) << p;
            GameObject* go = scene.Instantiate(*prefab, nullptr, /*active=*/false);
            EXPECT_NE(go, nullptr) << p;
            scene.Destroy(go);
        }
    }
    scene.Tick(1.0f / 60.0f);
}

TEST_F(GameResources, EverySoundClipResolves) {
    std::set<std::string> seen;
    for (const SoundRow& row : kSoundRows) {
        if (row.clipPath.empty() || !seen.insert(std::string(row.clipPath)).second) continue;
        auto clip = Resources::LoadClip(row.clipPath);
        ASSERT_TRUE(clip) << row.clipPath;
    }
    EXPECT_EQ(seen.size(), 154u);
}

TEST_F(GameResources, EveryBlockKindHasTemplateSpriteAndIcon) {
    for (NodeID id : RubblonData::AllKinds()) {
        const std::string prefab = RubblonData::PrefabPath(id);
        if (IsMapBlockKind(id)) { EXPECT_TRUE(Resources::HasPrefab(prefab)) << prefab; }
        const std::string icon = RubblonData::IconPath(id);
        if (!icon.empty()) { EXPECT_TRUE(Resources::LoadSprite(icon)) << icon; }
        const std::string crack = RubblonData::CrackSpritePath(id);
        if (!crack.empty()) { EXPECT_TRUE(Resources::LoadSprite(crack)) << crack; }
    }
}

// The overlays blocks lay over themselves are the game's own templates, with a picture that
// stretches to any block.
TEST_F(GameResources, AcidAndVineOverlaysAreGameTemplates) {
    for (PrefabsSkillName id : {PrefabsSkillName::AcidTexture, PrefabsSkillName::Vines}) {
        const std::string path(PoolIdPath(id));
        ASSERT_TRUE(Resources::HasPrefab(path)) << path;
        GameObject* go = scene.Instantiate(*Resources::LoadPrefab(path), nullptr, false);
        auto* sr = go->GetComponentInChildren<SpriteRenderer>(true);
        ASSERT_NE(sr, nullptr) << path;
        ASSERT_NE(sr->sprite(), nullptr) << path;
        EXPECT_EQ(sr->drawMode, SpriteDrawMode::Sliced) << path;
        EXPECT_GT(sr->sprite()->border().left, 0) << path;
        scene.Destroy(go);
    }
    scene.Tick(1.0f / 60.0f);
}

TEST_F(GameResources, SkillTemplatesThatExistBuild) {
    // Weapons arrive issue by issue: an id without its template yet must log and give nothing,
    // and the ones that exist must build.
    int built = 0;
    for (const std::string& p : PathsOf(kSkillIdRows)) {
        if (!Resources::HasPrefab(p)) continue;
        GameObject* go = scene.Instantiate(*Resources::LoadPrefab(p), nullptr, false);
        ASSERT_NE(go, nullptr) << p;
        scene.Destroy(go);
        ++built;
    }
    EXPECT_GT(built, 0);
    scene.Tick(1.0f / 60.0f);
}
