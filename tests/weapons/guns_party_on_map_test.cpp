// The placed guns and the party weapons picked in the palette and used on the first built-in
// map through the whole game scene, driven by scripts as a player's finger would.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "creatures/spawn_brainrot_creatures.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/input/input_system.hpp"
#include "engine/input/script_timeline.hpp"
#include "engine/render/camera.hpp"
#include "engine/storage/player_prefs.hpp"
#include "engine/ui/ui_system.hpp"
#include "frame/main_game.hpp"
#include "frame/pool_mgr.hpp"
#include "game/game_scene.hpp"
#include "skills/managers/gun_managers.hpp"
#include "skills/skill_manager_core.hpp"
#include "skills/skill_script_actions.hpp"
#include "skills/skills_toggle.hpp"
#include "weapons/party/fire_work_box.hpp"
#include "weapons/party/loudspeaker_bomb.hpp"
#include "weapons/weapon_stats.hpp"
#include "world/map/map_report.hpp"

#include "world/block_base.hpp"

using namespace eng;

namespace {

// Each test queues a finger script with Play and then advances the game with Seconds. Time stands
// still between Seconds calls, so all the checks after one call see the same frame. Results are
// read from counters and pool statistics as well as from the objects themselves.
struct GunsOnMap : ::testing::Test {
    std::unique_ptr<Scene> scene;
    // Prefs, input, clock, log, release counts and weapon counters are static and outlive a scene,
    // so they are reset before the new one is built. The loop over the guns also calls this by
    // hand, so it must work again straight after TearDown.
    void SetUp() override {
        PlayerPrefs::OpenInMemory();
        Input::Reset();
        Camera::SetScreenSize(1280, 720);
        Time::Reset();
        // The same seed for each run keeps the random draws repeatable, which the minimum counts
        // in the tests lean on.
        Random::InitState(7);
        Log::Clear();
        MainGame::currenMap = 0;
        MainGame::hasUseSkill = false;
        WeaponStats::Reset();
        SkillManagerCore::ClearReleaseCounts();
        scene = std::make_unique<Scene>();
        // GameScene::Build is given no scene, so the new one has to be current before it is
        // called.
        Scene::SetCurrent(scene.get());
        scene->AddSystem<InputSystem>();
        UISystem::Ensure(*scene);
        SkillScriptActions::Register();
        GameScene::Build(1);
        // The map's wandering creatures may stand in the line of fire; these cases aim at the city.
        if (SpawnBrainrotCreatures* s = SpawnBrainrotCreatures::instance()) s->maxBrainrotCreature = 0;
        Seconds(3);  // start-up, map load, blocks settled
    }
    // The scene is cleared while it is still the current one, and the global pointer is dropped
    // before the scene is freed, so it does not dangle.
    void TearDown() override {
        scene->Clear();
        Scene::SetCurrent(nullptr);
        scene.reset();
        Input::Reset();
    }
    // Adding a half rounds to the nearest tick: 0.75 s gives 45 ticks and 1/60 s gives exactly
    // one, whatever the float error.
    void Seconds(float s) {
        for (int n = static_cast<int>(s * 60.0f + 0.5f); n > 0; --n) scene->Tick(1.0f / 60.0f);
    }
    // A script whose times count from now (the timeline's clock runs from the start of the run).
    void Play(const std::string& script) {
        // Each event needs a numeric "t", or the json library throws. With the clock at 3 s, an
        // event written for 0.5 is sent at 3.5.
        nlohmann::json events = nlohmann::json::parse(script);
        for (auto& e : events) e["t"] = e["t"].get<double>() + Time::unscaledTime();
        auto timeline = std::make_unique<ScriptTimeline>();
        std::string error;
        // A failed assertion here leaves Play alone; the calling test runs on without its script.
        ASSERT_TRUE(timeline->Load(events.dump(), error)) << error;
        scene->GetSystem<InputSystem>()->SetTimeline(std::move(timeline));
    }
    // The report is built afresh at each call, so the counts are those of the moment.
    static nlohmann::json Blocks() {
        nlohmann::json r;
        MapReport::Add(r);
        return r["blocks"];
    }
    // Blocks may already be damaged when the map has settled, so tests take this count before the
    // script and compare the difference.
    static int Wrecked() { return Blocks()["broken"].get<int>() + Blocks()["cracked"].get<int>(); }
    // Counts are keyed by class name, and a name with no entry reads as 0. A misspelt name
    // therefore looks like a weapon that did not explode.
    static int Explosions(const char* cls) {
        auto it = WeaponStats::explosions().find(cls);
        return it == WeaponStats::explosions().end() ? 0 : it->second;
    }
    // Counts the copies out of the pool now; a pool with no statistics yet reads as 0.
    static int Active(PrefabsSkillName id) {
        auto stats = PoolMgr::instance()->PoolStats();
        auto it = stats.find(std::string(PoolIdName(id)));
        return it == stats.end() ? 0 : it->second.active;
    }
};

// A drag of each gun from the left edge of the first tower toward the city.
// Up over the heads of the people in the street, into the buildings beyond.
constexpr const char* kAimPath = R"({"world": [[-16, -20], [-4, -15]], "duration": 0.5})";

// The skill is picked at 0, the finger goes down at 0.5 and lifts at 1.0. The waits in the tests
// are chosen around these times. The name is pasted in unescaped, so it must be plain text.
std::string GunScript(const char* skill) {
    return std::string(R"([{"t": 0.0, "skill": ")") + skill + R"("}, {"t": 0.5, "path": )" + kAimPath + "}]";
}

// Looks through the direct children of the skill holder and skips inactive copies waiting for
// reuse. Null means none or several, so a non-null result also proves that no second gun was
// placed.
template <class G>
G* OnlyGun() {
    G* found = nullptr;
    int n = 0;
    for (Transform* t : PoolMgr::instance()->skillObjHolder->children())
        if (auto* g = t->GetComponent<G>(); g && t->gameObject()->activeSelf()) {
            found = g;
            ++n;
        }
    return n == 1 ? found : nullptr;
}

TEST_F(GunsOnMap, EachGunIsPlacedAimedAndReleasedToWreckTheCity) {
    // bullet is the class name whose explosions are counted, or null where none are asked for;
    // seconds is the further wait after the release has been checked.
    struct Case {
        const char* skill;
        SkillID id;
        const char* bullet;
        float seconds;
        int minExplosions, minWrecked;
    };
    // The minimums leave room for misses. Rockets leave about every 3 s, so with the release at
    // 1.0 and the count at 9.25 at least three are fired, at about 1, 4 and 7 s, and two bursts
    // are enough.
    const Case cases[] = {
        {"rpg", SkillID::rpg, "RpgBullet", 8, 2, 3},
        {"ClickGun", SkillID::ClickGun, nullptr, 8, 0, 1},
        {"LightGun", SkillID::LightGun, "LightGunBullet", 9, 2, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skill);
        // Each gun gets an unharmed city and zeroed counters; without this the wreckage and
        // release counts of one case would run into the next.
        TearDown();
        SetUp();
        const int before = Wrecked();
        Play(GunScript(c.skill));
        Seconds(0.75);  // mid-drag: placed, turning, arrow shown, not firing
        PlacedGun* gun = c.id == SkillID::rpg        ? static_cast<PlacedGun*>(OnlyGun<RpgGun>())
                         : c.id == SkillID::ClickGun ? static_cast<PlacedGun*>(OnlyGun<ClickGun>())
                                                     : static_cast<PlacedGun*>(OnlyGun<LightGun>());
        ASSERT_NE(gun, nullptr);
        EXPECT_FALSE(gun->activeShooting());
        // The arrow object itself is found in both states; it is its child pieces that are shown
        // and hidden.
        EXPECT_TRUE(GameObject::Find("DirectionArrow")->transform().GetChild(2)->gameObject()->activeSelf());
        // Now at 1.25 s, a quarter second after the finger lifted.
        Seconds(0.5);
        EXPECT_TRUE(gun->activeShooting());
        EXPECT_FALSE(GameObject::Find("DirectionArrow")->transform().GetChild(0)->gameObject()->activeSelf());
        EXPECT_EQ(SkillManagerCore::ReleaseCount(c.id), 1);
        // Placed near where the drag began and facing along it (12 right, 5 up).
        EXPECT_NEAR(gun->transform()->position().x, -16, 1.5f);
        const Vec2 r = gun->Right();
        // atan2(5, 12) is about 22.6 degrees, so a gun still facing the middle of the map or
        // lagging behind the finger would fall outside the 3 degrees.
        EXPECT_NEAR(std::atan2(r.y, r.x) * kRad2Deg, std::atan2(5.0f, 12.0f) * kRad2Deg, 3.0f);
        Seconds(c.seconds);
        if (c.bullet) {
            EXPECT_GE(Explosions(c.bullet), c.minExplosions);
        }
        EXPECT_GE(Wrecked() - before, c.minWrecked);
        EXPECT_EQ(Log::Count(LogLevel::Error), 0);
    }
}

TEST_F(GunsOnMap, ClickGunDartsStickInTheBlocksTheyHit) {
    Play(GunScript("ClickGun"));
    Seconds(2.0);  // released; the first fan left at once
    int stuck = 0;
    // A dart that sticks is moved under what it hit, so the search covers the building holder and
    // not the skill holder.
    for (ClickGunBullet* d : PoolMgr::instance()->buildingBlockHolder->gameObject()->GetComponentsInChildren<ClickGunBullet>())
        if (d->isHit) ++stuck;
    EXPECT_GE(stuck, 1);

    // A stuck dart rides with its block: the block carried 5 units aside takes it along.
    ClickGunBullet* dart = nullptr;
    BlockBase* block = nullptr;
    // The nearest block above the dart in the hierarchy is wanted; darts held by something that is
    // no block are passed over.
    for (ClickGunBullet* d : PoolMgr::instance()->buildingBlockHolder->gameObject()->GetComponentsInChildren<ClickGunBullet>())
        if (d->isHit && d->transform()->parent())
            if (auto* b = d->transform()->parent()->gameObject()->GetComponentInParent<BlockBase>()) {
                dart = d;
                block = b;
                break;
            }
    ASSERT_NE(dart, nullptr) << "no dart stuck in a block";
    const Vec3 dartAt = dart->transform()->position(), blockAt = block->transform()->position();
    block->transform()->setPosition(blockAt + Vec3{5, 0, 0});
    // One tick lets the physics act on the moved block. Its real shift is then measured, and the
    // dart is compared with that and not with an exact 5.
    Seconds(1.0f / 60.0f);
    const Vec3 moved = block->transform()->position() - blockAt;
    EXPECT_NEAR(moved.x, 5, 0.5f);
    const Vec3 dartMoved = dart->transform()->position() - dartAt;
    EXPECT_NEAR(dartMoved.x, moved.x, 0.05f);
    EXPECT_NEAR(dartMoved.y, moved.y, 0.05f);
}

TEST_F(GunsOnMap, FireworkBoxLaunchesOverTheCityAndSetsItAlight) {
    const int before = Wrecked();
    Play(R"([{"t": 0.0, "skill": "FireWorkBox"}, {"t": 0.5, "tap": {"world": [-10, -19]}}])");
    Seconds(1);
    FireWorkBox* box = OnlyGun<FireWorkBox>();
    ASSERT_NE(box, nullptr);
    // Whether a box is a dud is a matter of chance, settled here by the seed; a change in the
    // order of random draws could turn this one into a dud.
    ASSERT_FALSE(box->isDud());
    Seconds(11);
    // The burning city may set the box off before its last launch; most rockets are out by then.
    EXPECT_GE(box->launched(), 30);
    EXPECT_GE(Explosions("FireWork"), 30);
    EXPECT_GT(Wrecked() - before, 5);
    EXPECT_EQ(SkillManagerCore::ReleaseCount(SkillID::FireWorkBox), 1);
}

TEST_F(GunsOnMap, LoudspeakerBreaksIntoEightThatWreckTheCity) {
    const int before = Wrecked();
    Play(R"([{"t": 0.0, "skill": "Loudspeaker"}, {"t": 0.5, "tap": {"world": [-10, -19]}}])");
    Seconds(1);
    ASSERT_EQ(Active(PrefabsSkillName::LoudSpeakerBomb), 1);
    // Now at 6 s. The speaker was tapped down at 0.5 and lasts 5 s, so it broke up at about 5.5.
    Seconds(5);
    EXPECT_EQ(Active(PrefabsSkillName::LoudSpeakerBomb), 0);
    // At 11.5 s the eight pieces, which last about 5 s from the break-up, have all burst with a
    // second to spare.
    Seconds(5.5);
    EXPECT_EQ(Explosions("MiniLoudSpeakerBomb"), LoudspeakerBomb::musicalNoteSll);
    EXPECT_EQ(Active(PrefabsSkillName::MiniLoudSpeakerBomb), 0);
    EXPECT_GT(Wrecked() - before, 5);
}

TEST_F(GunsOnMap, SwitchingOffMidDragReturnsTheGunAndHidesTheArrow) {
    // The finger is still down on the path when another skill is picked.
    Play(R"([{"t": 0.0, "skill": "rpg"},
             {"t": 0.5, "path": {"world": [[-16, -20], [8, -14]], "duration": 1.0}},
             {"t": 1.0, "skill": "GBU_57"}])");
    // The drag runs from 0.5 to 1.5 and the other skill is picked at 1.0, so the checks at 0.8 and
    // 1.2 fall on either side of the switch.
    Seconds(0.8);
    ASSERT_NE(OnlyGun<RpgGun>(), nullptr);
    Seconds(0.4);
    EXPECT_EQ(Active(PrefabsSkillName::RpgGun), 0);
    for (Transform* piece : GameObject::Find("DirectionArrow")->transform().children())
        EXPECT_FALSE(piece->gameObject()->activeSelf());
    // Picked again, the next drag places and releases a gun as usual.
    Seconds(2);
    // The times of this script count from now, so the wait of 1.5 s ends half a second after its
    // release.
    Play(GunScript("rpg"));
    Seconds(1.5);
    ASSERT_NE(OnlyGun<RpgGun>(), nullptr);
    EXPECT_TRUE(OnlyGun<RpgGun>()->activeShooting());
}

TEST_F(GunsOnMap, ResetTakesBackEveryGunAndPartyWeapon) {
    // The two drags end at 0.8 and 2.0, before the next skill is picked. A released gun stays on
    // the map when the skill changes, unlike one still being dragged.
    Play(std::string(R"([{"t": 0.0, "skill": "LightGun"}, {"t": 0.3, "path": )") + kAimPath +
         R"(}, {"t": 1.2, "skill": "ClickGun"}, {"t": 1.5, "path": {"world": [[-20, -20], [-8, -17]], "duration": 0.5}},
            {"t": 2.4, "skill": "FireWorkBox"}, {"t": 2.7, "tap": {"world": [20, -19]}},
            {"t": 3.0, "skill": "Loudspeaker"}, {"t": 3.3, "tap": {"world": [24, -19]}},
            {"t": 5.5, "press": "ResetMapButton"}])");
    // Just before the reset at 5.5. The speaker set down at 3.3 would last until about 8.3, so its
    // absence at 6.8 is the work of the reset and not of its own timer.
    Seconds(5.3);
    EXPECT_EQ(Active(PrefabsSkillName::LightGun), 1);
    EXPECT_EQ(Active(PrefabsSkillName::ClickGun), 1);
    EXPECT_EQ(Active(PrefabsSkillName::LoudSpeakerBomb), 1);
    Seconds(1.5);
    // Shots in flight must go back too, not just the weapons that fired them.
    for (PrefabsSkillName id : {PrefabsSkillName::LightGun, PrefabsSkillName::LightGunBullet, PrefabsSkillName::ClickGun,
                                PrefabsSkillName::FireWorkBox, PrefabsSkillName::FireWork,
                                PrefabsSkillName::LoudSpeakerBomb})
        EXPECT_EQ(Active(id), 0) << PoolIdName(id);
    EXPECT_EQ(Log::Count(LogLevel::Error), 0);
}

}  // namespace
