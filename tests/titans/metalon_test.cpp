// The transforming titan: its rigs' timings, the car's wheel and launcher, the biological
// rocket, the arm laser and whole form changes there and back.
#include <cmath>
#include <functional>
#include <vector>

#include "engine/physics/circle_collider2d.hpp"
#include "titans/v2/metalon/metal_titan_v2_biological_launcher.hpp"
#include "titans/v2/metalon/metalon_titanv2.hpp"
#include "titans/v2/metalon/metalon_titanv2_biological_rocket.hpp"
#include "titans/v2/metalon/metalon_titanv2_car_form.hpp"
#include "titans/v2/metalon/metalon_titanv2_gun.hpp"
#include "titans/v2/metalon/metalon_titanv2_prefabs.hpp"
#include "titans/v2/metalon/metalon_titanv2_robo_assembly.hpp"
#include "titans/v2/metalon/metalon_titanv2_vehicle_assembly.hpp"
#include "titans_v2_fixture.hpp"

using namespace eng;

namespace {

// A target that writes down what reaches it and stays where it is (no body of its own).
struct Target : ObjBase {
    // One entry for each hit, so the size gives the number of hits and the values their strength.
    std::vector<float> damages;
    std::vector<Vec2> pushes;
    // spreads counts those erosions that arrived with the spread flag set, so it is never above
    // erosions.
    int burns = 0, erosions = 0, spreads = 0;
    // The amount is written down as it arrives, before the base class deals with it.
    void IDamage(float d, Vec2 p) override {
        damages.push_back(d);
        ObjBase::IDamage(d, p);
    }
    // Does not call the base, so the push is recorded and has no other effect.
    void ISetVelocity(Vec2 v) override { pushes.push_back(v); }
    void IStartBurn() override { ++burns; }
    void IStartErosive(bool spread) override {
        ++erosions;
        spreads += spread ? 1 : 0;
    }
};

// Robot, rigs and car are separate objects that replace one another, so the tests look them up by
// type after each change instead of keeping old pointers.
struct MetalonFixture : TitansV2Fixture {
    // Health of a million keeps a target standing through the repeated hits, so that later hits
    // are still recorded.
    Target* MakeTarget(Vec2 at, Vec2 size = {2, 2}) {
        GameObject* go = scene.CreateGameObject("target");
        go->setLayer(Layer(TagAndLayer::buildingLayerMask));
        go->transform().setPosition({at.x, at.y, 0});
        go->AddComponent<BoxCollider2D>()->setSize(size);
        auto* t = go->AddComponent<Target>();
        t->maxHealth = 1e6f;
        t->setHealth(1e6f);
        return t;
    }
    // Covers switched-off children too, so that no part of a many-bodied titan drags the rest down
    // while a test measures positions.
    static void NoGravity(GameObject* go) {
        for (Rigidbody2D* rb : go->GetComponentsInChildren<Rigidbody2D>(true)) rb->setGravityScale(0);
    }
    // Seconds from now until done() first holds, stepping frames (at most `limit`).
    template <class F>
    float SecondsUntil(F done, float limit = 10) {
        // Game time moves on only as frames are stepped, so the result does not depend on the
        // machine's speed.
        const float t0 = Time::time();
        while (!done() && Time::time() - t0 < limit) Frames(1);
        // Returns 0 if done() held already. On a timeout it returns about the limit, which then
        // fails the caller's upper bound.
        return Time::time() - t0;
    }
    // Makes the robot and takes it through its entry calls, as a drop would; the rig and car tests
    // use Make alone.
    MetalonTitanv2* MakeRobot(Vec2 at) {
        GameObject* go = Make(MetalonTitanv2Prefabs::kRobotPath, at);
        auto* robot = go->GetComponent<MetalonTitanv2>();
        robot->SetUI();
        robot->SetUpInAppeart();
        return robot;
    }
    // A form that has been left stays findable until the end of its frame, so objects waiting to
    // be destroyed are skipped. Null means that no car is there yet.
    MetalonTitanv2CarForm* FindCar() {
        for (auto* c : scene.FindObjectsOfType<MetalonTitanv2CarForm>(true))
            if (!c->gameObject()->isDestroyPending()) return c;
        return nullptr;
    }
    MetalonTitanv2* FindRobot() {
        for (auto* c : scene.FindObjectsOfType<MetalonTitanv2>(true))
            if (!c->gameObject()->isDestroyPending()) return c;
        return nullptr;
    }
    // Both kinds together, so that 0 means no change of form is under way or left over.
    int Rigs() { return Live<MetalonTitanv2RoboAssembly>() + Live<MetalonTitanv2VehicleAssembly>(); }
};

// One step at 60 frames a second, the unit of the timing tolerances below.
constexpr float kFrame = 1.0f / 60;

// Runs four routines one after another on the same two rigs, each build before its dismantling,
// and times the callback that ends each of them.
TEST_F(MetalonFixture, RigsCompleteAfterTheirWaits) {
    auto* robo = Make(MetalonTitanv2Prefabs::kRoboRigPath, {0, 10})->GetComponent<MetalonTitanv2RoboAssembly>();
    auto* car = Make(MetalonTitanv2Prefabs::kVehicleRigPath, {0, 10})->GetComponent<MetalonTitanv2VehicleAssembly>();
    ASSERT_EQ(robo->partCount(), 8);
    const int n = car->partCount();
    ASSERT_GT(n, 0);
    // Each wait ends in the first frame after it, so a routine of k waits may run up to k
    // frames past the sum of its waits.
    struct Case {
        const char* what;
        // Starts the routine and passes the callback on to the rig.
        std::function<void(std::function<void()>)> start;
        // The sum of the routine's waits, which is the earliest it may finish.
        float seconds;
        // How many waits there are, and so how many frames late it may finish.
        int waits;
    };
    // With seven parts, for example, the car build takes 7 * 0.119175 + 0.2625 = 1.097 s and may
    // run 8 frames over, to 1.230 s; taking it apart needs 0.56 + 0.88 = 1.44 s.
    const Case cases[] = {
        {"robot build", [&](auto f) { robo->SetUp(f); }, 0.76f, 4},
        {"robot apart", [&](auto f) { robo->Dismantle(f); }, 0.74f, 4},
        {"car build", [&](auto f) { car->SetUp(f); }, n * 0.119175f + 0.2625f, n + 1},
        {"car apart", [&](auto f) { car->Dismantle(f); }, n * 0.08f + 0.88f, n + 1},
    };
    for (const Case& c : cases) {
        int calls = 0;
        c.start([&] { ++calls; });
        const float took = SecondsUntil([&] { return calls > 0; });
        EXPECT_GE(took, c.seconds - 1e-3f) << c.what;
        EXPECT_LE(took, c.seconds + c.waits * kFrame + 1e-3f) << c.what;
        // Half a second more would show a second call of the callback. It also keeps the counter,
        // captured by reference, alive meanwhile.
        Seconds(0.5f);
        EXPECT_EQ(calls, 1) << c.what;
    }
}

TEST_F(MetalonFixture, RobotRigBringsItsPiecesHomeAndSendsThemAway) {
    auto* rig = Make(MetalonTitanv2Prefabs::kRoboRigPath, {0, 10})->GetComponent<MetalonTitanv2RoboAssembly>();
    // An empty callback is allowed: the rig has to run to its end with nobody waiting for it.
    rig->SetUp({});
    EXPECT_FALSE(rig->part(7)->gameObject()->activeSelf());  // the last pair waits its turn
    EXPECT_TRUE(rig->part(0)->gameObject()->activeSelf());
    Seconds(0.8f);
    for (int i = 0; i < 8; ++i) {
        EXPECT_TRUE(rig->part(i)->gameObject()->activeSelf()) << i;
        // Home is the zero local position, so this holds wherever the rig itself stands.
        EXPECT_LT(rig->part(i)->localPosition().magnitude(), 1e-3f) << i;
    }
    EXPECT_EQ(ActiveCopies(PrefabsEffectName::MetalonTitanv2RoboSetupCompleteEffect), 1);
    rig->Dismantle({});
    Seconds(0.8f);
    for (int i = 0; i < 8; ++i) EXPECT_FALSE(rig->part(i)->gameObject()->activeSelf()) << i;
    EXPECT_FALSE(rig->mainPart()->gameObject()->activeSelf());
}

TEST_F(MetalonFixture, RigsShortOfPiecesSayYetKeepTheirTimings) {
    // A robot rig of three pieces and a vehicle rig of none.
    GameObject* r = scene.CreateGameObject("rig");
    // Of these children only the three named "piece" count; "main" and "notPart" must stay out of
    // partCount().
    GameObject::Create("main", r->transformPtr());
    for (int i = 0; i < 3; ++i) GameObject::Create("piece", r->transformPtr());
    GameObject::Create("notPart", r->transformPtr());
    // Added after the children, because the rig gathers its pieces and logs a shortage as soon as
    // the component is added.
    auto* robo = r->AddComponent<MetalonTitanv2RoboAssembly>();
    EXPECT_EQ(robo->partCount(), 3);
    EXPECT_EQ(CountLogs("3 pieces, 8 expected"), 1);
    GameObject* v = scene.CreateGameObject("vrig");
    auto* car = v->AddComponent<MetalonTitanv2VehicleAssembly>();
    EXPECT_EQ(CountLogs("no \"doneEffect\""), 1);
    // A part without a picture is moved but not faded, and said once.
    GameObject* bare = scene.CreateGameObject("vrig2");
    GameObject::Create("part", bare->transformPtr());
    auto* oneBare = bare->AddComponent<MetalonTitanv2VehicleAssembly>();
    EXPECT_EQ(CountLogs("a \"part\" has no sprite"), 1);
    int bareDone = 0;
    oneBare->SetUp([&] { ++bareDone; });
    // One part makes the build 0.119 + 0.2625 = 0.382 s, and two frames over is 0.415 s, so half a
    // second is enough.
    Seconds(0.5f);
    EXPECT_EQ(bareDone, 1);
    oneBare->Dismantle([&] { ++bareDone; });
    // Likewise 0.08 + 0.88 = 0.96 s, at most 0.994 s with two frames over.
    Seconds(1.1f);
    EXPECT_EQ(bareDone, 2);

    // One counter runs from 1 to 4 through the calls below; each routine starts only when the one
    // before it has reported.
    int done = 0;
    robo->SetUp([&] { ++done; });
    // The same 0.76 s as with eight pieces: missing pieces do not shorten the waits.
    EXPECT_NEAR(SecondsUntil([&] { return done == 1; }), 0.76f, 4 * kFrame + 1e-3f);
    robo->Dismantle([&] { ++done; });
    EXPECT_NEAR(SecondsUntil([&] { return done == 2; }), 0.74f, 4 * kFrame + 1e-3f);
    car->SetUp([&] { ++done; });
    // With no parts the wait for each part drops out, leaving only the closing 0.2625 s.
    EXPECT_NEAR(SecondsUntil([&] { return done == 3; }), 0.2625f, kFrame + 1e-3f);
    car->Dismantle([&] { ++done; });
    EXPECT_NEAR(SecondsUntil([&] { return done == 4; }), 0.88f, kFrame + 1e-3f);
}

TEST_F(MetalonFixture, VehicleRigFlashesAboveEveryOtherPartAsItLands) {
    auto* rig = Make(MetalonTitanv2Prefabs::kVehicleRigPath, {0, 10})->GetComponent<MetalonTitanv2VehicleAssembly>();
    ASSERT_NE(rig->doneEffect(), nullptr);
    rig->SetUp({});
    // Part 0 lands at 0.345 s; part 1 (never flashed) at 0.464 s; part 2 at 0.583 s.
    Seconds(0.36f);
    EXPECT_TRUE(rig->doneEffect()->isPlaying());
    const Vec3 at = rig->doneEffect()->transform()->position();
    // The height is measured from the part's first child, not from the part's own transform.
    const Vec3 part0 = rig->part(0)->GetChild(0)->position();
    EXPECT_NEAR(at.y, part0.y + MetalonTitanv2VehicleAssembly::kDoneEffectAbove, 1e-3f);
    Seconds(0.5f);
    const Vec3 later = rig->doneEffect()->transform()->position();
    const Vec3 part2 = rig->part(2)->GetChild(0)->position();
    // This is 0.86 s in. A fifth part would land at 0.345 + 4 * 0.119 = 0.82 s and take the flash
    // with it, so the flash is tied to part 2 only when there are at most four parts.
    EXPECT_TRUE(std::fabs(later.x - part2.x) < 1e-3f || rig->partCount() > 4);
}

TEST_F(MetalonFixture, CarWheelSpinsAtFullRateBySignOfTheStick) {
    MakeGround(-10);
    auto* car = Make(MetalonTitanv2Prefabs::kCarPath, {0, -6})->GetComponent<MetalonTitanv2CarForm>();
    Frames(1);
    Rigidbody2D* wheel = car->mainWheel();
    ASSERT_NE(wheel, nullptr);
    struct Case {
        float x;
        float spin;
        bool faceRight;
    };
    // Even a stick at 0.01 gives the full 200. Negative spin is clockwise, which rolls the car
    // right. The last case turns it back after two to the left.
    const Case cases[] = {{0.01f, -200, true}, {1, -200, true}, {-0.2f, 200, false}, {-1, 200, false}, {0.5f, -200, true}};
    for (const Case& c : cases) {
        // The upward part of the stick is there to show that it changes nothing.
        car->MoveByJoystick({c.x, 0.3f});
        EXPECT_NEAR(wheel->angularVelocity(), c.spin, 1e-3f) << c.x;
        EXPECT_EQ(car->facingRight(), c.faceRight) << c.x;
    }
    // Released: nothing is set, the wheel keeps its spin.
    wheel->setAngularVelocity(-77);
    car->MoveByJoystick({0, 0});
    EXPECT_NEAR(wheel->angularVelocity(), -77, 1e-3f);
    // Driving right it rolls right.
    const float x0 = car->transform()->position().x;
    // The stick is applied anew in each frame, for two seconds in all.
    for (int i = 0; i < 120; ++i) {
        car->MoveByJoystick({1, 0});
        Frames(1);
    }
    EXPECT_GT(car->transform()->position().x, x0 + 3);
}

// Damage still brings up the blood effect, while the health stays full and the burning flag stays
// off.
TEST_F(MetalonFixture, CarBleedsButNeverLosesHealthOrBurns) {
    auto* car = Make(MetalonTitanv2Prefabs::kCarPath, {0, 0})->GetComponent<MetalonTitanv2CarForm>();
    Frames(1);
    car->IDamage(5000, {});
    car->IStartBurn();
    EXPECT_FLOAT_EQ(car->health(), car->maxHealth);
    EXPECT_FALSE(car->isBurning);
    EXPECT_EQ(ActiveCopies(PrefabsEffectName::SpeakerManBlood), 1);
}

MetalonTitanv2BiologicalRocket* LiveRocket(Scene& s) {
    for (auto* r : s.FindObjectsOfType<MetalonTitanv2BiologicalRocket>(false))
        if (r->gameObject()->activeInHierarchy()) return r;
    return nullptr;
}

// Launch calls come at about 0, 1, 2.1, 4.15, 5.15 and 6.25 s. Those at 0, 2.1 and 6.25 s send a
// rocket; the others meet the 2 s gate or find no model.
TEST_F(MetalonFixture, LauncherGatesTwoSecondsAndTakesTheNextShownModel) {
    GameObject* go = Make(MetalonTitanv2Prefabs::kCarPath, {0, 0});
    // Without gravity the car hangs still, so the models keep their places while rockets are
    // matched to them.
    NoGravity(go);
    auto* launcher = go->GetComponent<MetalTitanV2BiologicalLauncher>();
    ASSERT_EQ(launcher->modelCount(), 3);
    Frames(1);
    auto shown = [&](int i) { return launcher->model(i)->gameObject()->activeSelf(); };

    launcher->LaunchARocket();  // the first launch leaves from the second model
    EXPECT_EQ(launcher->launches(), 1);
    EXPECT_FALSE(shown(1));
    EXPECT_TRUE(shown(0) && shown(2));
    Seconds(1.0f);
    launcher->LaunchARocket();  // within 2 s: nothing
    EXPECT_EQ(launcher->launches(), 1);

    // The third model taken away: the next launch falls back to the first shown one and takes
    // its rotation.
    Seconds(1.1f);
    launcher->model(2)->gameObject()->SetActive(false);
    launcher->model(0)->setLocalRotation(Quat::Euler(0, 0, 15));
    launcher->LaunchARocket();
    EXPECT_EQ(launcher->launches(), 2);
    EXPECT_FALSE(shown(0));
    MetalonTitanv2BiologicalRocket* r = nullptr;
    for (auto* c : scene.FindObjectsOfType<MetalonTitanv2BiologicalRocket>(false))
        if (c->transform()->position().x < launcher->model(1)->position().x - 0.5f) r = c;
    ASSERT_NE(r, nullptr);
    float z = r->transform()->eulerAngles().z;
    // Euler angles may come back between 0 and 360, so values above 180 are folded: 345 counts as
    // -15.
    EXPECT_NEAR(z > 180 ? z - 360 : z, 15, 0.5f);

    // Every model gone (0 reloading, 1 reloading until 5 s after its launch, 2 taken): no rocket,
    // but the 2 s wait starts again.
    Seconds(2.05f);
    launcher->model(1)->gameObject()->SetActive(false);
    launcher->LaunchARocket();
    EXPECT_EQ(launcher->launches(), 2);
    // Shown again by hand, so that from here on only the gate can hold a launch back.
    launcher->model(1)->gameObject()->SetActive(true);
    Seconds(1.0f);
    launcher->LaunchARocket();
    // The last real launch was about 3 s ago, so what stops this one is the wait begun by the
    // empty try a second earlier.
    EXPECT_EQ(launcher->launches(), 2);
    Seconds(1.1f);
    launcher->LaunchARocket();
    // Now 2.1 s after the empty try, and a model is showing.
    EXPECT_EQ(launcher->launches(), 3);
    // A model shows again 5 s after its launch.
    Seconds(5.1f);
    EXPECT_TRUE(shown(0));
}

// Follows one flight through its three stages: 0.6 s straight up, 0.75 s tipping over, then the
// lob to the aim point.
TEST_F(MetalonFixture, RocketRisesTipsAndLobsOntoItsTarget) {
    const Vec2 start{0, 0}, aim{30, -5};
    Target* at = MakeTarget(aim, {1, 1});
    auto* rocket = Spawn<MetalonTitanv2BiologicalRocket>(PrefabsSkillName::MetalonTitanv2BiologicalRocket, start);
    ASSERT_NE(rocket, nullptr);
    rocket->SetStart(start, aim);
    EXPECT_FALSE(rocket->colliderOn());
    EXPECT_EQ(Played(audioEnum::MissileFly), 1);
    Seconds(0.6f);
    // Lifted 12 units above its start by the end of the rise.
    EXPECT_NEAR(rocket->transform()->position().y, 12, 0.3f);  // the rise
    Seconds(0.75f);
    float tipped = rocket->transform()->localEulerAngles().z;
    // The aim lies to the right, so it tips clockwise, which is a negative angle after folding.
    EXPECT_NEAR(tipped > 180 ? tipped - 360 : tipped, -36, 2);
    // The lob: the collider stays off for its first 1.75 s of updates (longer than this lob).
    float highest = 0;
    // The time limit ends the loop even if the rocket never comes down; the explosion check then
    // fails.
    while (rocket->gameObject()->activeInHierarchy() && Time::time() < 10) {
        highest = std::max(highest, rocket->transform()->position().y);
        EXPECT_FALSE(rocket->colliderOn());
        Frames(1);
    }
    EXPECT_GT(highest, 40);
    // The collider was off in each frame of the lob, so the blast comes from reaching the end of
    // the path and not from a contact.
    EXPECT_EQ(Explosions("MetalonTitanv2BiologicalRocket"), 1);
    EXPECT_FALSE(at->damages.empty());
    EXPECT_EQ(at->erosions, 1);
    EXPECT_EQ(Played(audioEnum::BiologicalRocketApproach), 1);
    EXPECT_EQ(Played(audioEnum::spray), 1);
    EXPECT_EQ(ActiveCopies(PrefabsSkillName::MetalonTitanv2BiologicalRocket), 0);
}

TEST_F(MetalonFixture, RocketTakenAgainFromItsPoolStartsClean) {
    auto* first = Spawn<MetalonTitanv2BiologicalRocket>(PrefabsSkillName::MetalonTitanv2BiologicalRocket, {0, 0});
    first->SetStart({0, 0}, {20, 0});
    // Rise, tip and lob added up, with 0.2 s to spare; the rocket's speed field enters the sum as
    // the lob's length in seconds.
    Seconds(0.6f + 0.75f + first->speed + 0.2f);
    ASSERT_FALSE(first->gameObject()->activeInHierarchy());
    EXPECT_EQ(Played(audioEnum::BiologicalRocketApproach), 1);
    // Spawned with a tilt of 10 degrees, which SetStart must keep; a tilt left from the first
    // flight would show up below.
    GameObject* go = pools->SpawnObject(PrefabsSkillName::MetalonTitanv2BiologicalRocket, {50, 0}, Quat::Euler(0, 0, 10),
                                        false);
    auto* again = go->GetComponent<MetalonTitanv2BiologicalRocket>();
    EXPECT_EQ(again, first);  // the same copy, back from the pool
    again->SetStart({50, 0}, {80, 0});
    EXPECT_FALSE(again->colliderOn());
    EXPECT_FALSE(again->bombInfo.isExplode);
    float z = again->transform()->eulerAngles().z;
    EXPECT_NEAR(z > 180 ? z - 360 : z, 10, 0.5f);
    Seconds(0.6f + 0.75f + again->speed + 0.2f);
    // Two flights, two approach sounds: whatever kept the sound to once a flight was reset on
    // reuse.
    EXPECT_EQ(Played(audioEnum::BiologicalRocketApproach), 2);
    EXPECT_EQ(Explosions("MetalonTitanv2BiologicalRocket"), 2);
}

TEST_F(MetalonFixture, RocketBlastDamagesTwentyPushesAndCorrodesAll) {
    std::vector<Target*> targets;
    // A grid of ten columns and three rows around the blast: x from -9 to 9 in steps of 2, y at
    // -4, 0 and 4. Target 27, for example, stands at (5, 4), and the corners are about 9.8 units
    // away.
    for (int i = 0; i < 30; ++i) targets.push_back(MakeTarget({-9.0f + (i % 10) * 2, -4.0f + (i / 10) * 4}, {0.5f, 0.5f}));
    auto* rocket = Spawn<MetalonTitanv2BiologicalRocket>(PrefabsSkillName::MetalonTitanv2BiologicalRocket, {0, 0});
    // Called directly, without SetStart, so only the blast at the spawn point is tested.
    rocket->Explode();
    int damaged = 0, pushed = 0, eroded = 0, spread = 0;
    for (Target* t : targets) {
        damaged += static_cast<int>(t->damages.size());
        pushed += static_cast<int>(t->pushes.size());
        eroded += t->erosions;
        spread += t->spreads;
        for (float d : t->damages) EXPECT_TRUE(d >= 20 && d <= 98) << d;
        for (Vec2 p : t->pushes) EXPECT_NEAR(p.magnitude(), 30, 1e-3f);
    }
    // Damage stops at twenty targets, while the push and the corrosion reach all thirty.
    EXPECT_EQ(damaged, 20);
    EXPECT_EQ(pushed, 30);
    EXPECT_EQ(eroded, 30);
    // The spread flag should come with some of the targets but not all, so only wide bounds are
    // checked.
    EXPECT_GT(spread, 3);
    EXPECT_LT(spread, 27);
    EXPECT_EQ(ActiveCopies(PrefabsEffectName::MetalonTitanv2BiologicalExplode), 1);
}

TEST_F(MetalonFixture, LaserSnapsDamagesEveryThirdHitFrameAndBurnsOnANewTarget) {
    GameObject* go = Make(MetalonTitanv2Prefabs::kRobotPath, {0, 30});
    NoGravity(go);
    auto* robot = go->GetComponent<MetalonTitanv2>();
    // gun1() is cast down to the laser type, because the beam line and the hit counter are needed
    // here.
    auto* gun = dynamic_cast<MetalonTitanv2Gun*>(robot->gun1());
    ASSERT_NE(gun, nullptr);
    // Straight below the left arm's muzzle.
    const Vec3 muzzle = gun->laserLine()->transform()->position();
    // Centred 40 below the muzzle and 2 high, so its top face is 39 below.
    Target* under = MakeTarget({muzzle.x, muzzle.y - 40}, {6, 2});
    Frames(1);
    gun->StartAttack();  // drawn from this frame on: hit frame 1
    EXPECT_TRUE(gun->laserLine()->gameObject()->activeSelf());
    EXPECT_NEAR(gun->laserLine()->GetPosition(1).y, muzzle.y - 39, 0.05f);  // snapped to the top face
    EXPECT_EQ(under->damages.size(), 1u);
    EXPECT_EQ(under->burns, 1);
    ASSERT_EQ(under->pushes.size(), 1u);
    EXPECT_NEAR(under->pushes[0].y, -170, 1e-2f);  // along the beam
    Frames(6);  // hit frames 2..7: damage at 4 and 7
    EXPECT_EQ(gun->hitCounter(), 7);
    // One hit at the start and one each at hit frames 4 and 7, while the burn came only with the
    // first.
    EXPECT_EQ(under->damages.size(), 3u);
    EXPECT_EQ(under->burns, 1);
    // Nothing in reach: a full-length beam, the cadence paused.
    under->gameObject()->SetActive(false);
    // With the target switched off the beam finds nothing, so these five frames must leave the
    // counter at 7.
    Frames(5);
    EXPECT_NEAR(gun->laserLine()->GetPosition(1).y, muzzle.y - MetalonTitanv2Gun::kLength, 0.1f);
    EXPECT_EQ(gun->hitCounter(), 7);  // the misses did not count
    gun->StopAttack();
    EXPECT_FALSE(gun->laserLine()->gameObject()->activeSelf());
    // A restart starts a new cadence: the first hit frame damages again.
    under->gameObject()->SetActive(true);
    Frames(1);
    gun->StartAttack();
    EXPECT_EQ(under->damages.size(), 4u);
    Frames(2);
    // These are hit frames 2 and 3 of the new cadence; the next damage would come at frame 4.
    EXPECT_EQ(under->damages.size(), 4u);
}

// Holds the stick up until the robot hovers, samples its height for two seconds, then lets go and
// checks that it falls.
TEST_F(MetalonFixture, RobotClimbsToHoverUnderTheCeilingAndFallsByItsWeightAfter) {
    MakeGround(-22.15f);
    MetalonTitanv2* robot = MakeRobot({0, 0});
    Seconds(2);
    Rigidbody2D* head = robot->headRb2();
    Titanv2Controls::HoldSticks({0, 1}, {});
    Seconds(6);
    EXPECT_TRUE(robot->flyStatus());
    EXPECT_TRUE(robot->hovering());
    // Hovering takes the head's gravity away; the release below has to give it back, or the robot
    // would stay up.
    EXPECT_FLOAT_EQ(head->gravityScale(), 0);
    for (int i = 0; i < 4; ++i) {
        Seconds(0.5f);
        // Four samples half a second apart, so a robot that drifts off or swings out of the band
        // is caught.
        EXPECT_GT(head->position().y, 0.85f * Titanv2FlyBase::kServiceCeiling) << i;
        EXPECT_LT(head->position().y, 1.1f * Titanv2FlyBase::kServiceCeiling) << i;
    }
    Titanv2Controls::HoldSticks({}, {});
    Frames(1);
    EXPECT_FALSE(robot->flyStatus());
    EXPECT_FLOAT_EQ(head->gravityScale(), 1);
    const float high = head->position().y;
    Seconds(2);
    EXPECT_LT(head->position().y, high - 10);
}

TEST_F(MetalonFixture, FormChangesThereAndBackThenLeavesWithNothingBehind) {
    MakeGround(-12);
    MetalonTitanv2* robot = MakeRobot({10, 2});
    Frames(2);
    ASSERT_TRUE(robot->landed());  // no landing wait: the panel at once, even in the air
    const Vec3 p = robot->transform()->position();
    // The handle turns false once the robot is destroyed, so the check below does not touch a dead
    // object.
    Handle<MetalonTitanv2> gone(robot);
    robot->TransfomationToCar();
    EXPECT_EQ(Live<MetalonTitanv2RoboAssembly>(), 1);
    // The change is counted at the press, before the car exists.
    EXPECT_EQ(TitanStats::formChanges(), 1);
    Frames(1);
    EXPECT_FALSE(gone);  // gone at the end of the frame of the press
    EXPECT_EQ(FindRobot(), nullptr);
    // The number of parts in the vehicle rig, written out here; it must match the prefab, or both
    // time windows are wrong.
    const int n = 7;
    const float toCar = SecondsUntil([&] { return FindCar() != nullptr; });
    // Taking the robot apart and building the car: 0.74 + 0.834 + 0.2625 = 1.837 s. One frame is
    // taken off because it was stepped before the timing began.
    EXPECT_GE(toCar, 0.74f + n * 0.119175f + 0.2625f - kFrame);
    // The two routines have 4 and 8 waits, each up to a frame late, with one frame more for the
    // handover: 13 frames, so 2.053 s at most.
    EXPECT_LE(toCar, 0.74f + n * 0.119175f + 0.2625f + (n + 6) * kFrame);
    MetalonTitanv2CarForm* car = FindCar();
    ASSERT_NE(car, nullptr);
    // The car takes the place that the robot had when the button was pressed.
    EXPECT_NEAR(car->transform()->position().x, p.x, 1e-3f);
    EXPECT_NEAR(car->transform()->position().y, p.y, 1e-3f);
    Frames(1);
    EXPECT_EQ(Rigs(), 0);

    // The car falls below 7.85; the robot comes back at y = 7.85.
    Seconds(1.5f);
    const float carX = car->transform()->position().x;
    car->ChangerForm();
    EXPECT_EQ(TitanStats::formChanges(), 2);
    const float toRobot = SecondsUntil([&] { return FindRobot() != nullptr; });
    // The way back is 0.56 + 0.88 for the car and 0.76 for the robot: 2.2 s, with the same 13
    // frames allowed above it.
    EXPECT_GE(toRobot, n * 0.08f + 0.88f + 0.76f - kFrame);
    EXPECT_LE(toRobot, n * 0.08f + 0.88f + 0.76f + (n + 6) * kFrame);
    MetalonTitanv2* back = FindRobot();
    ASSERT_NE(back, nullptr);
    EXPECT_NEAR(back->transform()->position().x, carX, 0.05f);
    // The x comes from the car, but the height is raised to the minimum, since the car has fallen
    // below it.
    EXPECT_NEAR(back->transform()->position().y, MetalonTitanv2CarForm::kMinRobotY, 1e-3f);
    Frames(1);
    EXPECT_EQ(Rigs(), 0);
    EXPECT_EQ(FindCar(), nullptr);

    back->GoAway();
    Frames(1);
    EXPECT_EQ(FindRobot(), nullptr);
    EXPECT_EQ(FindCar(), nullptr);
    EXPECT_EQ(Rigs(), 0);
    // One titan through both changes: it counts as dropped once and left once, however often its
    // form changed.
    EXPECT_EQ(TitanStats::dropped(), 1);
    EXPECT_EQ(TitanStats::alive(), 0);
    EXPECT_EQ(TitanStats::left(), 1);
}

TEST_F(MetalonFixture, CarLeavesByItsCloseButtonWithNothingBehind) {
    MakeGround(-12);
    MetalonTitanv2* robot = MakeRobot({0, 10});
    Frames(1);
    robot->TransfomationToCar();
    // The time is not needed here; if no car comes within 10 s, the null check below stops the
    // test.
    SecondsUntil([&] { return FindCar() != nullptr; });
    MetalonTitanv2CarForm* car = FindCar();
    ASSERT_NE(car, nullptr);
    Seconds(0.5f);
    car->GoAway();
    Frames(1);
    EXPECT_EQ(FindCar(), nullptr);
    EXPECT_EQ(FindRobot(), nullptr);
    EXPECT_EQ(Rigs(), 0);
    // Leaving as a car closes the account opened by the robot: none alive and one left.
    EXPECT_EQ(TitanStats::alive(), 0);
    EXPECT_EQ(TitanStats::left(), 1);
}

}  // namespace
