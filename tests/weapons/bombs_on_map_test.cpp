// Each bomb dropped on the first built-in map through the whole game scene: what it broke.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"
#include "engine/storage/player_prefs.hpp"
#include "frame/main_game.hpp"
#include "frame/pool_mgr.hpp"
#include "game/game_scene.hpp"
#include "weapons/weapon_stats.hpp"
#include "world/debris/brocken_part.hpp"
#include "world/map/map_report.hpp"

#include <nlohmann/json.hpp>

using namespace eng;

namespace {

// The middle of map 1's city, and a drop height above its roofs.
constexpr Vec2 kDropPoint{28, 30};

struct BombOnMap : ::testing::Test {
    std::unique_ptr<Scene> scene;
    void SetUp() override {
        PlayerPrefs::OpenInMemory();
        Input::Reset();
        Camera::SetScreenSize(1280, 720);
        Time::Reset();
        Random::InitState(1);
        Log::Clear();
        MainGame::currenMap = 0;
        WeaponStats::Reset();
        scene = std::make_unique<Scene>();
        Scene::SetCurrent(scene.get());
        GameScene::Build(1);
        Seconds(3);  // start-up, map load, blocks settled
    }
    void TearDown() override {
        scene->Clear();
        Scene::SetCurrent(nullptr);
    }
    void Seconds(float s) {
        for (int n = static_cast<int>(s * 60.0f + 0.5f); n > 0; --n) scene->Tick(1.0f / 60.0f);
    }
    // Blocks of the loaded map broken or cracked so far.
    static int Wrecked() {
        nlohmann::json r;
        MapReport::Add(r);
        return r["blocks"]["broken"].get<int>() + r["blocks"]["cracked"].get<int>();
    }
    static int Alive() {
        nlohmann::json r;
        MapReport::Add(r);
        return r["blocks"]["alive"].get<int>();
    }
    int Explosions(const char* cls) const {
        auto it = WeaponStats::explosions().find(cls);
        return it == WeaponStats::explosions().end() ? 0 : it->second;
    }
};

TEST_F(BombOnMap, EachBombWrecksPartOfTheCity) {
    struct Case {
        PrefabsSkillName id;
        const char* cls;
        float seconds;
        int minBlocksBroken, minPushed, craters;
        const char* alsoExploded;
        int alsoMin;
    };
    const Case cases[] = {
        {PrefabsSkillName::GBU_57Bomb, "GBU_57Bomb", 5, 10, 5, 1, nullptr, 0},
        {PrefabsSkillName::AtomBomb, "AtomBomb", 5, 50, 60, 0, nullptr, 0},
        {PrefabsSkillName::ClusterBomb, "ClusterBomb", 7, 4, 1, 0, "ClusterMiniBombs", 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cls);
        TearDown();
        SetUp();
        ASSERT_GT(Alive(), 200) << "map 1 loaded";
        const int before = Wrecked();
        ASSERT_NE(PoolMgr::instance()->SpawnObject(c.id, kDropPoint), nullptr);
        Seconds(c.seconds);
        EXPECT_EQ(Explosions(c.cls), 1);
        if (c.alsoExploded) {
            EXPECT_GE(Explosions(c.alsoExploded), c.alsoMin);
        }
        EXPECT_GE(Wrecked() - before, c.minBlocksBroken);
        EXPECT_GE(WeaponStats::maxPushed(), c.minPushed);
        EXPECT_EQ(WeaponStats::craters(), c.craters);
    }
}

// The report's live-debris count follows the pieces blasts and falls throw, until they go
// back to their pool.
TEST_F(BombOnMap, ReportCountsTheDebrisThatIsOut) {
    auto report = [] {
        nlohmann::json r;
        MapReport::Add(r);
        return r["debris_active"].get<int>();
    };
    auto live = [this] {
        int n = 0;
        for (BrockenPart* p : scene->FindObjectsOfType<BrockenPart>())
            if (p->gameObject()->activeInHierarchy()) ++n;
        return n;
    };
    EXPECT_EQ(report(), 0);
    ASSERT_NE(PoolMgr::instance()->SpawnObject(PrefabsSkillName::AtomBomb, kDropPoint), nullptr);
    Seconds(3);
    ASSERT_GT(live(), 0) << "the blast broke blocks into debris";
    EXPECT_EQ(report(), live());
    Seconds(8);  // the first pieces are back in their pool, later breaks threw new ones
    EXPECT_EQ(report(), live());
    PoolMgr::instance()->DespawnBuildingBlockHolderChild();
    EXPECT_EQ(report(), 0);
}

}  // namespace
