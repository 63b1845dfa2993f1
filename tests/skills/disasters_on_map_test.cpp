// The disasters and drawn nature skills on the first built-in map, chosen and used through
// the script actions as a player would: what each did to the city, and that reset stops them.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/layers.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/input/input_system.hpp"
#include "engine/input/script_timeline.hpp"
#include "engine/physics/box_collider2d.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/render/camera.hpp"
#include "engine/storage/player_prefs.hpp"
#include "engine/ui/ui_system.hpp"
#include "frame/audio.hpp"
#include "frame/main_game.hpp"
#include "frame/pool_mgr.hpp"
#include "frame/tag_and_layer.hpp"
#include "frontend/ui_main.hpp"
#include "game/game_scene.hpp"
#include "skills/managers/disaster_managers.hpp"
#include "skills/managers/weapon_managers.hpp"
#include "skills/skill_script_actions.hpp"
#include "skills/skills_toggle.hpp"
#include "weapons/weapon_stats.hpp"
#include "world/block_base.hpp"
#include "world/map/map_report.hpp"

using namespace eng;

namespace {

struct DisastersOnMap : ::testing::Test {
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
        SkillScriptActions::Register();
        scene = std::make_unique<Scene>();
        Scene::SetCurrent(scene.get());
        scene->AddSystem<InputSystem>();
        UISystem::Ensure(*scene);
        GameScene::Build(1);
        Seconds(3);  // start-up, map load, blocks settled
    }
    void TearDown() override {
        scene->Clear();
        Scene::SetCurrent(nullptr);
        scene.reset();
        Input::Reset();
    }
    void Seconds(float s) {
        for (int n = static_cast<int>(s * 60.0f + 0.5f); n > 0; --n) scene->Tick(1.0f / 60.0f);
    }
    // Events at times counted from now.
    void Play(const std::string& events) {
        nlohmann::json list = nlohmann::json::parse(events);
        const float now = Time::unscaledTime();
        for (auto& e : list) e["t"] = now + e["t"].get<float>();
        auto timeline = std::make_unique<ScriptTimeline>();
        std::string error;
        ASSERT_TRUE(timeline->Load(list.dump(), error)) << error;
        scene->GetSystem<InputSystem>()->SetTimeline(std::move(timeline));
    }
    // Picks the skill as the palette would and waits out what picking it may show first (the
    // rewarded ad of a locked skill).
    void Choose(const std::string& skill) {
        Play(R"([{"t":0,"skill":")" + skill + R"("}])");
        Seconds(1.5f);
    }
    static nlohmann::json Blocks() {
        nlohmann::json r;
        MapReport::Add(r);
        return r["blocks"];
    }
    static int Wrecked() {
        const nlohmann::json b = Blocks();
        return b["broken"].get<int>() + b["cracked"].get<int>();
    }
    static int Corroded() {
        int n = 0;
        for (Transform* t : PoolMgr::instance()->GetBuildingBlockHolderChild())
            if (auto* b = t->gameObject()->GetComponent<BlockBase>(); b && b->acid()) ++n;
        return n;
    }
    static int Active(PrefabsSkillName id) {
        auto stats = PoolMgr::instance()->PoolStats();
        auto it = stats.find(std::string(PoolIdName(id)));
        return it == stats.end() ? 0 : it->second.active;
    }
    static int Created(PrefabsSkillName id) {
        auto stats = PoolMgr::instance()->PoolStats();
        auto it = stats.find(std::string(PoolIdName(id)));
        return it == stats.end() ? 0 : it->second.created;
    }
    static int Played(std::initializer_list<audioEnum> ids) {
        int n = 0;
        for (audioEnum id : ids)
            if (AudioClipInfo* info = Audio::instance()->Info(id)) n += info->timesPlayed;
        return n;
    }
};

// Each skill, chosen and used as its touch mode says, visibly does its thing to the city.
TEST_F(DisastersOnMap, EachSkillDoesItsThingToTheCity) {
    struct Case {
        const char* skill;
        const char* use;
        float seconds;
        std::function<void()> check;
    };
    const Case cases[] = {
        {"Volcano", R"([{"t":0.1,"tap":{"world":[28,0]}}])", 12,
         [] {
             EXPECT_GE(Created(PrefabsSkillName::VolcanoLava), 10);
             EXPECT_GE(Blocks()["burning"].get<int>(), 5);
             EXPECT_GE(Wrecked(), 10);
         }},
        {"AcidRain", R"([{"t":0.1,"tap":{"world":[28,0]}}])", 10,
         [] {
             EXPECT_GE(Corroded(), 3);
             EXPECT_EQ(Played({audioEnum::AcidRain1, audioEnum::AcidRain2, audioEnum::AcidRain3}), 1)
                 << "one rain sound per cloud";
         }},
        {"Geysers", R"([{"t":0.1,"tap":{"world":[28,0]}}])", 2, [] { EXPECT_GE(Wrecked(), 10); }},
        {"Ice", R"([{"t":0.1,"tap":{"world":[24,0]}},{"t":0.5,"tap":{"world":[30,0]}},{"t":0.9,"tap":{"world":[34,0]}}])",
         1.5, [] { EXPECT_GE(Wrecked(), 3); }},
        {"BallLighting", R"([{"t":0.1,"tap":{"world":[28,-10]}}])", 5, [] { EXPECT_GE(Wrecked(), 5); }},
        {"Tornado", R"([{"t":0.1,"tap":{"world":[28,0]}}])", 12, [] { EXPECT_GE(Wrecked(), 10); }},
        {"Quake", R"([{"t":0.1,"tap":{"world":[28,0]}}])", 3,
         [] {
             EXPECT_GE(QuakeManager::instance()->flung(), 10);
             EXPECT_GE(Wrecked(), 20);
         }},
        {"Thunder", R"([{"t":0.1,"tap":{"world":[30,15]}}])", 1,
         [] {
             EXPECT_EQ(ThunderManager::instance()->strikes() >= 1, true);
             EXPECT_GE(Wrecked(), 2);
         }},
        {"Fire", R"([{"t":0.1,"path":{"world":[[10,-15],[30,-5],[50,-15]],"duration":1.2}}])", 2,
         [] { EXPECT_GE(Blocks()["burning"].get<int>(), 10); }},
        {"LaserSword", R"([{"t":0.1,"path":{"world":[[0,-18],[30,-5],[60,-18]],"duration":0.15}}])", 1,
         [] {
             EXPECT_GE(LaserSwordManager::instance()->segmentsStruck(), 5);
             EXPECT_GE(Wrecked(), 5);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skill);
        TearDown();
        SetUp();
        ASSERT_EQ(Wrecked(), 0);
        Play(std::string(R"([{"t":0,"skill":")") + c.skill + R"("}])");
        Seconds(0.1f);
        Play(c.use);
        Seconds(c.seconds);
        ASSERT_GE(SkillManagerCore::ReleaseCount(SkillsToggle::skillID), 1);
        c.check();
        EXPECT_EQ(Log::Count(LogLevel::Error), 0);
    }
}

// Reset, and then home, take back whatever the skills left in the world: nothing of them
// runs on.
TEST_F(DisastersOnMap, ResetAndHomeStopEveryOneOfThem) {
    for (const bool home : {false, true}) {
        SCOPED_TRACE(home ? "home" : "reset");
        const char* clickSkills[] = {"Volcano", "AcidRain", "Geysers", "Ice", "BallLighting", "Tornado"};
        float t = 0;
        std::string script = "[";
        for (const char* s : clickSkills) {
            script += std::string(R"({"t":)") + std::to_string(t) + R"(,"skill":")" + s + R"("},)";
            script += std::string(R"({"t":)") + std::to_string(t + 0.1f) + R"(,"tap":{"world":[28,0]}},)";
            t += 0.3f;
        }
        script += std::string(R"({"t":)") + std::to_string(t) + R"(,"skill":"LaserSword"},)";
        script += std::string(R"({"t":)") + std::to_string(t + 0.1f) +
                  R"(,"path":{"world":[[0,-18],[60,-10],[0,-5],[60,-15]],"duration":0.2}}])";
        Play(script);
        Seconds(t + 0.35f);
        for (PrefabsSkillName id : {PrefabsSkillName::Volcano, PrefabsSkillName::AcidRain, PrefabsSkillName::Geysers,
                                    PrefabsSkillName::IceColumn, PrefabsSkillName::LightingBall, PrefabsSkillName::Tornado,
                                    PrefabsSkillName::LaserSwordSlash})
            EXPECT_GE(Active(id), 1) << PoolIdName(id);
        if (home) UIMain::instance()->OnButtonHome();
        else UIMain::instance()->OnButtonResetMap();
        Seconds(3);
        for (PrefabsSkillName id : {PrefabsSkillName::Volcano, PrefabsSkillName::VolcanoLava, PrefabsSkillName::AcidRain,
                                    PrefabsSkillName::Geysers, PrefabsSkillName::IceColumn, PrefabsSkillName::LightingBall,
                                    PrefabsSkillName::Tornado, PrefabsSkillName::LaserSwordSlash, PrefabsSkillName::FireDrag})
            EXPECT_EQ(Active(id), 0) << PoolIdName(id);
        const int lava = Created(PrefabsSkillName::VolcanoLava);
        Seconds(10);
        EXPECT_EQ(Created(PrefabsSkillName::VolcanoLava), lava) << "no eruption goes on";
        EXPECT_EQ(Active(PrefabsSkillName::VolcanoLava), 0);
        EXPECT_EQ(Log::Count(LogLevel::Error), 0);
    }
}

// A tornado returned by a reset stops on the spot, its old route ends no later tornado, and a
// tornado's own route end returns it and forgets it.
TEST_F(DisastersOnMap, TornadoRouteEndsOnlyItsOwnTornado) {
    Play(R"([{"t":0,"skill":"Tornado"},{"t":0.1,"tap":{"world":[28,0]}}])");
    Seconds(2);
    TornadoManager* m = TornadoManager::instance();
    ASSERT_TRUE(m->HasLiveTornado());
    GameObject* first = m->currentTornado.get();
    UIMain::instance()->OnButtonResetMap();
    Seconds(0.5f);
    ASSERT_FALSE(first->activeSelf());
    const float parkedX = first->transform().position().x;
    Seconds(2);
    EXPECT_FLOAT_EQ(first->transform().position().x, parkedX) << "its route no longer drives it";

    Play(R"([{"t":0,"skill":"Tornado"},{"t":0.1,"tap":{"world":[28,0]}},{"t":1,"tap":{"world":[-20,0]}}])");
    Seconds(1.5f);
    ASSERT_TRUE(m->HasLiveTornado());
    EXPECT_EQ(Active(PrefabsSkillName::Tornado), 1) << "one tornado at a time";
    EXPECT_EQ(Played({audioEnum::Tornado}), 2) << "the click while one travels is silent";
    GameObject* second = m->currentTornado.get();
    // Well past where the first route would have ended, the second tornado still travels.
    Seconds(12);
    EXPECT_TRUE(second->activeSelf());
    EXPECT_EQ(m->currentTornado.get(), second);
    // Its own end: about 7 s in, 13 back, four 26-unit sweeps and 13 forward at 10.5 per second.
    Seconds(25);
    EXPECT_FALSE(second->activeSelf());
    EXPECT_FALSE(m->HasLiveTornado());
    EXPECT_EQ(m->currentTornado.get(), nullptr);
}

// A click within 0.1 s of the last makes no second spike; a later one does.
TEST_F(DisastersOnMap, IceTapsCloserThanATenthMakeOneSpike) {
    Play(R"([{"t":0,"skill":"Ice"},{"t":0.1,"tap":{"world":[20,0]}},{"t":0.15,"tap":{"world":[40,0]}}])");
    Seconds(0.3f);
    EXPECT_EQ(Active(PrefabsSkillName::IceColumn), 1);
    Play(R"([{"t":0,"tap":{"world":[40,0]}}])");
    Seconds(0.2f);
    EXPECT_EQ(Active(PrefabsSkillName::IceColumn), 2);
}

// The earthquake's list is old by the time it flings: blocks gone back to their pool in
// between are skipped, never moved.
TEST_F(DisastersOnMap, EarthquakeSkipsBlocksThatWentBackToTheirPool) {
    Play(R"([{"t":0,"skill":"Quake"},{"t":0.1,"tap":{"world":[28,0]}}])");
    Seconds(0.25f);
    QuakeManager* q = QuakeManager::instance();
    ASSERT_TRUE(q->running());
    ASSERT_GT(q->buildingsNearGround.size(), 20u);
    PoolMgr::instance()->DespawnBuildingBlockHolderChild();
    Seconds(2);
    EXPECT_FALSE(q->running());
    EXPECT_EQ(q->flung(), 0);
    EXPECT_EQ(Log::Count(LogLevel::Error), 0);
}

// The quake's rumble has a 3 s cooldown of its own that the volcano shares: a volcano right
// after a quake rises in silence.
TEST_F(DisastersOnMap, QuakeSoundSilencesAVolcanoSoonAfter) {
    Play(R"([{"t":0,"skill":"Quake"},{"t":0.1,"tap":{"world":[28,0]}},
             {"t":0.5,"skill":"Volcano"},{"t":0.7,"tap":{"world":[28,0]}}])");
    Seconds(1.5f);
    EXPECT_EQ(Active(PrefabsSkillName::Volcano), 1);
    EXPECT_EQ(Played({audioEnum::QuakeVocalo}), 1);
}

// The geyser puts out every fire over it within one pass, and never hurts or douses people.
TEST_F(DisastersOnMap, GeyserPutsOutFiresButLeavesPeopleAlone) {
    struct Person : ObjBase {
        int hits = 0;
        void IDamage(float d, Vec2 p) override {
            ++hits;
            ObjBase::IDamage(d, p);
        }
    };
    GameObject* go = GameObject::Create("person");
    go->setLayer(Layers::NameToLayer(TagAndLayer::humanLayerMask));
    go->transform().setPosition({28, -20, 0});
    go->AddComponent<Rigidbody2D>()->setGravityScale(0);
    go->AddComponent<BoxCollider2D>()->setSize({0.6f, 1.8f});
    auto* person = go->AddComponent<Person>();
    Seconds(0.1f);
    Play(R"([{"t":0,"skill":"Geysers"},{"t":0.1,"tap":{"world":[28,0]}}])");
    Seconds(0.5f);
    person->IStartBurn();
    std::vector<Handle<BlockBase>> lit;
    for (Transform* t : PoolMgr::instance()->GetBuildingBlockHolderChild())
        if (auto* b = t->gameObject()->GetComponent<BlockBase>(); b && b->gameObject()->activeInHierarchy()) {
            b->IStartBurn();
            lit.emplace_back(b);
        }
    Seconds(0.45f);
    int inCircle = 0;
    for (auto& h : lit) {
        if (!h || !h->gameObject()->activeInHierarchy()) continue;
        const Vec3 p = h->transform()->position();
        const float dx = p.x - 28, dy = p.y - (-22.15f + 6.5f);
        if (dx * dx + dy * dy > 12.0f * 12.0f) continue;
        ++inCircle;
        EXPECT_FALSE(h->isBurning) << h->gameObject()->name();
    }
    EXPECT_GT(inCircle, 5);
    EXPECT_TRUE(person->isBurning);
    EXPECT_EQ(person->hits, 0);
}

// Switching the sword off mid-slash returns every trail still out, not only the last.
TEST_F(DisastersOnMap, LaserSwordOffReturnsEveryTrail) {
    Choose("LaserSword");
    Play(R"([{"t":0.1,"path":{"world":[[10,-5],[60,0],[10,5],[60,10],[10,15]],"duration":0.25}},
             {"t":0.45,"path":{"world":[[10,-3],[60,2],[10,7],[60,12],[10,17]],"duration":0.25}}])");
    Seconds(0.75f);
    LaserSwordManager* sword = LaserSwordManager::instance();
    EXPECT_EQ(sword->liveTrails(), 2);
    EXPECT_EQ(Active(PrefabsSkillName::LaserSwordSlash), 2);
    SkillsToggle::instance()->DisableCurrenSkill();
    Seconds(0.1f);
    EXPECT_EQ(Active(PrefabsSkillName::LaserSwordSlash), 0);
    const int struck = sword->segmentsStruck();
    Seconds(1);
    EXPECT_EQ(sword->segmentsStruck(), struck) << "no trail strikes after deselection";
}

// A slash taken back by a reset mid-linger and taken again by the next stroke belongs to that
// stroke: the old replay's pending return leaves it alone.
TEST_F(DisastersOnMap, LaserSwordOldReplayLeavesAReusedSlashAlone) {
    Choose("LaserSword");
    Play(R"([{"t":0.1,"path":{"world":[[10,-5],[60,0],[10,5],[60,10],[10,15]],"duration":0.15}}])");
    Seconds(0.6f);
    ASSERT_EQ(Active(PrefabsSkillName::LaserSwordSlash), 1);
    PoolMgr::instance()->DespawnAllPool();
    ASSERT_EQ(Active(PrefabsSkillName::LaserSwordSlash), 0);
    Play(R"([{"t":0.05,"path":{"world":[[10,-5],[60,0],[10,5],[60,10],[10,15]],"duration":0.15}}])");
    Seconds(0.5f);
    EXPECT_EQ(Active(PrefabsSkillName::LaserSwordSlash), 1) << "the new stroke's slash lingers on";
    EXPECT_EQ(LaserSwordManager::instance()->liveTrails(), 1);
    Seconds(1);
    EXPECT_EQ(Active(PrefabsSkillName::LaserSwordSlash), 0);
}

// Only fast strokes cut: a slow drag records no point and shows no slash.
TEST_F(DisastersOnMap, LaserSwordSlowDragCutsNothing) {
    Play(R"([{"t":0,"skill":"LaserSword"},{"t":0.1,"path":{"world":[[0,-15],[40,-15]],"duration":2}}])");
    Seconds(2.5f);
    LaserSwordManager* sword = LaserSwordManager::instance();
    EXPECT_EQ(SkillManagerCore::ReleaseCount(SkillID::LaserSword), 1);
    EXPECT_EQ(sword->segmentsStruck(), 0);
    EXPECT_EQ(Active(PrefabsSkillName::LaserSwordSlash), 0);
    EXPECT_EQ(Wrecked(), 0);
}

// Clicks closer than 0.3 s apart give one strike.
TEST_F(DisastersOnMap, LightningClicksCloserThanItsCooldownStrikeOnce) {
    Play(R"([{"t":0,"skill":"Thunder"},{"t":0.1,"tap":{"world":[30,15]}},{"t":0.25,"tap":{"world":[60,15]}}])");
    Seconds(0.6f);
    EXPECT_EQ(Played({audioEnum::Thunder}), 1);
    EXPECT_GE(ThunderManager::instance()->strikes(), 1);
    EXPECT_LE(ThunderManager::instance()->strikes(), 2);
}

// The ball's cooldown is class-wide and outlives a game's clock: a last drop stamped by an
// earlier run's later time must not block this run's first ball.
TEST_F(DisastersOnMap, BallCooldownFromAnEarlierClockDoesNotBlock) {
    LightingBallManager::lastTimeDrop = 1000;
    Play(R"([{"t":0,"skill":"BallLighting"},{"t":0.1,"tap":{"world":[28,-10]}}])");
    Seconds(0.4f);
    EXPECT_EQ(Active(PrefabsSkillName::LightingBall), 1);
}

// The fire brush holds its flame only while selected.
TEST_F(DisastersOnMap, FireBrushFlameGoesBackWhenDeselectedMidDrag) {
    Play(R"([{"t":0,"skill":"Fire"},{"t":0.1,"path":{"world":[[10,-15],[50,-15]],"duration":2}}])");
    Seconds(0.6f);
    EXPECT_EQ(Active(PrefabsSkillName::FireDrag), 1);
    EXPECT_GT(FireManager::instance()->passes(), 0);
    SkillsToggle::instance()->DisableCurrenSkill();
    Seconds(0.1f);
    EXPECT_EQ(Active(PrefabsSkillName::FireDrag), 0);
}

}  // namespace
