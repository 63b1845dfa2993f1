// The winter goblin: the ice gun's wind-up, cadence and burp; the bolt's freeze circle around
// where it struck; the turkey launcher's throw cycle, the turkey's side by the aim and its one
// blast; and the whole drop from the palette on the first map.
#include "skills/skills_toggle.hpp"
#include "titans/v2/krampusel/krampusel_templates.hpp"
#include "titans/v2/krampusel/krampuselv2.hpp"
#include "titans_fixture.hpp"
#include "titans_v2_fixture.hpp"
#include "world/interfaces/i_frozen.hpp"

using namespace eng;

namespace {

// Checks the winter goblin's two arms against the clock, then each projectile by itself, then the
// whole titan in the game. The stick's side picks the arm: left works the ice gun, right the
// turkey launcher. Holds are cut just before or just after a deadline, so the shot and sound
// counts show which waits ran out. Projectiles come from the pool and are started with SetStart,
// and the turkey's contacts are called by hand. The blast counter is static, so it is cleared
// before each use, in the fixture and again in the game test.
struct Frosty : Dummy, IFrozen {
    int frozen = 0;
    void IStartFrozen() override { ++frozen; }
    void IStopFrozen() override {}
};

struct KrampuselFixture : TitansV2Fixture {
    // The templates must be registered before a test makes the titan or spawns its projectiles by
    // name.
    void SetUp() override {
        TitansV2Fixture::SetUp();
        KrampuselTemplates::Register();
        Krampuselv2TurkeyBullet::ResetCount();
    }
    // Waits at most 600 frames for the landing and returns the titan either way; callers check
    // landed() themselves.
    Krampuselv2* Landed(Vec2 at) {
        MakeGround(-20);
        GameObject* go = Make(Krampuselv2::kTemplatePath, at);
        auto* t = go ? go->GetComponent<Krampuselv2>() : nullptr;
        if (!t) return nullptr;
        t->SetUI();
        t->SetUpInAppeart();
        for (int i = 0; !t->landed() && i < 600; ++i) Frames(1);
        return t;
    }
    // Looks the arm up by its child name; null when the child is missing or carries no such
    // component.
    template <class G>
    G* WeaponOf(Krampuselv2* t, const char* name) {
        Transform* g = TolveFunction::FindFirstChildWithName(t->transform(), name);
        return g ? g->gameObject()->GetComponent<G>() : nullptr;
    }
    // Has a body, but no gravity, so it floats where it is put until something pushes it.
    Frosty* MakeFrosty(Vec2 at) {
        GameObject* go = scene.CreateGameObject("frosty");
        go->setLayer(Layer(TagAndLayer::buildingLayerMask));
        go->transform().setPosition({at.x, at.y, 0});
        auto* rb = go->AddComponent<Rigidbody2D>();
        rb->setGravityScale(0);
        go->AddComponent<BoxCollider2D>()->setSize({1, 1});
        auto* f = go->AddComponent<Frosty>();
        f->maxHealth = 1000;
        f->setHealth(1000);
        return f;
    }
};

// Shots fall due at 0.5 s, 0.85 s, 1.2 s and 1.55 s of a hold, and each release starts a new turn.
TEST_F(KrampuselFixture, TheIceGunWindsUpHalfASecondFiresEveryThirdOfASecondAndBurpsOnlyAfterThreeShots) {
    Krampuselv2* t = Landed({0, 0});
    ASSERT_TRUE(t && t->landed());
    auto* gun = WeaponOf<Krampuselv2FrozenGun>(t, "gun");
    ASSERT_NE(gun, nullptr);
    EXPECT_EQ(Played(audioEnum::Krampuselv2Voice), 1) << "it cackles on taking the sticks";
    // Released within the wind-up: no bolt, the three fire sounds all the same, no burp.
    Titanv2Controls::HoldSticks({}, {-1, -0.2f});
    Seconds(0.3f);
    Titanv2Controls::HoldSticks({}, {});
    Seconds(1.5f);
    EXPECT_EQ(gun->shotsFired(), 0);
    EXPECT_EQ(Played(audioEnum::Krampuselv2GunFire), 3);
    EXPECT_EQ(Played(audioEnum::Krampuselv2BurpingSound), 0);
    // The count for the turn is what decides the burp, so it has to be back at zero before the
    // next hold.
    EXPECT_EQ(gun->shotsThisTurn(), 0);
    // Two shots (0.5 s and 0.85 s): still no burp.
    Titanv2Controls::HoldSticks({}, {-1, -0.2f});
    Seconds(0.95f);
    Titanv2Controls::HoldSticks({}, {});
    Seconds(1.5f);
    EXPECT_EQ(gun->shotsFired(), 2);
    EXPECT_EQ(Played(audioEnum::Krampuselv2BurpingSound), 0);
    // Three shots: one burp (asked for 0.75 s after the release).
    Titanv2Controls::HoldSticks({}, {-1, -0.2f});
    // Past the third shot at 1.2 s and short of the fourth at 1.55 s.
    Seconds(1.3f);
    Titanv2Controls::HoldSticks({}, {});
    Seconds(1);
    // The total runs on over the turns: 0 + 2 + 3.
    EXPECT_EQ(gun->shotsFired(), 5);
    EXPECT_EQ(Played(audioEnum::Krampuselv2BurpingSound), 1);
}

// The boxes are 1 unit wide, so the near one begins 3.5 units from the struck one's centre and the
// far one 8.5; the freeze circle has to end between them.
TEST_F(KrampuselFixture, ABoltFreezesAndUnjointsAroundWhereItStruckAndGoesBackToItsPool) {
    Frosty* struck = MakeFrosty({0, 0});
    Frosty* near = MakeFrosty({4, 0});
    Frosty* far = MakeFrosty({9, 0});
    auto* bolt = Spawn<Krampuselv2FrozenBullet>(PrefabsSkillName::Krampuselv2FrozenBullet, {-3, 0});
    ASSERT_NE(bolt, nullptr);
    bolt->SetStart({-3, 0}, {1, 0}, 1);
    // Half a second at most; the loop stops as soon as the bolt switches itself off.
    for (int i = 0; i < 30 && bolt->gameObject()->activeSelf(); ++i) Frames(1);
    EXPECT_FALSE(bolt->gameObject()->activeSelf()) << "back in its pool";
    EXPECT_EQ(struck->frozen, 1);
    EXPECT_EQ(near->frozen, 1) << "the circle is drawn where the bolt struck, read before it went back";
    EXPECT_EQ(far->frozen, 0);
    ASSERT_FALSE(struck->pushes.empty());
    EXPECT_NEAR(struck->pushes.back().x, 10, 1.5f);
    // Taken again, it flies clean.
    auto* again = Spawn<Krampuselv2FrozenBullet>(PrefabsSkillName::Krampuselv2FrozenBullet, {-3, 20});
    // It has to be the same copy, or a hit flag left over from the first flight would go unseen.
    ASSERT_EQ(again, bolt);
    again->SetStart({-3, 20}, {1, 0}, 1);
    EXPECT_FALSE(again->isHit);
}

// Throws fall due at 0.75 s, 3.55 s and 6.35 s of a hold; the checks at 0.9 s and 3.7 s sit just
// after the first two.
TEST_F(KrampuselFixture, TheTurkeyShowsThenFliesAfterThreeQuartersOfASecondAndNotIfReleasedBefore) {
    Krampuselv2* t = Landed({0, 0});
    ASSERT_TRUE(t && t->landed());
    auto* launcher = WeaponOf<Krampuselv2TurkeyGun>(t, "turkey");
    ASSERT_NE(launcher, nullptr);
    EXPECT_TRUE(launcher->turkeyShown());
    Titanv2Controls::HoldSticks({}, {1, -0.2f});
    Seconds(0.5f);
    Titanv2Controls::HoldSticks({}, {});
    // Runs to 1.5 s from the start of the hold, twice the wait, so a throw that was not cancelled
    // would show.
    Seconds(1);
    EXPECT_EQ(launcher->thrown(), 0);
    EXPECT_TRUE(launcher->turkeyShown());
    Titanv2Controls::HoldSticks({}, {1, -0.2f});
    Seconds(0.9f);
    EXPECT_EQ(launcher->thrown(), 1);
    EXPECT_FALSE(launcher->turkeyShown()) << "the arm is empty while its turkey flies";
    EXPECT_EQ(Played(audioEnum::Krampuselv2TurkeyFire), 1);
    Seconds(2.8f);
    EXPECT_EQ(launcher->thrown(), 2) << "one every 2.8 s";
    Titanv2Controls::HoldSticks({}, {});
    Seconds(1.0f / 60);
    EXPECT_TRUE(launcher->turkeyShown());
}

TEST_F(KrampuselFixture, ATurkeyFliesUpOnTheSideItIsAimedAndBlowsUpOnceIgnoringTitans) {
    for (float side : {1.0f, -1.0f}) {
        auto* turkey = Spawn<Krampuselv2TurkeyBullet>(PrefabsSkillName::Krampuselv2TurkeyBullet, {0, 30});
        ASSERT_NE(turkey, nullptr);
        turkey->SetStart({0, 30}, {side * 0.8f, -0.6f}, 1);
        // Read before any frame runs, so this is the launch velocity itself. The aim points down,
        // yet the turkey must go up.
        const Vec2 v = turkey->rb2->velocity();
        // Multiplying by the side folds both directions into one range: -60 aimed left counts as
        // 60.
        EXPECT_GE(v.x * side, 50) << side;
        EXPECT_LE(v.x * side, 70) << side;
        EXPECT_GE(v.y, 80);
        turkey->DisableBullet();
    }
    // Several colliders in one step: one blast.
    Dummy* a = MakeDummy({0, 0});
    Dummy* b = MakeDummy({1, 0});
    GameObject* titanPart = scene.CreateGameObject("titanPart");
    titanPart->setTag(std::string(TagAndLayer::titanTag));
    auto* partCol = titanPart->AddComponent<BoxCollider2D>();
    auto* turkey = Spawn<Krampuselv2TurkeyBullet>(PrefabsSkillName::Krampuselv2TurkeyBullet, {0, 0});
    ASSERT_NE(turkey, nullptr);
    turkey->SetStart({0, 0}, {1, 0}, 1);
    // Contacts are called by hand with no frame between them, as when several colliders are
    // touched in one physics step.
    turkey->OnTriggerEnter2D(partCol);
    EXPECT_EQ(Krampuselv2TurkeyBullet::explosions(), 0) << "titans are passed through";
    EXPECT_TRUE(turkey->gameObject()->activeSelf());
    turkey->OnTriggerEnter2D(a->GetComponent<Collider2D>());
    turkey->OnTriggerEnter2D(b->GetComponent<Collider2D>());
    EXPECT_EQ(Krampuselv2TurkeyBullet::explosions(), 1);
    EXPECT_FALSE(turkey->gameObject()->activeSelf());
    // One entry each: both dummies are inside the single blast, and the second contact adds
    // nothing.
    EXPECT_EQ(a->damages.size(), 1u);
    EXPECT_EQ(b->damages.size(), 1u);
}

struct KrampuselScene : TitansFixture {};

TEST_F(KrampuselScene, PickedAndTappedItLandsFreezesAndBlowsUpTheCityAndBurpsAsItGoes) {
    // This scene does not go through KrampuselFixture::SetUp, so the static count is cleared here.
    Krampuselv2TurkeyBullet::ResetCount();
    const int before = Wrecked();
    SkillsToggle::instance()->ActiveSkill(SkillID::Krampuselv2);
    Seconds(0.1f);
    const Vec2 at = TitansFixture::ToScreen({115, -5});
    Input::QueuePointer(0, PointerAction::Down, at);
    Seconds(1.0f / 60);
    Input::QueuePointer(0, PointerAction::Up, at);
    Seconds(1.0f / 60);
    auto found = scene->FindObjectsOfType<Krampuselv2>();
    ASSERT_EQ(found.size(), 1u);
    Krampuselv2* t = found[0];
    Seconds(5);
    EXPECT_TRUE(t->landed());
    EXPECT_TRUE(Panel()->isPanelShown());
    Titanv2Controls::HoldSticks({}, {-1, -0.25f});
    Seconds(3);
    // A nearly level aim after the lower one, so the bolts reach a second height.
    Titanv2Controls::HoldSticks({}, {-1, -0.05f});
    Seconds(2);
    // Counted before the turkeys start, so these wrecks are the ice gun's alone.
    const int afterIce = Wrecked();
    EXPECT_GT(afterIce, before + 3);
    // The other arm lobs turkeys up and to the right, onto the towers there.
    Titanv2Controls::HoldSticks({}, {1, -0.3f});
    Seconds(6);
    Titanv2Controls::ReleaseSticks();
    // Six seconds leave time for throws at about 0.75 s and 3.55 s; one blast is enough.
    EXPECT_GE(Krampuselv2TurkeyBullet::explosions(), 1);
    t->GoAway();
    Seconds(1.0f / 60);
    EXPECT_TRUE(scene->FindObjectsOfType<Krampuselv2>().empty());
    EXPECT_FALSE(Panel()->isPanelShown());
    EXPECT_TRUE(InGamePanelShown());
}

}  // namespace
