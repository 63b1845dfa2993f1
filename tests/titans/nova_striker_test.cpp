// The winged striker: the shared wing beat, the rapid gun's wind-up and cadence, its bolts, the
// fade out on leaving (and a titan dropped meanwhile keeping the screen), and the whole drop
// from the palette on the first map.
#include <cmath>
#include <vector>

#include "engine/core/time.hpp"
#include "engine/physics/box_collider2d.hpp"
#include "engine/tween/tweens.hpp"
#include "frame/event_data.hpp"
#include "frame/event_dispatcher.hpp"
#include "frame/event_names.hpp"
#include "frame/pool_mgr.hpp"
#include "frame/tag_and_layer.hpp"
#include "skills/skills_toggle.hpp"
#include "titans/v2/nova/nova_striker_mkxv2.hpp"
#include "titans/v2/nova/nova_templates.hpp"
#include "titans/v2/titanv2_wings.hpp"
#include "titans_fixture.hpp"
#include "titans_v2_fixture.hpp"
#include "world/obj_base.hpp"

using namespace eng;

namespace {

// Folds the angle into -180 to 180, because Euler angles may come back as 0 to 360. A wing
// reported at 293 degrees becomes 293 - 360 = -67, the form the expected rows are written in.
float ZAngle(const Transform* t) {
    float z = t->localEulerAngles().z;
    while (z > 180) z -= 360;
    while (z < -180) z += 360;
    return z;
}

// Records what a bolt does to it. Damage is counted and still passed on to ObjBase, while a push
// is only stored and not forwarded, so the velocity a bolt hands over can be read back exactly.
struct StrikerTarget : ObjBase {
    int hits = 0;
    std::vector<Vec2> pushes;
    void IDamage(float d, Vec2 p) override {
        ++hits;
        ObjBase::IDamage(d, p);
    }
    void ISetVelocity(Vec2 v) override { pushes.push_back(v); }
};

struct NovaStrikerFixture : TitansV2Fixture {
    void SetUp() override {
        TitansV2Fixture::SetUp();
        NovaTemplates::Register();
    }
    // Lays the ground before making the striker, then steps frame by frame until it lands, for at
    // most 600 frames. The result may be null or a striker still in the air, so callers check both
    // with t && t->landed().
    NovaStrikerMkXv2* Landed(Vec2 at) {
        MakeGround(-20);
        NovaStrikerMkXv2* t = MakeStriker(at);
        for (int i = 0; t && !t->landed() && i < 600; ++i) Frames(1);
        return t;
    }
    // Makes no ground, so on its own it gives a striker in the air. Returns null if the template
    // yields no object or no striker component.
    NovaStrikerMkXv2* MakeStriker(Vec2 at) {
        GameObject* go = Make(NovaStrikerMkXv2::kTemplatePath, at);
        auto* t = go ? go->GetComponent<NovaStrikerMkXv2>() : nullptr;
        if (t) {
            t->SetUI();
            t->SetUpInAppeart();
        }
        return t;
    }
    NovaStrikerMkXv2Gun* GunOf(NovaStrikerMkXv2* t) {
        Transform* g = TolveFunction::FindFirstChildWithName(t->transform(), "gun");
        return g ? g->gameObject()->GetComponent<NovaStrikerMkXv2Gun>() : nullptr;
    }
    // The target sits on the building layer. It has a collider but no Rigidbody2D of its own.
    StrikerTarget* MakeTarget(Vec2 at, Vec2 size) {
        GameObject* go = scene.CreateGameObject("target");
        go->setLayer(Layer(TagAndLayer::buildingLayerMask));
        go->transform().setPosition({at.x, at.y, 0});
        go->AddComponent<BoxCollider2D>()->setSize(size);
        auto* t = go->AddComponent<StrikerTarget>();
        t->maxHealth = 1e6f;
        t->setHealth(1e6f);
        return t;
    }
};

// ---- the wing beat every winged titan shares ----

TEST_F(NovaStrikerFixture, TheWingBeatSwingsDownUpAndBackInStepAndRestartsEveryBeat) {
    GameObject* root = scene.CreateGameObject("winged");
    GameObject* w1 = GameObject::Create("wingAxis", root->transformPtr());
    // The second wingAxis hangs one level deeper than the first, so Find has to search the whole
    // subtree and keep every match, not stop at the first one or at direct children.
    GameObject* mirror = GameObject::Create("m", root->transformPtr());
    GameObject* w2 = GameObject::Create("wingAxis", mirror->transformPtr());
    Titanv2Wings wings;
    wings.Find(root->transformPtr());
    ASSERT_EQ(wings.wings().size(), 2u);
    w2->transform().setLocalRotation(Quat::Euler(0, 0, 50));  // a stale pose is reset
    wings.Start();
    // (time from the start, wing angle, wing y scale)
    struct Row {
        float t, angle, scaleY, tol;
    };
    const Row rows[] = {
        {0.34f, -67, 1, 4},       // the downstroke ends, the fold starts
        {0.54f, 30, 0.4f, 5},     // the upstroke ends with the wing folded
        {0.66f, 15, 1, 10},       // spread again, swinging back
    };
    float now = 0;
    for (const Row& r : rows) {
        // Row times count from the start of the beat, so only the difference is stepped: 0.34 s,
        // then 0.20 s, then 0.12 s.
        Seconds(r.t - now);
        now = r.t;
        for (GameObject* w : {w1, w2}) {
            EXPECT_NEAR(ZAngle(w->transformPtr()), r.angle, r.tol) << "at " << r.t;
            EXPECT_NEAR(w->transform().localScale().y, r.scaleY, 0.12f) << "at " << r.t;
        }
    }
    EXPECT_EQ(wings.beats(), 1);
    // The clock stands at 0.66 s, so this steps 0.74 - 0.66 + 0.05 = 0.13 s and ends just after
    // the first restart.
    Seconds(Titanv2Wings::kBeat - now + 0.05f);
    EXPECT_EQ(wings.beats(), 2) << "one beat is 0.74 s";
    // From 0.79 s to about 3.01 s. Restarts fall at 1.48, 2.22 and 2.96 s, which takes the count
    // from 2 to 5.
    Seconds(Titanv2Wings::kBeat * 3);
    EXPECT_EQ(wings.beats(), 5);
    // The count covers both wings together, so four leaves two tweens for each.
    EXPECT_LE(Tweens::TotalActive(), 4) << "a restart never leaves two beats running on a wing";
    // Landing mid-beat: at rest within 0.12 s, and the beat no longer restarts.
    Seconds(0.2f);
    // The fifth beat began at 2.96 s, so this stops it about 0.25 s in, during the downstroke,
    // when the wings are well away from rest.
    wings.Stop();
    Seconds(0.15f);
    for (GameObject* w : {w1, w2}) {
        EXPECT_NEAR(ZAngle(w->transformPtr()), 0, 0.5f);
        EXPECT_NEAR(w->transform().localScale().y, 1, 0.01f);
    }
    // Longer than one 0.74 s beat, so a restart left pending by Stop would raise the count to 6.
    Seconds(1);
    EXPECT_EQ(wings.beats(), 5);
}

// ---- the rapid gun and its bolts ----

TEST_F(NovaStrikerFixture, TheRapidGunWindsUpThenFiresEverySeventyMillisecondsOnlyFromArmOne) {
    NovaStrikerMkXv2* t = Landed({0, 0});
    ASSERT_TRUE(t && t->landed());
    NovaStrikerMkXv2Gun* gun = GunOf(t);
    ASSERT_NE(gun, nullptr);
    EXPECT_FLOAT_EQ(gun->startDelay(), 0.32f);
    EXPECT_FLOAT_EQ(gun->fireDelay(), 0.07f);
    // A press shorter than the wind-up fires nothing.
    Titanv2Controls::HoldSticks({}, {-1, -0.2f});
    Seconds(0.25f);
    Titanv2Controls::HoldSticks({}, {});
    // Waits past the moment the wind-up would have ended, so a shot that was delayed but not
    // cancelled by the release would be counted here.
    Seconds(0.5f);
    EXPECT_EQ(gun->shotsFired(), 0);
    // The other arm only aims.
    Titanv2Controls::HoldSticks({}, {1, -0.2f});
    // Three times the wind-up, so the silence comes from the choice of arm and not from too short
    // a press.
    Seconds(1);
    Titanv2Controls::HoldSticks({}, {});
    EXPECT_EQ(gun->shotsFired(), 0);
    EXPECT_EQ(Played(audioEnum::NovaStrikerMkXv2GunFire), 0);
    // Held one second: the first bolt at 0.32 s, then one every 0.07 s.
    Titanv2Controls::HoldSticks({}, {-1, -0.2f});
    Seconds(0.3f);
    EXPECT_EQ(gun->shotsFired(), 0);
    // Brings the hold to 0.35 s, between the first bolt at 0.32 s and the second, due at 0.39 s at
    // the earliest.
    Seconds(0.05f);
    EXPECT_EQ(gun->shotsFired(), 1);
    Seconds(0.65f);
    // At least 0.07 s apart (a frame of 1/60 s rounds each gap up a little).
    EXPECT_GE(gun->shotsFired(), 1 + static_cast<int>(0.68f / 0.09f));
    EXPECT_LE(gun->shotsFired(), 1 + static_cast<int>(0.68f / 0.07f));
    EXPECT_GT(Played(audioEnum::NovaStrikerMkXv2GunFire), 0);
    // The bolts leave the way the stick points: to the left and down.
    Transform* muzzle = TolveFunction::FindFirstChildWithName(gun->transform(), "spawnBullet");
    ASSERT_NE(muzzle, nullptr);
    // The muzzle's up axis points against the line of fire, hence the minus. The expected angle is
    // about -169 degrees, so a tolerance of 8 stays clear of the jump from -180 to 180.
    const Vec3 out = -muzzle->up();
    EXPECT_NEAR(std::atan2(out.y, out.x) * kRad2Deg, std::atan2(-0.2f, -1.0f) * kRad2Deg, 8) << out.x << " " << out.y;
}

TEST_F(NovaStrikerFixture, ABoltHitsTheFirstThingOnlySkipsTitansAndStartsCleanFromItsPool) {
    NovaStrikerMkXv2* t = MakeStriker({0, 20});
    ASSERT_NE(t, nullptr);
    // The near block spans x from -15 to -13 and the far one from -20 to -18, both across the
    // bolt's path at y = 20, so a bolt that went on after its first hit would reach the far one as
    // well.
    StrikerTarget* near = MakeTarget({-14, 20}, {2, 20});
    StrikerTarget* far = MakeTarget({-19, 20}, {2, 20});
    GameObject* go = pools->SpawnObject(PrefabsSkillName::NovaStrikerMkXv2Bullet, {}, Quat(0, 0, 0, 0), false);
    auto* b = go ? go->GetComponent<NovaStrikerMkXv2Bullet>() : nullptr;
    ASSERT_NE(b, nullptr);
    // Fired from inside the titan toward the targets: the titan's own parts are no hit.
    b->SetStart({0, 20}, {-1, 0}, 3);
    // At 645 units/s a frame of 1/60 s covers about 10.8 units, short of the 13 to the near block.
    // Whatever the bolt has touched by now can only be the titan it started inside.
    Frames(1);
    EXPECT_EQ(near->hits, 0);
    EXPECT_FALSE(b->isHit);
    Seconds(0.3f);
    EXPECT_EQ(near->hits, 1);
    EXPECT_EQ(far->hits, 0) << "a bolt ends at the first thing it touches";
    ASSERT_EQ(near->pushes.size(), 1u);
    EXPECT_NEAR(near->pushes[0].x, -150, 15);
    EXPECT_FALSE(b->collider()->enabled()) << "it flies on through nothing while its trail fades";
    Seconds(1.2f);
    EXPECT_FALSE(go->activeSelf());
    // Taken again: collider on, nothing hit, full life.
    GameObject* again = pools->SpawnObject(PrefabsSkillName::NovaStrikerMkXv2Bullet, {}, Quat(0, 0, 0, 0), false);
    // The pool must hand back the very same object. That keeps b valid, and it means the checks
    // below look at a bolt whose collider was off and whose hit flag was set.
    ASSERT_EQ(again, go);
    b->SetStart({100, 20}, {1, 0}, 1);
    EXPECT_TRUE(b->collider()->enabled());
    EXPECT_FALSE(b->isHit);
    EXPECT_FLOAT_EQ(b->remainLifeTime, 1);
    EXPECT_FLOAT_EQ(b->speed, 645);
    EXPECT_NEAR(b->rb2->velocity().magnitude(), 645, 1) << "the speed factor is always 1";
}

// ---- arriving and leaving ----

TEST_F(NovaStrikerFixture, ItFadesInOnTakingTheSticksAndOutOverOneSecondBeforeItGoes) {
    NovaStrikerMkXv2* t = Landed({0, 0});
    ASSERT_TRUE(t && t->landed());
    // Every picture shares the one material.
    for (SpriteRenderer* r : t->GetComponentsInChildren<SpriteRenderer>()) EXPECT_EQ(r->material().get(), t->fadeMaterial());
    Frames(1);
    // fadeAmount runs from about 1, gone, down to kShown, fully visible, while the material's
    // alpha runs the other way.
    EXPECT_GT(t->fadeAmount(), 0.9f) << "the fade in starts from gone";
    Seconds(0.6f);
    EXPECT_LT(t->fadeAmount(), 0.5f);
    EXPECT_GT(t->fadeAmount(), NovaStrikerMkXv2::kShown);
    Seconds(0.7f);
    EXPECT_NEAR(t->fadeAmount(), NovaStrikerMkXv2::kShown, 0.01f);
    EXPECT_NEAR(t->fadeMaterial()->color().a, 1, 0.01f);

    // The striker is destroyed when its fade ends, so its survival is asked through a handle,
    // which can be tested after that. The raw pointer t is not used past that point.
    Handle<GameObject> go(t->gameObject());
    t->GoAway();
    t->GoAway();  // a second press changes nothing
    Seconds(0.6f);
    ASSERT_TRUE(go.get() && !go->isDestroyPending()) << "it stays in the world while it fades";
    EXPECT_GT(t->fadeAmount(), 0.2f);
    EXPECT_LT(t->fadeMaterial()->color().a, 0.8f);
    Seconds(0.7f);
    EXPECT_FALSE(go.get() && !go->isDestroyPending());
    // Two calls to GoAway count as one departure.
    EXPECT_EQ(TitanStats::left(), 1);
}

TEST_F(NovaStrikerFixture, FlyingBeatsTheWingsAndLandingStopsThem) {
    NovaStrikerMkXv2* t = Landed({0, 0});
    ASSERT_TRUE(t && t->landed());
    const float y0 = t->transform()->position().y;
    Titanv2Controls::HoldSticks({0, 1}, {});
    Seconds(2);
    EXPECT_TRUE(t->flyStatus());
    EXPECT_GE(t->wingCycle().beats(), 2);
    EXPECT_GT(t->transform()->position().y, y0 + 10) << "it climbs";
    Titanv2Controls::HoldSticks({}, {});
    // Gives the landing time to stop the beat before the count is taken. The 1.5 s that follow are
    // two full beats long, so wings still beating would show.
    Seconds(0.3f);
    const int beats = t->wingCycle().beats();
    Seconds(1.5f);
    EXPECT_FALSE(t->flyStatus());
    EXPECT_EQ(t->wingCycle().beats(), beats);
}

// ---- the whole drop from the palette ----

struct NovaStrikerScene : TitansFixture {};

// Picks the skill and taps the given world point, with press and release in separate frames. A
// striker that is fading out is still in the scene, so those leaving or awaiting destruction are
// passed over. Returns null if no other is found.
NovaStrikerMkXv2* DropStriker(TitansFixture& f, Vec2 world) {
    SkillsToggle::instance()->ActiveSkill(SkillID::NovaStrikerMkXv2);
    f.Seconds(0.1f);
    const Vec2 at = TitansFixture::ToScreen(world);
    Input::QueuePointer(0, PointerAction::Down, at);
    f.Seconds(1.0f / 60);
    Input::QueuePointer(0, PointerAction::Up, at);
    f.Seconds(1.0f / 60);
    NovaStrikerMkXv2* newest = nullptr;
    for (auto* s : f.scene->FindObjectsOfType<NovaStrikerMkXv2>())
        if (!s->gameObject()->isDestroyPending() && !s->leaving()) newest = s;
    return newest;
}

TEST_F(NovaStrikerScene, LeavingHandsTheScreenBackOnlyWhenTheFadeEndsAndNeverAnotherTitans) {
    NovaStrikerMkXv2* first = DropStriker(*this, {115, -5});
    ASSERT_NE(first, nullptr);
    Seconds(5);
    ASSERT_TRUE(first->landed());
    int skillSwitch = 0;
    const auto id =
        EventDispatcher<EventData>::AddListener(EventNames::SET_SKILLS_TOGGLE_ACTIVE, [&](const EventData& e) {
            // Only events that switch the skills on are counted; those that switch them off are
            // ignored.
            if (e.E_Bool) ++skillSwitch;
        });
    first->GoAway();
    Seconds(1.0f / 60);
    EXPECT_FALSE(Panel()->isPanelShown()) << "the panel goes at once";
    EXPECT_TRUE(InGamePanelShown());
    Seconds(0.6f);
    EXPECT_EQ(skillSwitch, 0) << "the skill switch comes back only when the fade ends";
    Seconds(0.8f);
    EXPECT_EQ(skillSwitch, 1);
    EXPECT_FALSE(CameraTouchEvent::instance()->cameraFollowObject);

    // A second striker dropped while the first fades out keeps the screen when that fade ends.
    NovaStrikerMkXv2* second = DropStriker(*this, {120, -5});
    ASSERT_NE(second, nullptr);
    Seconds(5);
    ASSERT_TRUE(second->landed());
    NovaStrikerMkXv2* third = nullptr;
    second->GoAway();
    Seconds(0.3f);
    // The drop itself takes about 0.13 s, so the third striker appears some 0.43 s into the second
    // one's fade, and that fade ends while the third already owns the screen.
    third = DropStriker(*this, {110, -5});
    ASSERT_NE(third, nullptr);
    ASSERT_NE(third, second);
    Seconds(5);
    ASSERT_TRUE(third->landed());
    EXPECT_EQ(skillSwitch, 1) << "the fade of the second must not hand back the third's screen";
    EXPECT_TRUE(Panel()->isPanelShown());
    EXPECT_TRUE(Titanv2Controls::HasControl(third));
    EXPECT_EQ(CameraTouchEvent::instance()->objectFollow.get(), third->transform());
    Seconds(1.3f);
    // The second striker's material ended faded out, so full alpha here shows that the third does
    // not share it.
    EXPECT_NEAR(third->fadeMaterial()->color().a, 1, 0.01f) << "each striker fades on its own";
    // The listener holds a reference to the local skillSwitch, so it has to go before the test
    // returns.
    EventDispatcher<EventData>::RemoveListener(EventNames::SET_SKILLS_TOGGLE_ACTIVE, id);
}

TEST_F(NovaStrikerScene, PickedAndTappedItFallsLandsFliesAndShootsTheCityApart) {
    const int before = Wrecked();
    NovaStrikerMkXv2* t = DropStriker(*this, {115, -5});
    ASSERT_NE(t, nullptr);
    Seconds(5);
    EXPECT_TRUE(t->landed());
    EXPECT_TRUE(Panel()->isPanelShown());
    // Rise a little, then rake the city to the left.
    Titanv2Controls::HoldSticks({0, 1}, {});
    Seconds(1.0f);
    Titanv2Controls::HoldSticks({}, {-1, -0.25f});
    Seconds(4);
    Titanv2Controls::HoldSticks({}, {-1, 0.05f});
    Seconds(3);
    Titanv2Controls::ReleaseSticks();
    EXPECT_GT(Wrecked(), before + 3);
    // Seven seconds of held fire give around seventy bolts even at 0.09 s apart, so 40 is a loose
    // lower bound.
    EXPECT_GT(TitanStats::shots(), 40);
    t->GoAway();
    Seconds(1.5f);
    EXPECT_FALSE(Panel()->isPanelShown());
    EXPECT_TRUE(InGamePanelShown());
}

}  // namespace
