// The transforming titan in the game on map 1: picked and tapped, the robot built by its rig,
// steered and firing, changed into the car and back through the panel's form button, and sent
// away from either form with the screen handed back and nothing left behind.
#include "skills/managers/metalon_titanv2_manager.hpp"
#include "titans/v2/metalon/metal_titan_v2_biological_launcher.hpp"
#include "titans/v2/metalon/metalon_titanv2.hpp"
#include "titans/v2/metalon/metalon_titanv2_car_form.hpp"
#include "titans/v2/metalon/metalon_titanv2_gun.hpp"
#include "titans/v2/metalon/metalon_titanv2_robo_assembly.hpp"
#include "titans/v2/metalon/metalon_titanv2_vehicle_assembly.hpp"
#include "titans_fixture.hpp"
#include "world/main_map.hpp"

using namespace eng;

namespace {

struct MetalonScene : TitansFixture {
    template <class C>
    C* Find() {
        for (C* c : scene->FindObjectsOfType<C>(true))
            if (!c->gameObject()->isDestroyPending()) return c;
        return nullptr;
    }
    int Rigs() {
        int n = 0;
        for (auto* r : scene->FindObjectsOfType<MetalonTitanv2RoboAssembly>(true)) n += !r->gameObject()->isDestroyPending();
        for (auto* r : scene->FindObjectsOfType<MetalonTitanv2VehicleAssembly>(true))
            n += !r->gameObject()->isDestroyPending();
        return n;
    }
    static bool Shown(const Handle<Button>& b) { return b && b->gameObject()->activeSelf(); }
    static bool Shown(const Handle<Joystick>& j) { return j && j->gameObject()->activeSelf(); }
    static void Press(const Handle<Button>& b) {
        ASSERT_TRUE(b);
        b->onClick.Invoke();
    }
    MetalonTitanv2* DropRobot(Vec2 world) {
        SkillsToggle::instance()->ActiveSkill(SkillID::MetalonTitanv2);
        Seconds(0.1f);
        const Vec2 at = ToScreen(world);
        Input::QueuePointer(0, PointerAction::Down, at);
        Seconds(1.0f / 60);
        Input::QueuePointer(0, PointerAction::Up, at);
        Seconds(1.0f / 60);
        return Find<MetalonTitanv2>();
    }
    bool Following(Transform* t) {
        CameraTouchEvent* cam = CameraTouchEvent::instance();
        return cam && cam->cameraFollowObject && cam->objectFollow.get() == t;
    }
};

TEST_F(MetalonScene, DropsByItsRigThenChangesToTheCarAndBackAndLeaves) {
    // A tap low on open ground: the rig stands at the tap's x and y = 7.85, the robot not yet.
    EXPECT_EQ(DropRobot({130, -15}), nullptr);
    MetalonTitanv2RoboAssembly* rig = Find<MetalonTitanv2RoboAssembly>();
    ASSERT_NE(rig, nullptr);
    EXPECT_NEAR(rig->transform()->position().x, 130, 0.5f);
    EXPECT_NEAR(rig->transform()->position().y, MetalonTitanv2Manager::kMinDropY, 1e-3f);
    EXPECT_FALSE(InGamePanelShown());
    EXPECT_FALSE(MetalonTitanv2Manager::instance()->gameObject()->activeSelf());
    EXPECT_EQ(TitanStats::dropped(), 0);

    Seconds(0.9f);
    MetalonTitanv2* robot = Find<MetalonTitanv2>();
    ASSERT_NE(robot, nullptr);
    EXPECT_EQ(Rigs(), 0);
    EXPECT_EQ(TitanStats::dropped(), 1);
    EXPECT_TRUE(Panel()->isPanelShown());  // at once, in mid-air
    EXPECT_TRUE(Following(robot->transform()));
    EXPECT_TRUE(Shown(Panel()->ChangerFormButton));
    EXPECT_FALSE(Shown(Panel()->SpecialSkillButton));
    EXPECT_TRUE(Shown(Panel()->attackJoystick));

    // Steered: it slides right, and the right arm's laser burns into whatever is below it.
    const float x0 = robot->transform()->position().x;
    Hold({1, 0}, {0.5f, -0.8f});
    Seconds(1.5f);
    EXPECT_GT(robot->transform()->position().x, x0 + 1);
    EXPECT_EQ(robot->gunState(), 2);
    auto* laser = dynamic_cast<MetalonTitanv2Gun*>(robot->gun2());
    ASSERT_NE(laser, nullptr);
    EXPECT_TRUE(laser->laserLine()->gameObject()->activeSelf());
    Hold({});
    Seconds(0.2f);
    EXPECT_EQ(robot->gunState(), 0);
    EXPECT_FALSE(laser->laserLine()->gameObject()->activeSelf());

    // Form button: every control hidden, the robot gone, the rigs play, then the car.
    const Vec2 at{robot->transform()->position().x, robot->transform()->position().y};
    Press(Panel()->ChangerFormButton);
    EXPECT_FALSE(Shown(Panel()->moveJoystick));
    EXPECT_FALSE(Shown(Panel()->ChangerFormButton));
    EXPECT_FALSE(Shown(Panel()->CloseControlTitanButton));
    EXPECT_TRUE(Panel()->isPanelShown());
    Seconds(1.0f / 60);
    EXPECT_EQ(Find<MetalonTitanv2>(), nullptr);
    EXPECT_EQ(Rigs(), 1);
    Seconds(2.1f);
    MetalonTitanv2CarForm* car = Find<MetalonTitanv2CarForm>();
    ASSERT_NE(car, nullptr);
    EXPECT_LT(Vec2::Distance(Vec2{car->transform()->position().x, car->transform()->position().y}, at), 15);
    EXPECT_EQ(Rigs(), 0);
    EXPECT_EQ(TitanStats::formChanges(), 1);
    EXPECT_TRUE(Shown(Panel()->SpecialSkillButton));
    EXPECT_FALSE(Shown(Panel()->attackJoystick));
    EXPECT_FALSE(InGamePanelShown());

    // The car lands, takes the camera, drives on its wheel and fires a rocket.
    Seconds(3.0f);
    EXPECT_TRUE(Following(car->transform()));
    const float cx = car->transform()->position().x;
    Hold({1, 0});
    Press(Panel()->SpecialSkillButton);
    Press(Panel()->SpecialSkillButton);  // within 2 s: one rocket
    Seconds(1.5f);
    Hold({});
    EXPECT_GT(car->transform()->position().x, cx + 2);
    EXPECT_EQ(car->launcher()->launches(), 1);
    EXPECT_EQ(TitanStats::shots(), 1);

    // And back: a robot at the car's place, never below 7.85.
    Press(Panel()->ChangerFormButton);
    Seconds(2.5f);
    MetalonTitanv2* back = Find<MetalonTitanv2>();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(Find<MetalonTitanv2CarForm>(), nullptr);
    EXPECT_GE(back->transform()->position().y, MetalonTitanv2CarForm::kMinRobotY - 1);
    EXPECT_EQ(TitanStats::formChanges(), 2);
    EXPECT_TRUE(Following(back->transform()));
    // The close button reaches only the current form.
    EXPECT_EQ(Panel()->BindingCount(ControlTitanUI::PanelButton::Close), 1);

    Press(Panel()->CloseControlTitanButton);
    Seconds(0.1f);
    EXPECT_EQ(Find<MetalonTitanv2>(), nullptr);
    EXPECT_EQ(Rigs(), 0);
    EXPECT_FALSE(Panel()->isPanelShown());
    EXPECT_TRUE(InGamePanelShown());
    EXPECT_TRUE(SkillsToggle::instance()->gameObject()->activeSelf());
    EXPECT_EQ(TitanStats::alive(), 0);
    EXPECT_EQ(TitanStats::left(), 1);
}

TEST_F(MetalonScene, CarLeavesByItsCloseButtonAndAResetMidChangeLeavesNothing) {
    DropRobot({130, 10});
    Seconds(0.9f);
    ASSERT_NE(Find<MetalonTitanv2>(), nullptr);
    Press(Panel()->ChangerFormButton);
    Seconds(2.2f);
    ASSERT_NE(Find<MetalonTitanv2CarForm>(), nullptr);
    Press(Panel()->CloseControlTitanButton);
    Seconds(0.1f);
    EXPECT_EQ(Find<MetalonTitanv2CarForm>(), nullptr);
    EXPECT_TRUE(InGamePanelShown());
    EXPECT_EQ(TitanStats::alive(), 0);

    // Again, and the map is reset while the rigs play: no form comes, the screen is back.
    DropRobot({130, 10});
    Seconds(0.9f);
    ASSERT_NE(Find<MetalonTitanv2>(), nullptr);
    Press(Panel()->ChangerFormButton);
    Seconds(0.5f);
    ASSERT_EQ(Rigs(), 1);
    MainMap::instance()->onClearMapAction.Invoke();
    Seconds(3);
    EXPECT_EQ(Rigs(), 0);
    EXPECT_EQ(Find<MetalonTitanv2CarForm>(), nullptr);
    EXPECT_EQ(Find<MetalonTitanv2>(), nullptr);
    EXPECT_FALSE(Panel()->isPanelShown());
    EXPECT_TRUE(InGamePanelShown());
    EXPECT_EQ(TitanStats::alive(), 0);
}

}  // namespace
