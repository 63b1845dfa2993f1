/*
 * Pins down when a scene wakes, updates, switches off and destroys its components, and how
 * routines, reparenting, lookups and posted work fit in. Most test components append a name and a
 * callback to the shared g_calls list; a test changes the scene, runs frames through Tick and
 * compares the list with the expected order. SetUp empties the list, and tests that care about a
 * single frame clear it again just before that frame. Routine tests log to a vector of their own,
 * and a few plain tests check formatting and clamping without a scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/core/main_thread.hpp"
#include <thread>
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"

using namespace eng;

namespace {
std::vector<std::string> g_calls;

// Records its lifecycle calls under an id. The id comes through the constructor because Awake and
// OnEnable already run inside AddComponent when the object is active, before a field could be set.
struct Probe : Component {
    std::string id;
    explicit Probe(std::string i = "") : id(std::move(i)) {}
    void Awake() override { g_calls.push_back(id + ".Awake"); }
    void OnEnable() override { g_calls.push_back(id + ".OnEnable"); }
    void Start() override { g_calls.push_back(id + ".Start"); }
    void Update() override { g_calls.push_back(id + ".Update"); }
    void OnDisable() override { g_calls.push_back(id + ".OnDisable"); }
    void OnDestroy() override { g_calls.push_back(id + ".OnDestroy"); }
};

struct SceneFixture : ::testing::Test {
    Scene scene;
    void SetUp() override {
        Scene::SetCurrent(&scene);
        Time::Reset();
        g_calls.clear();
    }
    void TearDown() override { scene.Clear(); }
    void Frame() { scene.Tick(1.0f / 60.0f); }
    int Count(const std::string& s) { return static_cast<int>(std::count(g_calls.begin(), g_calls.end(), s)); }
};
}  // namespace

TEST_F(SceneFixture, ChildOfInactiveParentIsCreatedOnlyWhenParentActivates) {
    GameObject* holder = scene.CreateGameObject("holder");
    holder->SetActive(false);
    GameObject* block = scene.CreateGameObject("block", &holder->transform());
    block->AddComponent<Probe>("b");
    // Not even Awake runs while the parent is off.
    EXPECT_TRUE(g_calls.empty());
    Frame();
    EXPECT_TRUE(g_calls.empty());
    holder->SetActive(true);
    // Awake and OnEnable run inside SetActive itself, while Start waits for the next frame.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"b.Awake", "b.OnEnable"}));
    Frame();
    EXPECT_EQ(Count("b.Start"), 1);
    EXPECT_EQ(Count("b.Update"), 1);
}

// A copy hidden by its own flag (as pools keep them) sleeps through every show and hide of its
// holder, a copied tree's hidden middle included, and wakes once when it is shown itself.
TEST_F(SceneFixture, HiddenChildSleepsThroughItsHoldersTogglesAndWakesWhenShown) {
    GameObject* holder = scene.CreateGameObject("holder");
    GameObject* pooled = scene.CreateGameObject("pooled", &holder->transform());
    pooled->SetActive(false);
    GameObject::Create("part", &pooled->transform())->AddComponent<Probe>("p");

    GameObject* original = scene.CreateGameObject("original");
    original->SetActive(false);
    GameObject* middle = scene.CreateGameObject("middle", &original->transform());
    middle->SetActive(false);
    // Cloneable lets Instantiate copy the component, and the fixed id "c" tells the copied tree's
    // calls from those of the pooled one.
    struct CopiedProbe : Cloneable<CopiedProbe, Probe> {
        CopiedProbe() : Cloneable<CopiedProbe, Probe>("c") {}
    };
    GameObject::Create("leaf", &middle->transform())->AddComponent<CopiedProbe>();
    GameObject* copy = scene.Instantiate(original, &holder->transform(), false);
    // Shows only the top of the copy. The middle was copied with its own flag off, so the leaf
    // below it stays asleep.
    copy->SetActive(true);
    GameObject* copiedMiddle = copy->transform().children().front()->gameObject();
    EXPECT_FALSE(copiedMiddle->transform().children().front()->gameObject()->activeInHierarchy());

    // Two rounds, so that a wake on the second showing would be caught as well.
    for (int i = 0; i < 2; ++i) {
        holder->SetActive(false);
        Frame();
        holder->SetActive(true);
        Frame();
    }
    EXPECT_TRUE(g_calls.empty());
    pooled->SetActive(true);
    copiedMiddle->SetActive(true);
    // The holder is on at this point, so each object wakes as soon as its own flag is set.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"p.Awake", "p.OnEnable", "c.Awake", "c.OnEnable"}));
    holder->SetActive(false);
    EXPECT_EQ(Count("p.OnDisable"), 1);
    EXPECT_EQ(Count("c.OnDisable"), 1);
}

TEST_F(SceneFixture, TemplateBatchRunsAllAwakesBeforeAnyStart) {
    // The builder adds a parent and a child, each with a probe, to show in which order a whole
    // tree wakes.
    Prefab p{"Object/Test", "Test", [](GameObject& root) {
                 root.AddComponent<Probe>("a");
                 GameObject* child = GameObject::Create("child", &root.transform());
                 child->AddComponent<Probe>("c");
             }};
    GameObject* go = scene.Instantiate(p);
    ASSERT_NE(go, nullptr);
    // The parent comes before the child, each with Awake followed by OnEnable. No Start may appear
    // yet, so a Start can rely on every object of the tree being awake.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Awake", "a.OnEnable", "c.Awake", "c.OnEnable"}));
    Frame();
    EXPECT_EQ(Count("a.Start"), 1);
    EXPECT_EQ(Count("c.Start"), 1);
}

TEST_F(SceneFixture, DestroyIsDeferredAndHandlesReadEmpty) {
    GameObject* go = scene.CreateGameObject("x");
    Probe* p = go->AddComponent<Probe>("x");
    // Handles may still be asked after the target has gone and then read as empty, while the raw
    // pointers p and go must not be used after the frame.
    Handle<Probe> h(p);
    Handle<GameObject> hg(go);
    scene.Destroy(go);
    EXPECT_TRUE(h);  // still there until the frame ends
    Frame();
    EXPECT_FALSE(h);
    EXPECT_FALSE(hg);
    EXPECT_EQ(Count("x.OnDisable"), 1);
    EXPECT_EQ(Count("x.OnDestroy"), 1);
}

TEST_F(SceneFixture, EnableCascadeAndReentrantDeactivation) {
    struct Killer : Component {
        GameObject* target = nullptr;
        void OnEnable() override { target->SetActive(false); }
    };
    GameObject* root = scene.CreateGameObject("root");
    // The root is off while the tree is built, because on an active object AddComponent would run
    // Killer's OnEnable while target is still null.
    root->SetActive(false);
    GameObject* a = scene.CreateGameObject("a", &root->transform());
    auto* k = a->AddComponent<Killer>();
    k->target = root;
    GameObject* b = scene.CreateGameObject("b", &root->transform());
    b->AddComponent<Probe>("b");
    root->SetActive(true);  // a's OnEnable turns the root off again
    EXPECT_FALSE(root->activeInHierarchy());
    EXPECT_FALSE(b->activeInHierarchy());
    // Whether b is woken before the root goes off again is left open: 0 and 0 or 1 and 1 both
    // pass, but an enable without its disable does not.
    EXPECT_EQ(Count("b.OnEnable"), Count("b.OnDisable"));
}

namespace {
// The log has to be set before the routine starts, because Seq writes "first" at once. The three
// words mark the start, the point after a zero wait and the point after a further 0.1 s.
struct Runner : Component {
    std::vector<std::string>* log = nullptr;
    bool stopSelf = false;
    Routine Seq() {
        log->push_back("first");
        co_await Wait(0);
        log->push_back("second");
        // The routine still runs on to its next co_await after this call; being stopped means that
        // it is not resumed from there.
        if (stopSelf) StopAllRoutines();
        co_await Wait(0.1f);
        log->push_back("third");
    }
};
}  // namespace

TEST_F(SceneFixture, RoutineRunsSynchronouslyToFirstWaitAndZeroWaitLastsAFrame) {
    std::vector<std::string> log;
    GameObject* go = scene.CreateGameObject("r");
    auto* r = go->AddComponent<Runner>();
    r->log = &log;
    r->StartRoutine(r->Seq());
    // No frame has run yet, so "first" was written inside StartRoutine.
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));
    Frame();
    EXPECT_EQ(log.size(), 2u);
    // Ten frames are about 0.167 s, enough for the 0.1 s wait to end.
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_EQ(log.size(), 3u);
}

TEST_F(SceneFixture, RoutineStoppedFromInsideNeverResumes) {
    std::vector<std::string> log;
    GameObject* go = scene.CreateGameObject("r");
    auto* r = go->AddComponent<Runner>();
    r->log = &log;
    r->stopSelf = true;
    r->StartRoutine(r->Seq());
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
}

TEST_F(SceneFixture, RoutineStopsWhenOwnerDisabled) {
    std::vector<std::string> log;
    GameObject* go = scene.CreateGameObject("r");
    auto* r = go->AddComponent<Runner>();
    r->log = &log;
    r->StartRoutine(r->Seq());
    // Off and on again with no frame between: the disable alone ends the routine, and the enable
    // does not bring it back.
    go->SetActive(false);
    go->SetActive(true);
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));
}

// A component's routines stop on every disable, however many times it starts new ones and
// whether it stopped the last ones itself; another object's routine runs on meanwhile.
TEST_F(SceneFixture, EachDisableStopsTheRoutinesStartedSinceAndNoOthers) {
    std::vector<std::string> mine, other;
    GameObject* go = scene.CreateGameObject("r");
    auto* r = go->AddComponent<Runner>();
    r->log = &mine;
    GameObject* bystander = scene.CreateGameObject("b");
    auto* b = bystander->AddComponent<Runner>();
    b->log = &other;
    b->StartRoutine(b->Seq());
    for (int round = 0; round < 3; ++round) {
        r->stopSelf = round == 1;  // the second round's routine stops itself before the disable
        r->StartRoutine(r->Seq());
        // Takes the routine past its zero wait, so "second" is logged and it is either in the 0.1
        // s wait or already stopped when the disable comes.
        Frame();
        go->SetActive(false);
        go->SetActive(true);
        // 20 frames are about 0.33 s, so a routine that had survived the disable would log "third"
        // in this time.
        for (int i = 0; i < 20; ++i) Frame();
    }
    EXPECT_EQ(mine, (std::vector<std::string>{"first", "second", "first", "second", "first", "second"}));
    EXPECT_EQ(other, (std::vector<std::string>{"first", "second", "third"}));
}

// Callbacks in the middle of a cascade start cascades of their own (with many children) and
// move a node away; every node still ends as its parents say.
TEST_F(SceneFixture, CascadesStartedFromCallbacksMidWalkLeaveEveryNodeRight) {
    GameObject* root = scene.CreateGameObject("root");
    root->SetActive(false);
    GameObject* other = scene.CreateGameObject("other");
    other->SetActive(false);
    std::vector<GameObject*> otherKids;
    // 100 children with a probe below each, so the inner cascade visits far more nodes than the
    // outer one it interrupts.
    for (int i = 0; i < 100; ++i) {
        otherKids.push_back(scene.CreateGameObject("k", &other->transform()));
        scene.CreateGameObject("g", &otherKids.back()->transform())->AddComponent<Probe>("k");
    }
    GameObject* away = scene.CreateGameObject("away");
    away->SetActive(false);
    // Acts during the root's own cascade: it first wakes another whole tree, then moves a sibling
    // that the cascade has not reached yet under a new parent.
    struct Mover : Component {
        GameObject *show = nullptr, *move = nullptr;
        Transform* to = nullptr;
        void OnEnable() override {
            show->SetActive(true);
            move->transform().SetParent(to, false);
        }
    };
    // The order of creation matters: a comes first, so its callback runs before b and c are
    // visited. The root is still off, so Mover's pointers can be set before its OnEnable uses
    // them.
    GameObject* a = scene.CreateGameObject("a", &root->transform());
    GameObject* b = scene.CreateGameObject("b", &root->transform());
    GameObject* c = scene.CreateGameObject("c", &root->transform());
    scene.CreateGameObject("bg", &b->transform())->AddComponent<Probe>("b");
    scene.CreateGameObject("cg", &c->transform())->AddComponent<Probe>("c");
    auto* m = a->AddComponent<Mover>();
    m->show = other;
    m->move = c;
    m->to = &away->transform();
    root->SetActive(true);
    EXPECT_EQ(Count("k.OnEnable"), 100);
    EXPECT_EQ(Count("b.OnEnable"), 1);
    // c was moved below the inactive away before its turn, so its probe never woke, while b, which
    // stayed, woke once.
    EXPECT_EQ(Count("c.OnEnable"), 0);
    EXPECT_FALSE(c->activeInHierarchy());
    root->SetActive(false);
    other->SetActive(false);
    // Each probe that was enabled gets exactly one disable, so no node was left out or visited
    // twice.
    EXPECT_EQ(Count("k.OnDisable"), 100);
    EXPECT_EQ(Count("b.OnDisable"), 1);
}

TEST_F(SceneFixture, ScaledWaitFreezesAtTimeScaleZero) {
    std::vector<std::string> log;
    GameObject* go = scene.CreateGameObject("r");
    auto* r = go->AddComponent<Runner>();
    r->log = &log;
    r->StartRoutine(r->Seq());
    Frame();
    // "second" is logged by now and the 0.1 s wait is running. The next 60 frames are a full
    // second of real steps but add no scaled time.
    Time::setTimeScale(0);
    for (int i = 0; i < 60; ++i) Frame();
    EXPECT_EQ(log.size(), 2u);
    // Needed for the wait to go on, and also because the scale is global and would stay at 0 for
    // later code.
    Time::setTimeScale(1);
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_EQ(log.size(), 3u);
}

TEST_F(SceneFixture, TransformWorldLocalAndMirroring) {
    GameObject* p = scene.CreateGameObject("p");
    p->transform().setPosition({10, 5, 0});
    p->transform().setLocalScale({-1, 1, 1});
    GameObject* c = scene.CreateGameObject("c", &p->transform());
    c->transform().setLocalPosition({2, 0, 0});
    // The parent's x scale of -1 mirrors the child's offset: 10 + (-1 * 2) = 8. The inverse below
    // gives (8 - 10) / -1 = 2.
    Vec3 w = c->transform().position();
    EXPECT_NEAR(w.x, 8, 1e-5);
    EXPECT_NEAR(w.y, 5, 1e-5);
    Vec3 back = p->transform().InverseTransformPoint(w);
    EXPECT_NEAR(back.x, 2, 1e-5);
    // With true the world position is kept, so x stays 8 and does not fall back to the local 2.
    c->transform().SetParent(nullptr, true);
    EXPECT_NEAR(c->transform().position().x, 8, 1e-5);
    Quat q = Quat::Euler(0, 0, 90);
    EXPECT_NEAR(q.eulerAngles().z, 90, 1e-3);
    EXPECT_TRUE(Quat(0, 0, 0, 0).isZero());
    // A quaternion of zeros is no rotation at all; the transform must read back the identity, with
    // w at 1.
    p->transform().setRotation(Quat(0, 0, 0, 0));
    EXPECT_NEAR(p->transform().rotation().w, 1, 1e-6);
}

TEST(LogFormat, BracedIndexes) {
    EXPECT_EQ(Log::Format("a {0} b {1} {0}", 1, "x"), "a 1 b x 1");
    // A placeholder without a matching argument stays in the text as it is.
    EXPECT_EQ(Log::Format("{2} stays", 1), "{2} stays");
}

TEST_F(SceneFixture, ComponentAddedDuringBuildToExistingObjectIsWokenAtEnd) {
    GameObject* existing = scene.CreateGameObject("existing");
    // Between BeginBuild and EndBuild the wake calls are held back, even for an object that was
    // alive before the build, and EndBuild then makes them.
    scene.BeginBuild();
    existing->AddComponent<Probe>("late");
    EXPECT_TRUE(g_calls.empty());
    scene.EndBuild();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"late.Awake", "late.OnEnable"}));
}

TEST(MathClamp, DegenerateRangeRestsAtLowerBound) {
    // In the last three cases lo is above hi, and the answer is lo whatever the value: 15 with the
    // range 10 to 0 gives 10, not 0.
    const float cases[][4] = {// v, lo, hi, expected
                              {5, 0, 10, 5},   {-1, 0, 10, 0}, {11, 0, 10, 10},
                              {5, 10, 0, 10}, {15, 10, 0, 10}, {-5, 10, 0, 10}};
    for (auto& c : cases) EXPECT_EQ(Mathf::Clamp(c[0], c[1], c[2]), c[3]) << c[0] << " " << c[1] << " " << c[2];
    float vel = 3;
    // With a time step of zero the current value has to come back exactly, whatever the velocity,
    // and not as NaN from a division by the step.
    EXPECT_EQ(Mathf::SmoothDamp(1.0f, 5.0f, vel, 0.3f, Mathf::Infinity, 0.0f), 1.0f);
}

TEST_F(SceneFixture, WorkPostedFromAnotherThreadRunsOnTheNextFrame) {
    int ran = 0;
    std::thread t([&] { MainThread::Post([&] { ++ran; }); });
    // Joined first, so the work is surely posted and ran is read without a race. The 0 below shows
    // that Post did not run the work on the posting thread.
    t.join();
    EXPECT_EQ(ran, 0);
    Frame();
    EXPECT_EQ(ran, 1);
}

namespace {
struct LateOnly : Component {
    void LateUpdate() override { g_calls.push_back(name() + ".Late"); }
};
struct UpdatesHere : Component {
    void Update() override { g_calls.push_back(name() + ".Update"); }
};
// Has no Update of its own, so the scene must find the inherited one.
struct InheritsUpdate : UpdatesHere {};
// Calls the empty base version as well, which must neither take it off the Update list nor add a
// second entry.
struct CallsBaseUpdate : Component {
    void Update() override {
        g_calls.push_back(name() + ".Update");
        Component::Update();
    }
};
struct CopiedFixed : Cloneable<CopiedFixed> {
    void FixedUpdate() override { g_calls.push_back(name() + ".Fixed"); }
};
}  // namespace

// Each per-frame callback reaches exactly the components whose type has it (inherited, or
// calling the empty base on the way), copies included, in the order they came alive; one
// switched off and on again goes last, as it always did.
TEST_F(SceneFixture, FrameCallbacksReachTheTypesThatHaveThemInLiveOrder) {
    auto* late = scene.CreateGameObject("late")->AddComponent<LateOnly>();
    // framePhases is a bit mask with one bit for each callback kind; a type with only LateUpdate
    // must have that bit and no other.
    EXPECT_EQ(late->framePhases(), 1u << Component::kLatePhase);  // not walked for the others
    GameObject* inherits = scene.CreateGameObject("inherits");
    auto* inheritor = inherits->AddComponent<InheritsUpdate>();
    scene.CreateGameObject("callsBase")->AddComponent<CallsBaseUpdate>();
    GameObject* fixed = scene.CreateGameObject("fixed");
    fixed->AddComponent<CopiedFixed>();
    // The name is changed after the copy is made, which works because name() is read at the time
    // of each call.
    scene.Instantiate(fixed)->setName("copy");
    Frame();
    g_calls.clear();
    Frame();
    // The phase decides first and the order of coming alive second: "late" was created first but
    // is called last, since LateUpdate follows all the Updates.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"fixed.Fixed", "copy.Fixed", "inherits.Update", "callsBase.Update",
                                                 "late.Late"}));
    inheritor->setEnabled(false);
    // Coming back counts as coming alive anew, so this one now goes behind callsBase.
    inheritor->setEnabled(true);
    g_calls.clear();
    Frame();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"fixed.Fixed", "copy.Fixed", "callsBase.Update", "inherits.Update",
                                                 "late.Late"}));
    inherits->SetActive(false);
    g_calls.clear();
    Frame();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"fixed.Fixed", "copy.Fixed", "callsBase.Update", "late.Late"}));
}

// Components switched off or destroyed leave gaps in the scene's lists that are closed up only
// now and then; the call order must be the same whether a gap is still there or not.
TEST_F(SceneFixture, CallOrderHoldsWhileSwitchedOffComponentsLeaveGaps) {
    std::vector<UpdatesHere*> u;
    for (int i = 0; i < 40; ++i) u.push_back(scene.CreateGameObject("u" + std::to_string(i))->AddComponent<UpdatesHere>());
    std::vector<int> order;
    for (int i = 0; i < 40; ++i) order.push_back(i);
    // Reads order by reference, so each use checks the list as it stands at that moment. The trace
    // text names the step that failed.
    auto expect = [&](const char* when) {
        SCOPED_TRACE(when);
        std::vector<std::string> want;
        for (int i : order) want.push_back("u" + std::to_string(i) + ".Update");
        g_calls.clear();
        Frame();
        EXPECT_EQ(g_calls, want);
    };
    // The index has to be in order, because erasing the end iterator is not allowed.
    auto drop = [&](int i) { order.erase(std::find(order.begin(), order.end(), i)); };
    expect("all live");
    // A few gaps: too few to be worth closing up.
    u[10]->setEnabled(false);
    drop(10);
    // The object goes at once, so u[20] must not be used from here on.
    scene.DestroyImmediate(u[20]->gameObject());
    drop(20);
    u[3]->setEnabled(false);
    // Leaves a gap at its old place and adds it again at the end, which is why 3 is dropped and
    // then pushed back.
    u[3]->setEnabled(true);
    drop(3);
    order.push_back(3);
    expect("a few gaps");
    expect("a few gaps, a frame later");
    // Many gaps: closed up.
    for (int i = 30; i < 40; ++i) {
        u[i]->gameObject()->SetActive(false);
        drop(i);
    }
    expect("many gaps");
    // These return in the order in which they are switched on, not in that of their numbers, so
    // the list now ends with 35, 10, 40.
    u[35]->gameObject()->SetActive(true);
    order.push_back(35);
    u[10]->setEnabled(true);
    order.push_back(10);
    u.push_back(scene.CreateGameObject("u40")->AddComponent<UpdatesHere>());
    order.push_back(40);
    expect("back again and one new");
}

// Components switched off a few at a time, over several frames, at the front, the middle and
// the end of the lists: each frame reaches exactly those still on, in the order they came
// alive, and quitting reaches them too.
TEST_F(SceneFixture, SwitchingOffInRoundsKeepsTheRestCalledInOrder) {
    struct QuitsToo : UpdatesHere {
        void OnApplicationQuit() override { g_calls.push_back(name() + ".Quit"); }
    };
    std::vector<GameObject*> objs;
    for (int i = 0; i < 8; ++i) {
        objs.push_back(scene.CreateGameObject("u" + std::to_string(i)));
        objs.back()->AddComponent<QuitsToo>();
    }
    std::vector<int> order{0, 1, 2, 3, 4, 5, 6, 7};
    auto expect = [&](const char* what) {
        std::vector<std::string> want;
        for (int i : order) want.push_back("u" + std::to_string(i) + what);
        return want;
    };
    Frame();
    // Each round first switches off the left list, then switches on the right one. The live order
    // goes from 0 1 2 4 5 6 7 to 0 2 4 5 6, then 2 4 5 6 3, then 2 5 3 1, and ends as 2 5 3 1 0 7.
    const std::vector<std::pair<std::vector<int>, std::vector<int>>> rounds{
        {{3}, {}}, {{1, 7}, {}}, {{0}, {3}}, {{4, 6}, {1}}, {{}, {0, 7}}};
    for (const auto& [off, on] : rounds) {
        for (int i : off) {
            objs[static_cast<size_t>(i)]->SetActive(false);
            std::erase(order, i);
        }
        for (int i : on) {
            objs[static_cast<size_t>(i)]->SetActive(true);
            order.push_back(i);  // comes alive again last
        }
        g_calls.clear();
        Frame();
        EXPECT_EQ(g_calls, expect(".Update"));
    }
    g_calls.clear();
    // Quit must follow the same live order as the last frame and skip nothing that came back on.
    scene.Quit();
    EXPECT_EQ(g_calls, expect(".Quit"));
}

namespace {
// An interface beside Component, so the cast to it moves the pointer.
struct Weighted {
    virtual ~Weighted() = default;
    virtual int weight() const = 0;
    int grams = 0;
};
struct Crate : Component, Weighted {
    int weight() const override { return 7; }
};
struct HeavyCrate : Crate {
    int weight() const override { return 70; }
};
// Neither a Crate nor Weighted, so lookups for those on such an object must give null.
struct Label : Component {};
}  // namespace

TEST_F(SceneFixture, ComponentLookupsAnswerAsTheCastDoesOnEveryObjectOfEveryType) {
    // Looked up again and again, across objects of the same and of other types, and through a
    // base and a side interface: the remembered answers must stay each object's own.
    std::vector<GameObject*> objs;
    // Objects 0 and 3 get a Label, 1 and 4 a Crate, 2 and 5 a HeavyCrate: neighbours differ in
    // type, and each type comes up twice.
    for (int i = 0; i < 6; ++i) {
        GameObject* go = scene.CreateGameObject("o" + std::to_string(i));
        if (i % 3 == 0) go->AddComponent<Label>();
        if (i % 3 == 1) go->AddComponent<Crate>();
        if (i % 3 == 2) go->AddComponent<HeavyCrate>();
        objs.push_back(go);
    }
    for (int round = 0; round < 3; ++round)
        for (GameObject* go : objs) {
            // The component added above is the last in the list. Casting it directly gives the
            // expected answer, null included, without going through the lookup being tested.
            Component* own = go->components().back().get();
            // The Weighted part lies at an offset inside Crate, so an answer remembered without
            // that offset, or taken from another object, would not match.
            EXPECT_EQ(go->GetComponent<Weighted>(), dynamic_cast<Weighted*>(own));
            EXPECT_EQ(go->GetComponent<Crate>(), dynamic_cast<Crate*>(own));
            EXPECT_EQ(go->GetComponent<HeavyCrate>(), dynamic_cast<HeavyCrate*>(own));
            EXPECT_EQ(go->GetComponent<Label>(), dynamic_cast<Label*>(own));
            // Each component is a Component, so the lookup has to return the first one in the
            // list.
            EXPECT_EQ(go->GetComponent<Component>(), go->components().front().get());
            if (Weighted* w = go->GetComponent<Weighted>()) {
                EXPECT_EQ(w->weight(), dynamic_cast<HeavyCrate*>(own) ? 70 : 7);
            }
            // A HeavyCrate counts as a Crate through its base, so it is found once, like a plain
            // Crate.
            EXPECT_EQ(go->GetComponents<Crate>().size(), dynamic_cast<Crate*>(own) ? 1u : 0u);
        }
}
