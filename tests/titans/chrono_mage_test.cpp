// The chrono mage: the energy gun's charge and fans, the shuriken's stop when it sticks (and
// its return with the host it is stuck in), and the whole drop from the palette.
#include <cmath>
#include <string>

#include "engine/physics/box_collider2d.hpp"
#include "engine/physics/constant_force2d.hpp"
#include "frame/pool_mgr.hpp"
#include "frame/tag_and_layer.hpp"
#include "skills/skills_toggle.hpp"
#include "titans/v2/chrono/chrono_magev2.hpp"
#include "titans/v2/chrono/chrono_templates.hpp"
#include "titans_fixture.hpp"
#include "titans_v2_fixture.hpp"
#include "world/obj_base.hpp"

using namespace eng;

namespace {

// Drives the chrono mage through its own calls and the shared stick state, first on a bare scene
// and then in the full game by palette and pointer. The gun test lets the titan land before it
// touches the sticks, then checks the fan count on both sides of each deadline. The shuriken test
// skips flight and contact by handing a target's collider straight to ImplantTarget. Its targets
// hang under a holder object, since a stuck shuriken becomes the holder's child and has to go home
// when the holder is switched off.
struct StarTarget : ObjBase {
    int hits = 0;
    void IDamage(float d, Vec2 p) override {
        ++hits;
        ObjBase::IDamage(d, p);
    }
    // Drops the push, so a hit shows only in the counter and the health.
    void IAddVelocityForce(Vec2) override {}
};

struct ChronoFixture : TitansV2Fixture {
    void SetUp() override {
        TitansV2Fixture::SetUp();
        ChronoTemplates::Register();
    }
    // Gives up after 600 frames, about 10 s, and still returns the titan, so callers must check
    // landed() as well as null.
    ChronoMagev2* Landed(Vec2 at) {
        MakeGround(-20);
        GameObject* go = Make(ChronoMagev2::kTemplatePath, at);
        auto* t = go ? go->GetComponent<ChronoMagev2>() : nullptr;
        if (!t) return nullptr;
        t->SetUI();
        t->SetUpInAppeart();
        for (int i = 0; !t->landed() && i < 600; ++i) Frames(1);
        return t;
    }
    // Takes a shuriken from the pool and throws it left from the given spot; null if the pool
    // gives none.
    ChronoMagev2Suriken* Star(Vec2 at) {
        GameObject* go = pools->SpawnObject(PrefabsSkillName::ChronoMageTitanv2Suriken, {}, Quat(0, 0, 0, 0), false);
        auto* s = go ? go->GetComponent<ChronoMagev2Suriken>() : nullptr;
        if (s) s->SetStart(at, {-1, 0}, 1);
        return s;
    }
    // The box is 2 units wide before scaling, so scale 2 puts the right face at x + 2 and scale 1
    // at x + 1.
    StarTarget* Target(Vec2 at, float scale) {
        GameObject* holder = scene.CreateGameObject("holder");
        GameObject* go = scene.CreateGameObject("target", &holder->transform());
        go->setLayer(Layer(TagAndLayer::buildingLayerMask));
        go->transform().setPosition({at.x, at.y, 0});
        go->transform().setLocalScale({scale, scale, 1});
        go->AddComponent<BoxCollider2D>()->setSize({2, 2});
        auto* t = go->AddComponent<StarTarget>();
        t->maxHealth = 1e6f;
        t->setHealth(1e6f);
        return t;
    }
    static Collider2D* Col(Component* c) { return c->gameObject()->GetComponent<Collider2D>(); }
};

TEST_F(ChronoFixture, TheEnergyGunChargesASecondThenFiresAFanEveryOnePointEightSeconds) {
    ChronoMagev2* t = Landed({0, 0});
    ASSERT_TRUE(t && t->landed());
    Transform* g = TolveFunction::FindFirstChildWithName(t->transform(), "gun");
    auto* gun = g ? g->gameObject()->GetComponent<ChronoMagev2Gun>() : nullptr;
    ASSERT_NE(gun, nullptr);
    // Let go within the charge: no fan, the bar empties at once.
    Titanv2Controls::HoldSticks({}, {-1, -0.2f});
    Seconds(0.6f);
    EXPECT_GT(gun->charge(), 0.3f);
    Titanv2Controls::HoldSticks({}, {});
    // The gun needs a frame to see that the sticks were let go.
    Seconds(1.0f / 60);
    EXPECT_EQ(gun->charge(), 0);
    // Only 0.4 s of the charge was left, so 1.5 s would bring out any fan still pending.
    Seconds(1.5f);
    EXPECT_EQ(gun->fans(), 0);
    Titanv2Controls::HoldSticks({}, {-1, -0.2f});
    // A fresh second is needed: had the earlier 0.6 s been kept, the fan would come after 0.4 s
    // and fail here.
    Seconds(0.95f);
    EXPECT_EQ(gun->fans(), 0);
    Seconds(0.15f);
    EXPECT_EQ(gun->fans(), 1);
    EXPECT_EQ(Played(audioEnum::ChronoMagev2GunFire), 1);
    // Now 2.9 s into the hold: fans are due at about 1 s and 2.8 s, the third not before 4.6 s.
    Seconds(1.8f);
    EXPECT_EQ(gun->fans(), 2) << "0.8 s empty, then 1 s charging";
    const int bolts = Live<ChronoMageTitanv2Bullet>();
    EXPECT_GE(bolts, ChronoMagev2Gun::kMinBolts);
    Titanv2Controls::ReleaseSticks();
}

TEST_F(ChronoFixture, AShurikenStopsDeadWhereItSticksAndFliesOnPastScaledThings) {
    // Scaled: damaged, and it flies on, free to hit again.
    StarTarget* big = Target({0, 0}, 2);
    ChronoMagev2Suriken* s = Star({3, 0});
    s->ImplantTarget(Col(big));
    EXPECT_EQ(big->hits, 1);
    EXPECT_FALSE(s->stuck());
    EXPECT_FALSE(s->isHit);
    EXPECT_GT(s->rb2->velocity().magnitude(), 10);
    // Unscaled: it sticks beside its target and neither drifts nor spins off.
    StarTarget* obj = Target({20, 0}, 1);
    ChronoMagev2Suriken* k = Star({21, 0});
    // Spun up by hand, so that the zero below proves the sticking stopped it.
    k->rb2->setAngularVelocity(720);
    k->ImplantTarget(Col(obj));
    EXPECT_TRUE(k->stuck());
    EXPECT_EQ(k->transform()->parent(), obj->transform()->parent());
    EXPECT_EQ(k->rb2->velocity().magnitude(), 0);
    EXPECT_EQ(k->rb2->angularVelocity(), 0);
    EXPECT_FALSE(k->GetComponent<ConstantForce2D>()->enabled());
    const Vec3 at = k->transform()->position();
    Seconds(1);
    EXPECT_NEAR((k->transform()->position() - at).magnitude(), 0, 1e-3f);
    // Its host switched off: back to its pool, and it starts clean when thrown again.
    obj->transform()->parent()->gameObject()->SetActive(false);
    // A switched-off parent alone would leave activeSelf true, so this shows the shuriken itself
    // was put away.
    EXPECT_FALSE(k->gameObject()->activeSelf());
    EXPECT_EQ(k->transform()->parent(), pools->skillObjHolder.get());
    const float torque = std::fabs(k->GetComponent<ConstantForce2D>()->torque);
    ChronoMagev2Suriken* again = nullptr;
    // The pool may hand out another copy first, so throw until the same one comes back; the checks
    // below mean nothing on a different copy.
    for (int i = 0; i < 3 && again != k; ++i) again = Star({40, 10});
    ASSERT_EQ(again, k);
    EXPECT_FALSE(k->stuck());
    EXPECT_TRUE(Col(k)->enabled());
    EXPECT_TRUE(k->GetComponent<ConstantForce2D>()->enabled());
    EXPECT_FLOAT_EQ(std::fabs(k->GetComponent<ConstantForce2D>()->torque), torque) << "the spin is never compounded";
    EXPECT_EQ(k->rb2->bodyType(), RigidbodyType2D::Dynamic);
    EXPECT_FLOAT_EQ(k->rb2->gravityScale(), ChronoMagev2Suriken::kGravity);
}

// ---- the whole drop from the palette ----

struct ChronoMageScene : TitansFixture {};

TEST_F(ChronoMageScene, PickedAndTappedItLandsAndBothArmsBreakTheCity) {
    const int before = Wrecked();
    SkillsToggle::instance()->ActiveSkill(SkillID::ChronoMageTitanv2);
    Seconds(0.1f);
    const Vec2 at = TitansFixture::ToScreen({115, -5});
    Input::QueuePointer(0, PointerAction::Down, at);
    // Press and release are queued in separate frames, so the game sees a full tap.
    Seconds(1.0f / 60);
    Input::QueuePointer(0, PointerAction::Up, at);
    Seconds(1.0f / 60);
    ChronoMagev2* t = nullptr;
    // An object waiting to be destroyed can still be found, so it is passed over.
    for (auto* m : scene->FindObjectsOfType<ChronoMagev2>())
        if (!m->gameObject()->isDestroyPending()) t = m;
    ASSERT_NE(t, nullptr);
    Seconds(5);
    EXPECT_TRUE(t->landed());
    EXPECT_TRUE(Panel()->isPanelShown());
    Titanv2Controls::HoldSticks({}, {-1, -0.25f});
    Seconds(4);
    Titanv2Controls::HoldSticks({}, {1, 0.3f});
    Seconds(2);
    Titanv2Controls::ReleaseSticks();
    // Compared with the count taken before the drop, as the map may not start at zero.
    EXPECT_GT(Wrecked(), before + 3);
    Transform* l = TolveFunction::FindFirstChildWithName(t->transform(), "surikenLaunch");
    auto* launch = l ? l->gameObject()->GetComponent<ChronoMagev2SurikenLaunch>() : nullptr;
    ASSERT_NE(launch, nullptr);
    EXPECT_GT(launch->thrown(), 3) << "the launcher throws while the stick points right";
    t->GoAway();
    Seconds(0.5f);
    EXPECT_FALSE(Panel()->isPanelShown());
    EXPECT_TRUE(InGamePanelShown());
}

}  // namespace
