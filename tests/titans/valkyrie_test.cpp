// The winged valkyrie: the striker's rapid gun on its first arm only, its wings beating in
// flight, its appear sparks once, leaving at once with the screen handed back, and the whole
// drop from the palette on the first map.
#include "engine/core/time.hpp"
#include "skills/skills_toggle.hpp"
#include "titans/v2/nova/nova_striker_mkxv2.hpp"
#include "titans/v2/nova/nova_templates.hpp"
#include "titans/v2/valkyrie/valkyrie_templates.hpp"
#include "titans/v2/valkyrie/xf00_valkyriev2.hpp"
#include "titans_fixture.hpp"
#include "titans_v2_fixture.hpp"

using namespace eng;

namespace {

// The gun it carries is a NovaStrikerMkXv2Gun, so the striker's templates are registered along
// with its own.
struct ValkyrieFixture : TitansV2Fixture {
    void SetUp() override {
        TitansV2Fixture::SetUp();
        NovaTemplates::Register();
        ValkyrieTemplates::Register();
    }
    // Steps until the titan has landed, for 600 frames at most. Returns null if the template
    // yields no such component, but a titan that is still falling when the frames run out is
    // returned as it is, so callers assert both the pointer and landed().
    XF00Valkyriev2* Landed(Vec2 at) {
        MakeGround(-20);
        GameObject* go = Make(XF00Valkyriev2::kTemplatePath, at);
        auto* t = go ? go->GetComponent<XF00Valkyriev2>() : nullptr;
        if (!t) return nullptr;
        t->SetUI();
        t->SetUpInAppeart();
        for (int i = 0; !t->landed() && i < 600; ++i) Frames(1);
        return t;
    }
    // Null means either that no child is called "gun" or that the child has no rapid gun.
    NovaStrikerMkXv2Gun* GunOf(XF00Valkyriev2* t) {
        Transform* g = TolveFunction::FindFirstChildWithName(t->transform(), "gun");
        return g ? g->gameObject()->GetComponent<NovaStrikerMkXv2Gun>() : nullptr;
    }
};

TEST_F(ValkyrieFixture, ItsFirstArmFiresTheRapidGunAndItsSecondArmFiresNothing) {
    XF00Valkyriev2* t = Landed({0, 0});
    ASSERT_TRUE(t && t->landed());
    EXPECT_EQ(t->appearsPlayed(), 1) << "the appear sparks play once, when it takes the sticks";
    NovaStrikerMkXv2Gun* gun = GunOf(t);
    ASSERT_NE(gun, nullptr);
    // Right is the second arm, left the first. The 1.5 s hold is far longer than the 0.32 s
    // wind-up, so zero shots can't be a gun that was still winding up.
    Titanv2Controls::HoldSticks({}, {1, -0.2f});
    Seconds(1.5f);
    Titanv2Controls::HoldSticks({}, {});
    Seconds(0.2f);
    EXPECT_EQ(gun->shotsFired(), 0);
    EXPECT_EQ(TitanStats::shots(), 0);
    Titanv2Controls::HoldSticks({}, {-1, -0.2f});
    Seconds(1);
    Titanv2Controls::HoldSticks({}, {});
    // The 1 s hold leaves 0.68 s after the wind-up, room for about nine bolts; seven allows for
    // frame rounding.
    EXPECT_GE(gun->shotsFired(), 7) << "wound up 0.32 s, then a bolt every 0.07 s";
    // The two counts agree only if nothing but this gun added to the shared tally.
    EXPECT_EQ(TitanStats::shots(), gun->shotsFired());
    EXPECT_EQ(t->appearsPlayed(), 1);
}

TEST_F(ValkyrieFixture, FlyingBeatsTheWingsAndLandingStopsThem) {
    XF00Valkyriev2* t = Landed({0, 0});
    ASSERT_TRUE(t && t->landed());
    ASSERT_EQ(t->wingCycle().wings().size(), 2u);
    const float y0 = t->transform()->position().y;
    Titanv2Controls::HoldSticks({0, 1}, {});
    Seconds(2);
    EXPECT_TRUE(t->flyStatus());
    EXPECT_GE(t->wingCycle().beats(), 2);
    EXPECT_GT(t->transform()->position().y, y0 + 10) << "it climbs";
    Titanv2Controls::HoldSticks({}, {});
    Seconds(0.3f);
    // Taken 0.3 s after the stick is let go, not at touchdown: the wings must already be at rest
    // scale, and the count must stay put for the rest of the descent.
    const int beats = t->wingCycle().beats();
    for (auto& w : t->wingCycle().wings()) {
        ASSERT_TRUE(w.get());
        EXPECT_NEAR(w->localScale().y, 1, 0.01f) << "the wings are back at rest";
    }
    Seconds(1.5f);
    EXPECT_FALSE(t->flyStatus());
    EXPECT_EQ(t->wingCycle().beats(), beats);
}

struct ValkyrieScene : TitansFixture {};

TEST_F(ValkyrieScene, PickedAndTappedItFallsLandsFliesShootsTheCityAndLeavesAtOnce) {
    const int before = Wrecked();
    SkillsToggle::instance()->ActiveSkill(SkillID::XF00Valkyriev2);
    Seconds(0.1f);
    const Vec2 at = TitansFixture::ToScreen({115, -5});
    // Press and release are given a frame each, so the tap spans two frames.
    Input::QueuePointer(0, PointerAction::Down, at);
    Seconds(1.0f / 60);
    Input::QueuePointer(0, PointerAction::Up, at);
    Seconds(1.0f / 60);
    auto found = scene->FindObjectsOfType<XF00Valkyriev2>();
    ASSERT_EQ(found.size(), 1u);
    XF00Valkyriev2* t = found[0];
    Seconds(5);
    EXPECT_TRUE(t->landed());
    EXPECT_TRUE(Panel()->isPanelShown());
    Titanv2Controls::HoldSticks({0, 1}, {});
    Seconds(1.0f);
    EXPECT_GE(t->wingCycle().beats(), 1);
    Titanv2Controls::HoldSticks({}, {-1, -0.25f});
    Seconds(4);
    Titanv2Controls::HoldSticks({}, {-1, 0.05f});
    Seconds(3);
    Titanv2Controls::ReleaseSticks();
    EXPECT_GT(Wrecked(), before + 3);
    // Seven seconds of held fire would give about 95 bolts after one wind-up, so 40 leaves wide
    // slack.
    EXPECT_GT(TitanStats::shots(), 40);
    t->GoAway();
    Seconds(1.0f / 60);
    EXPECT_TRUE(scene->FindObjectsOfType<XF00Valkyriev2>().empty()) << "gone at once, no fade";
    EXPECT_FALSE(Panel()->isPanelShown());
    EXPECT_TRUE(InGamePanelShown());
    EXPECT_FALSE(CameraTouchEvent::instance()->cameraFollowObject);
}

}  // namespace
