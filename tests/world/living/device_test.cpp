/*
 * Spawns devices into the fixture's scene, taps them and reads back what changed: child objects,
 * tweens, particle systems, click counts or tap times. Time moves only when a test calls Frame or
 * Seconds, so each device is given start-up time before its state is read. Most taps go straight
 * to the tap component at the device's position, while the palette test queues pointer events
 * instead. Several tests send broken or used devices back through the shared pools, then spawn the
 * same kinds again to check that nothing of the old state is left.
 */
#include <functional>
#include <regex>

#include "engine/render/sprite_renderer.hpp"
#include "engine/tween/tweens.hpp"
#include "living_fixture.hpp"
#include "skills/tags_skill.hpp"
#include "world/devices/activation_switch_node.hpp"
#include "world/devices/engine_nodes.hpp"
#include "world/devices/light_nodes.hpp"
#include "world/devices/screen_nodes.hpp"
#include "world/explosive/industrial_gas_cylinders_node.hpp"

namespace {
// The tap component belongs to a game object in the scene, so the fixture only keeps a raw pointer
// to it and frees nothing.
struct DeviceTest : LivingFixture {
    ClickOnToggleBuildingBlock* tap = nullptr;
    void SetUp() override {
        LivingFixture::SetUp();
        tap = scene.CreateGameObject("tap")->AddComponent<ClickOnToggleBuildingBlock>();
    }
    // False means either that the child is hidden or that no child has that name. It reads the
    // child's own active flag, so a hidden parent further up does not count.
    static bool Shown(BlockBase* b, const char* child) {
        eng::Transform* t = TolveFunction::FindFirstChildWithName(b->transform(), child);
        return t && t->gameObject()->activeSelf();
    }
    // Taps the world point at the block's own position, with no pointer input or camera involved.
    // The result is the tap component's answer.
    bool TapAt(BlockBase* b) {
        const eng::Vec3 p = b->transform()->position();
        return tap->ClickOnBuilding({p.x, p.y});
    }
};
}  // namespace

// One device of each family switches when tapped: screens, lamps, dashboards, the reactor,
// engines, the rocket and the gas cylinders.
TEST_F(DeviceTest, EachFamilyTogglesOnATap) {
    struct Case {
        NodeID kind;
        // Reads one visible sign of the device as a bool. The test only compares it before and
        // after the tap, so it does not matter whether true stands for on or off.
        std::function<bool(BlockBase*)> state;
    };
    const Case cases[] = {
        {NodeID::TechnocomCompute, [](BlockBase* b) { return Shown(b, "textOnScreenParent"); }},
        {NodeID::TelevisionWall, [](BlockBase* b) { return Shown(b, "textOnScreenParent"); }},
        {NodeID::AirConditioner, [](BlockBase* b) { return Shown(b, "temperatureText"); }},
        {NodeID::ComputerTree, [](BlockBase* b) { return Shown(b, "buttonParent"); }},
        {NodeID::ElectrictTower, [](BlockBase* b) { return Shown(b, "lightParent"); }},
        {NodeID::ElectricChargeRemover, [](BlockBase* b) { return Shown(b, "lightT"); }},
        {NodeID::LEDLight, [](BlockBase* b) { return Shown(b, "light"); }},
        {NodeID::Light, [](BlockBase* b) { return Shown(b, "light"); }},
        {NodeID::WallDashboard, [](BlockBase* b) { return Shown(b, "redLight"); }},
        {NodeID::FusionReactor, [](BlockBase* b) { return Shown(b, "LaserEffect"); }},
        {NodeID::RocketEngine, [](BlockBase* b) { return static_cast<RocketEngineNode*>(b)->isFlameOn; }},
        {NodeID::VilaEngine,
         [](BlockBase* b) { return eng::Tweens::IsTweening(TolveFunction::FindFirstChildWithName(b->transform(), "vibrateAxis")); }},
        {NodeID::ElevatorMotor,
         [](BlockBase* b) { return eng::Tweens::IsTweening(TolveFunction::FindFirstChildWithName(b->transform(), "vibrateAxis")); }},
        {NodeID::MiniEngine,
         [](BlockBase* b) {
             return TolveFunction::FindFirstChildWithName(b->transform(), "engineEffect")->gameObject()->GetComponent<eng::ParticleSystem>()->isPlaying();
         }},
        {NodeID::IndustrialGasCylinders,
         [](BlockBase* b) {
             return TolveFunction::FindFirstChildWithName(b->transform(), "fireEffect")->gameObject()->GetComponent<eng::ParticleSystem>()->isPlaying();
         }},
    };
    // Earlier devices stay in the scene while later ones are tested. Steps of 8 put the fifteen of
    // them from x = -60 to x = 52, so each tap point lies well apart from its neighbours.
    float x = -60;
    for (const Case& c : cases) {
        BlockBase* d = Spawn(c.kind, {x, 10});
        x += 8;
        ASSERT_NE(d, nullptr) << NodeIDName(c.kind);
        Seconds(1.0f);  // screens come on after their first wait
        const bool before = c.state(d);
        ASSERT_TRUE(TapAt(d)) << NodeIDName(c.kind);
        Frame();
        EXPECT_NE(c.state(d), before) << NodeIDName(c.kind);
    }
}

// While a palette category is open, or after a crack, taps do nothing.
TEST_F(DeviceTest, TapsAreRefusedWhenAPaletteIsOpenOrTheDeviceIsCracked) {
    auto* pc = static_cast<TechnocomComputeNode*>(Spawn(NodeID::TechnocomCompute, {0, 10}));
    Seconds(1.0f);
    ASSERT_TRUE(pc->screenShown());
    // This flag is static and outlives the test, so it is set back to true before the first check
    // that follows. False stands for an open category. Press and release are queued on separate
    // frames, as a real tap would arrive.
    TagsSkill::isCloseAllTag = false;
    eng::Input::QueuePointer(0, eng::PointerAction::Down, {640, 360});
    Frame();
    eng::Input::QueuePointer(0, eng::PointerAction::Up, {640, 360});
    Frame();
    TagsSkill::isCloseAllTag = true;
    EXPECT_EQ(pc->clicks(), 0);
    // Losing 40% of full health is enough to turn the device off while it still has health left.
    pc->IDamage(pc->maxHealth * 0.4f, {});
    EXPECT_TRUE(pc->isOff());
    EXPECT_FALSE(pc->screenShown());
    TapAt(pc);
    EXPECT_FALSE(pc->screenShown()) << "a cracked screen stays dark";
}

TEST_F(DeviceTest, TheAirConditionerShowsANewTemperatureEachTime) {
    auto* ac = static_cast<AirConditionerNode*>(Spawn(NodeID::AirConditioner, {0, 10}));
    Frame();
    // The match must cover the whole text, and the group leaves the minus sign out. "-42*C" gives
    // 42, so the bounds below accept readings from -5 down to -119.
    const std::regex form("-([0-9]+)\\*C");
    for (int i = 0; i < 6; ++i) {
        std::smatch m;
        // The match results point into this string, so it needs a name and must live as long as
        // they are read.
        const std::string t = ac->temperature();
        ASSERT_TRUE(std::regex_match(t, m, form)) << t;
        const int deg = std::stoi(m[1]);
        EXPECT_GE(deg, 5);
        EXPECT_LE(deg, 119);
        // Readings are set in type once and shared: the display shows this one, not the last.
        if (ac->temperatureText && ac->temperatureText->gameObject()->activeInHierarchy()) {
            const auto* sr = ac->temperatureText->gameObject()->GetComponent<eng::SpriteRenderer>();
            if (sr && sr->sprite()) {
                EXPECT_EQ(sr->sprite()->name(), t);
            }
        }
        // The tap also switches the display, so the picture check above runs only in rounds where
        // the display is active. The text is checked in all six.
        TapAt(ac);
    }
}

// Two or three switches in reach of each other pass one tap around once each: the devices
// near them get one call per switch, and nothing runs without end.
TEST_F(DeviceTest, SwitchesInReachOfEachOtherPassATapOnOnce) {
    for (int switches : {2, 3}) {
        // Clears the switches of the previous round. Left in place, the first two would also pass
        // on the tap in the round with three and spoil the counts.
        pools->DespawnBuildingBlockHolderChild();
        Frame();
        std::vector<DeviceNode*> sw;
        for (int i = 0; i < switches; ++i)
            sw.push_back(static_cast<DeviceNode*>(Spawn(NodeID::ActivationSwitch, {i * 2.0f, 10})));
        // The box lies about 3.2 from the switches at x = 0 and x = 2, and about 4.2 from the one
        // at x = 4, so each of them reaches it.
        auto* pc = static_cast<DeviceNode*>(Spawn(NodeID::BlackBox, {1.0f, 13}));
        Frame();
        ASSERT_TRUE(TapAt(sw[0]));
        EXPECT_EQ(pc->clicks(), switches) << switches;
        for (DeviceNode* s : sw) EXPECT_LE(s->clicks(), switches) << switches;
        // A second tap is a new tap: it goes round again.
        TapAt(sw[0]);
        // Clicks add up over both taps: with three switches the box goes from 3 to 6.
        EXPECT_EQ(pc->clicks(), 2 * switches) << switches;
    }
}

// A device back from the pool works again: screen on, taps answered, full size.
TEST_F(DeviceTest, AReusedDeviceStartsWorking) {
    auto* pc = static_cast<TechnocomComputeNode*>(Spawn(NodeID::TechnocomCompute, {0, 10}));
    auto* reactor = static_cast<FusionReactorNode*>(Spawn(NodeID::FusionReactor, {8, 10}));
    BlockBase* gas = Spawn(NodeID::IndustrialGasCylinders, {16, 10});
    Seconds(1.0f);
    pc->IDamage(pc->maxHealth, {});  // breaks into a wreck
    reactor->IDamage(reactor->maxHealth, {});
    gas->IDamage(gas->maxHealth, {});
    ASSERT_FALSE(Shown(gas, "fireEffect"));
    ASSERT_TRUE(pc->isOff());
    ASSERT_TRUE(pc->gameObject()->activeSelf()) << "a broken screen stays as a wreck";
    ASSERT_NEAR(reactor->transform()->localScale().x, DeviceNode::kWreckScale, 1e-4f);
    // The wrecks must go back to the pool before the same kinds are spawned again.
    pools->DespawnBuildingBlockHolderChild();
    Frame();
    auto* pc2 = static_cast<TechnocomComputeNode*>(Spawn(NodeID::TechnocomCompute, {0, 10}));
    auto* reactor2 = static_cast<FusionReactorNode*>(Spawn(NodeID::FusionReactor, {8, 10}));
    BlockBase* gas2 = Spawn(NodeID::IndustrialGasCylinders, {16, 10});
    // The same pointers must come back. With new objects, the checks below would pass without
    // showing that a used device is restored.
    ASSERT_EQ(gas2, gas);
    ASSERT_EQ(pc2, pc);
    ASSERT_EQ(reactor2, reactor);
    Seconds(1.0f);
    EXPECT_FALSE(pc->isOff());
    EXPECT_FALSE(pc->isTurnOffScreen);
    EXPECT_TRUE(pc->screenShown());
    TapAt(pc);
    EXPECT_FALSE(pc->screenShown()) << "the reused screen answers taps";
    EXPECT_NEAR(reactor->transform()->localScale().x, 1.0f, 1e-4f);
    EXPECT_TRUE(reactor->isActive);
    EXPECT_TRUE(Shown(reactor, "glow"));
    EXPECT_TRUE(Shown(gas, "fireEffect"));
    EXPECT_NEAR(gas->transform()->localScale().x, 1.0f, 1e-4f);
}

// A broken small engine answers at most once every 2 s.
TEST_F(DeviceTest, ABrokenMiniEngineAnswersEveryTwoSeconds) {
    auto* e = static_cast<MiniEngineNode*>(Spawn(NodeID::MiniEngine, {0, 10}));
    Frame();
    e->IDamage(e->maxHealth, {});
    ASSERT_TRUE(e->gameObject()->activeSelf());
    TapAt(e);
    // The first tap after the break is answered and stamps this time. The tap 1.0 s later must
    // leave it unchanged, and the one at 2.1 s is past the 2 s wait and must move it on.
    const float first = e->lastTimeClick;
    Seconds(1.0f);
    TapAt(e);
    EXPECT_EQ(e->lastTimeClick, first);
    Seconds(1.1f);
    TapAt(e);
    EXPECT_GT(e->lastTimeClick, first);
}
