// The winged sentinel: the spinning gun's wind-up, spin and cadence, its tracers, the saw's
// bite (its gates, its titan skip, its silence in the log), the wing shine after landing, and
// the whole drop from the palette on the first map.
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "engine/physics/box_collider2d.hpp"
#include "engine/tween/tweens.hpp"
#include "frame/pool_mgr.hpp"
#include "frame/tag_and_layer.hpp"
#include "skills/skills_toggle.hpp"
#include "titans/v2/caelion/caelion_templates.hpp"
#include "titans/v2/caelion/caelion_titanv2.hpp"
#include "titans_fixture.hpp"
#include "titans_v2_fixture.hpp"
#include "world/obj_base.hpp"

using namespace eng;

namespace {

// Folds the angle into -180 to 180, so a gun just short of a full turn reads as close to zero: 350
// becomes -10. Without this the EXPECT_NEAR checks against 0 would fail at 350.
float ZAngle(const Transform* t) {
    float z = t->localEulerAngles().z;
    while (z > 180) z -= 360;
    while (z < -180) z += 360;
    return z;
}

// A target that keeps a record of what weapons do to it. Damage is passed on to ObjBase, so health
// really falls, while pushes and spins are stored and not applied, which leaves the target where
// the test put it.
struct CaelionTarget : ObjBase {
    int hits = 0;
    std::vector<Vec2> pushes;
    std::vector<float> spins;
    void IDamage(float d, Vec2 p) override {
        ++hits;
        ObjBase::IDamage(d, p);
    }
    void ISetVelocity(Vec2 v) override { pushes.push_back(v); }
    void ISetAngularForce(float w) override { spins.push_back(w); }
};

struct CaelionFixture : TitansV2Fixture {
    void SetUp() override {
        TitansV2Fixture::SetUp();
        CaelionTemplates::Register();
    }
    // Gives null when the template yields no object or no CaelionTitanv2, so callers check the
    // pointer before use. The titan is set up here but still in the air.
    CaelionTitanv2* MakeCaelion(Vec2 at) {
        GameObject* go = Make(CaelionTitanv2::kTemplatePath, at);
        auto* t = go ? go->GetComponent<CaelionTitanv2>() : nullptr;
        if (t) {
            t->SetUI();
            t->SetUpInAppeart();
        }
        return t;
    }
    CaelionTitanv2* Landed(Vec2 at) {
        MakeGround(-20);
        CaelionTitanv2* t = MakeCaelion(at);
        // Waits at most 600 frames, so a titan that does not land cannot hang the run. It is
        // returned in that case too, which is why callers assert both the pointer and landed().
        for (int i = 0; t && !t->landed() && i < 600; ++i) Frames(1);
        return t;
    }
    // Searches the titan's children by name and gives null both when the name is missing and when
    // the object lacks the component W.
    template <class W>
    W* WeaponOf(CaelionTitanv2* t, const char* name) {
        Transform* g = TolveFunction::FindFirstChildWithName(t->transform(), name);
        return g ? g->gameObject()->GetComponent<W>() : nullptr;
    }
    CaelionTarget* MakeTarget(Vec2 at, Vec2 size, std::string_view tag = {}) {
        GameObject* go = scene.CreateGameObject("target");
        go->setLayer(Layer(TagAndLayer::buildingLayerMask));
        if (!tag.empty()) go->setTag(std::string(tag));
        go->transform().setPosition({at.x, at.y, 0});
        go->AddComponent<BoxCollider2D>()->setSize(size);
        auto* t = go->AddComponent<CaelionTarget>();
        // The maximum is raised along with the health. A million points outlast all the hits of a
        // test, so the target is not destroyed half-way through the counting.
        t->maxHealth = 1e6f;
        t->setHealth(1e6f);
        return t;
    }
    // Builds the contact by hand so that a test can call the saw's handler directly, with an exact
    // contact point and at an exact moment, without waiting for physics to bring the bodies
    // together.
    static Collision2D Touching(CaelionTarget* target, Vec2 point, bool withPoint = true) {
        Collision2D c;
        c.gameObject = target->gameObject();
        c.transform = target->transform();
        c.collider = target->GetComponent<Collider2D>();
        c.contactCount = withPoint ? 1 : 0;
        c.contacts[0].point = point;
        return c;
    }
};

// ---- the spinning gun and its tracers ----

TEST_F(CaelionFixture, TheGunSpinsOnceWindsUpThenFiresEveryQuarterSecondAndSkipsTheSpinWithinThreeSeconds) {
    CaelionTitanv2* t = Landed({0, 0});
    ASSERT_TRUE(t && t->landed());
    auto* gun = WeaponOf<CaelionTitanv2Gun>(t, "gun");
    ASSERT_NE(gun, nullptr);
    EXPECT_FLOAT_EQ(gun->startDelay(), 0.6f);
    EXPECT_FLOAT_EQ(gun->fireDelay(), 0.25f);
    // Arm 1 is the stick's left: the spin runs during the wind-up and is done before the first shot.
    Titanv2Controls::HoldSticks({}, {-1, -0.2f});
    // Half of the 0.6 s wind-up. The next two waits bring the hold to 0.55 s, just before the
    // first shot, and 0.65 s, just after it.
    Seconds(0.3f);
    EXPECT_EQ(gun->spins(), 1);
    EXPECT_GT(std::abs(ZAngle(gun->transform())), 20) << "mid-spin";
    EXPECT_EQ(gun->shotsFired(), 0);
    Seconds(0.25f);
    EXPECT_EQ(gun->shotsFired(), 0);
    EXPECT_NEAR(ZAngle(gun->transform()), 0, 12) << "a full turn, ending just before the first shot";
    Seconds(0.1f);
    EXPECT_EQ(gun->shotsFired(), 1);
    // The hold now lasts 1.65 s, so shots are due at 0.6, 0.85, 1.1, 1.35 and 1.6 s: five.
    Seconds(1.0f);
    EXPECT_EQ(gun->shotsFired(), 5) << "one every 0.25 s";
    EXPECT_EQ(Played(audioEnum::CaelionTitanv2GunFire), 5);
    // Pressed again within 3 s: no spin, the same wind-up.
    Titanv2Controls::HoldSticks({}, {});
    Seconds(0.5f);
    Titanv2Controls::HoldSticks({}, {-1, -0.2f});
    Seconds(0.3f);
    EXPECT_EQ(gun->spins(), 1);
    // The same 0.3 s into the press at which the first press had the gun turned by more than 20
    // degrees. A barrel at rest here confirms what the spin count says.
    EXPECT_NEAR(ZAngle(gun->transform()), 0, 0.5f);
    Seconds(0.35f);
    // 0.65 s into the second press, with one shot more than before. Letting go therefore restarts
    // the wind-up; a gun that went straight back to firing would have shot more often.
    EXPECT_EQ(gun->shotsFired(), 6);
    // After 3 s it spins again.
    Titanv2Controls::HoldSticks({}, {});
    // Longer than 3 s by itself, so the spin is due again whether the pause is counted from the
    // last spin or from the last press.
    Seconds(3.2f);
    Titanv2Controls::HoldSticks({}, {-1, -0.2f});
    Seconds(0.2f);
    EXPECT_EQ(gun->spins(), 2);
}

TEST_F(CaelionFixture, ATracerHitsTheFirstThingOnlyPushesItAlongItsNoseAndStartsCleanFromItsPool) {
    CaelionTitanv2* t = MakeCaelion({0, 20});
    ASSERT_NE(t, nullptr);
    // Both boxes lie on the line of fire: the near one spans x from -15 to -13, the far one from
    // -20 to -18. A tracer that did not stop at the first would go on into the second.
    CaelionTarget* near = MakeTarget({-14, 20}, {2, 20});
    CaelionTarget* far = MakeTarget({-19, 20}, {2, 20});
    GameObject* go = pools->SpawnObject(PrefabsSkillName::CaelionTitanv2Bullet, {}, Quat(0, 0, 0, 0), false);
    auto* b = go ? go->GetComponent<CaelionTitanv2Bullet>() : nullptr;
    ASSERT_NE(b, nullptr);
    const int hitSounds = Played(audioEnum::CaelionTitanv2BulletHit);
    // Fired from inside the titan: its own parts are no hit.
    b->SetStart({0, 20}, {-1, 0}, 3);
    Frames(1);
    EXPECT_FALSE(b->isHit);
    Seconds(0.3f);
    EXPECT_EQ(near->hits, 1);
    EXPECT_EQ(far->hits, 0) << "a tracer ends at the first thing it enters";
    ASSERT_EQ(near->pushes.size(), 1u);
    EXPECT_NEAR(near->pushes[0].x, -1500, 120);
    EXPECT_EQ(Played(audioEnum::CaelionTitanv2BulletHit), hitSounds + 1);
    EXPECT_FALSE(b->collider()->enabled()) << "harmless while its trail runs out";
    Seconds(1.2f);
    EXPECT_FALSE(go->activeSelf());
    GameObject* again = pools->SpawnObject(PrefabsSkillName::CaelionTitanv2Bullet, {}, Quat(0, 0, 0, 0), false);
    // Getting the very same object back is what gives the following checks their meaning: they
    // look at a tracer that has already hit something and had its collider switched off.
    ASSERT_EQ(again, go);
    // Fired with a factor of 2 after 3 the first time. The speed of 900 checked below must not
    // depend on it.
    b->SetStart({100, 20}, {1, 0}, 2);
    EXPECT_TRUE(b->collider()->enabled());
    EXPECT_FALSE(b->isHit);
    EXPECT_FLOAT_EQ(b->remainLifeTime, 1);
    EXPECT_FLOAT_EQ(b->dame, 90);
    EXPECT_NEAR(b->rb2->velocity().magnitude(), 900, 1) << "the speed factor is always 1";
}

// ---- the saw ----

TEST_F(CaelionFixture, TheSawBitesOnContactWithinItsGatesSkipsTitansAndLogsNothingPerBite) {
    CaelionTitanv2* t = MakeCaelion({0, 20});
    ASSERT_NE(t, nullptr);
    auto* saw = WeaponOf<CaelionTitanv2Saw>(t, "saw");
    ASSERT_NE(saw, nullptr);
    Transform* running = TolveFunction::FindFirstChildWithName(saw->transform(), "sawBladeInActive");
    Transform* resting = TolveFunction::FindFirstChildWithName(saw->transform(), "sawBladeInStop");
    ASSERT_TRUE(running && resting);
    EXPECT_FALSE(running->gameObject()->activeSelf());
    saw->StartAttack();
    EXPECT_TRUE(running->gameObject()->activeSelf());
    EXPECT_FALSE(resting->gameObject()->activeSelf());
    Seconds(0.5f);
    EXPECT_GT(running->localPosition().y, 0.05f) << "the running blade's teeth travel";

    // Read after the half second of running, since the titan may have moved by then. Targets and
    // contact points are all placed relative to it.
    const Vec3 s = saw->transform()->position();
    CaelionTarget* a = MakeTarget({s.x + 3, s.y}, {1, 1});
    CaelionTarget* b = MakeTarget({s.x - 3, s.y}, {1, 1});
    CaelionTarget* titanPart = MakeTarget({s.x, s.y + 3}, {1, 1}, TagAndLayer::titanTag);
    const int logsBefore = static_cast<int>(Log::Entries().size());
    saw->OnCollisionEnter2D(Touching(a, {s.x + 2, s.y}));
    saw->OnCollisionEnter2D(Touching(b, {s.x - 2, s.y}));  // same step: gated
    EXPECT_EQ(a->hits, 1);
    EXPECT_EQ(b->hits, 0) << "two contacts within 0.05 s damage only the first";
    ASSERT_EQ(a->pushes.size(), 1u);
    // The target is on the saw's right, so the push has to be positive. The limits are widened by
    // 0.1 to allow for rounding.
    EXPECT_GE(a->pushes[0].x, 44.9f) << "flung away from the saw";
    EXPECT_LE(a->pushes[0].x, 50.1f);
    ASSERT_EQ(a->spins.size(), 1u);
    EXPECT_GE(std::abs(a->spins[0]), 25);
    EXPECT_LE(std::abs(a->spins[0]), 30);
    EXPECT_EQ(a->health(), 1e6f - 40);
    // A titan's part neither sparks nor bleeds.
    Seconds(0.6f);
    const int sparks = saw->sparks();
    saw->OnCollisionEnter2D(Touching(titanPart, {s.x, s.y + 2}));
    EXPECT_EQ(titanPart->hits, 0);
    EXPECT_EQ(saw->sparks(), sparks);
    // Resting, it still bites; sparks at most twice a second.
    saw->StopAttack();
    EXPECT_FALSE(running->gameObject()->activeSelf());
    EXPECT_TRUE(resting->gameObject()->activeSelf());
    for (int i = 0; i < 20; ++i) {
        saw->OnCollisionEnter2D(Touching(b, {s.x - 2, s.y}));
        Seconds(0.05f);
    }
    // Twenty bites are tried 0.05 s apart, exactly the length of the gate, so rounding of the
    // frame times may drop some. Hence 15 and not 20.
    EXPECT_GE(b->hits, 15);
    EXPECT_LE(saw->sparks() - sparks, 3) << "one second of bites: two or three sparks, never one per bite";
    EXPECT_EQ(static_cast<int>(Log::Entries().size()), logsBefore) << "no log line per bite";
}

// ---- wings ----

TEST_F(CaelionFixture, FlyingBeatsTheWingsAndAfterLandingTheWingsShineEveryFiveToFifteenSeconds) {
    CaelionTitanv2* t = Landed({0, 0});
    ASSERT_TRUE(t && t->landed());
    Material* m = t->shineMaterial();
    ASSERT_NE(m, nullptr);
    for (auto& w : t->wingCycle().wings()) {
        auto* r = w->GetComponentInChildren<SpriteRenderer>();
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->material().get(), m) << "the wings draw with the shine material";
    }
    Seconds(4.8f);
    EXPECT_EQ(t->shines(), 0) << "never sooner than 5 s after landing";
    // Together with the 4.8 s before, this makes 15.8 s since landing, just past the latest moment
    // for the first shine.
    Seconds(11);
    EXPECT_GE(t->shines(), 1) << "within 15.65 s";
    Titanv2Controls::HoldSticks({0, 1}, {});
    Seconds(2);
    EXPECT_TRUE(t->flyStatus());
    EXPECT_GE(t->wingCycle().beats(), 2);
    Titanv2Controls::HoldSticks({}, {});
    // Gives a beat that was under way time to finish before the count is taken, so a later
    // increase would mean that a new beat had started.
    Seconds(0.3f);
    const int beats = t->wingCycle().beats();
    Seconds(1.5f);
    EXPECT_EQ(t->wingCycle().beats(), beats) << "the beat stops with the flight";
    EXPECT_EQ(ZAngle(t->wingCycle().wings()[0].get()), 0);
}

// ---- the whole drop from the palette ----

struct CaelionScene : TitansFixture {};

TEST_F(CaelionScene, PickedAndTappedItFallsLandsShootsAndSawsTheCityApartAndLeaves) {
    const int before = Wrecked();
    SkillsToggle::instance()->ActiveSkill(SkillID::CaelionTitanv2);
    Seconds(0.1f);
    const Vec2 at = TitansFixture::ToScreen({115, -5});
    Input::QueuePointer(0, PointerAction::Down, at);
    Seconds(1.0f / 60);
    Input::QueuePointer(0, PointerAction::Up, at);
    Seconds(1.0f / 60);
    auto all = scene->FindObjectsOfType<CaelionTitanv2>();
    ASSERT_EQ(all.size(), 1u);
    CaelionTitanv2* t = all[0];
    // The titan is destroyed at the end of the test, when the raw pointer t may no longer be used.
    // The handle can still be asked whether the object is there.
    Handle<GameObject> go(t->gameObject());
    Seconds(5);
    EXPECT_TRUE(t->landed());
    EXPECT_TRUE(Panel()->isPanelShown());
    Titanv2Controls::HoldSticks({}, {-1, -0.25f});
    Seconds(4);
    Titanv2Controls::HoldSticks({}, {-1, 0.05f});
    Seconds(2);
    // The saw on the other arm, walking into the city.
    Titanv2Controls::HoldSticks({-1, 0}, {1, -0.3f});
    Seconds(4);
    Titanv2Controls::ReleaseSticks();
    EXPECT_GT(Wrecked(), before + 3);
    // The gun is held for 4 + 2 s. After the 0.6 s wind-up, one shot each 0.25 s allows about 22,
    // so 15 leaves some room.
    EXPECT_GT(TitanStats::shots(), 15);
    t->GoAway();
    Seconds(0.5f);
    // Accepts both outcomes of GoAway: the object is already gone, or it is still there but marked
    // for destruction.
    EXPECT_FALSE(go.get() && !go->isDestroyPending());
    EXPECT_FALSE(Panel()->isPanelShown());
    EXPECT_TRUE(InGamePanelShown());
}

}  // namespace
