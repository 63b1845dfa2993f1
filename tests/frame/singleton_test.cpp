/*
 * Compares three bases for components that exist once: what instance() or Instance() returns when
 * a second one appears, what is logged, and which hooks run. Manager, Service and Screen are
 * minimal users of the bases that count their hook calls. Most checks follow directly on
 * AddComponent, because registration happens inside that call; only the start hook needs a frame.
 */
#include <gtest/gtest.h>

#include "frame/base_ui.hpp"
#include "frame/singleton.hpp"
#include "frame/singletonn.hpp"
#include "frame_fixture.hpp"

using namespace eng;

namespace {
struct Manager : Singleton<Manager> {
    int awakeHooks = 0, startHooks = 0;
    void InitOnAwakeFuction() override { ++awakeHooks; }
    void InitOnStartFuction() override { ++startHooks; }
};
struct Service : Singletonn<Service> {
    int inits = 0;
    void OnInitialize() override { ++inits; }
};
struct Screen : BaseUI<Screen> {
    int lookups = 0, wirings = 0;
    void GetUIComponents() override { ++lookups; }
    void SetUIEvents() override { ++wirings; }
};

template <class T>
T* Make(Scene& s, const char* name) {
    // The new object is active, so the component's awake step has run by the time this returns and
    // the counters can be read at once.
    return s.CreateGameObject(name)->AddComponent<T>();
}
}  // namespace

using SingleInstanceTest = FrameFixture;

// Which of two instances each base hands out, and what it says about the second.
TEST_F(SingleInstanceTest, SecondInstanceRulesPerBase) {
    Manager* m1 = Make<Manager>(scene, "m1");
    Manager* m2 = Make<Manager>(scene, "m2");
    EXPECT_EQ(Manager::instance(), m2);  // newest wins, silently
    // The replaced instance has run its awake hook too; losing the place does not undo it.
    EXPECT_EQ(m1->awakeHooks + m2->awakeHooks, 2);

    Service* s1 = Make<Service>(scene, "s1");
    Service* s2 = Make<Service>(scene, "s2");
    EXPECT_EQ(Service::Instance(), s1);  // first wins, with a warning
    EXPECT_EQ(CountLog("[SingletonComponent] Instance already set for type Service"), 1);
    EXPECT_EQ(s1->inits, 1);
    EXPECT_EQ(s2->inits, 0);

    Screen* u1 = Make<Screen>(scene, "ui1");
    Screen* u2 = Make<Screen>(scene, "ui2");
    EXPECT_EQ(Screen::instance(), u1);  // first wins, with an error
    EXPECT_EQ(CountLog("have 2 instance is Create: ui2"), 1);
    EXPECT_EQ(u1->lookups + u1->wirings, 2);
    EXPECT_EQ(u2->lookups + u2->wirings, 0);
    EXPECT_TRUE(u2->gameObject() && !u2->gameObject()->isDestroyPending());  // not destroyed
    // These totals cover the whole test: the one warning came from Service and the one error from
    // Screen, so replacing the Manager logged nothing.
    EXPECT_EQ(Log::Count(LogLevel::Warning), 1);
    EXPECT_EQ(Log::Count(LogLevel::Error), 1);
}

TEST_F(SingleInstanceTest, DisableOnStartStillRunsStartHook) {
    GameObject* go = scene.CreateGameObject("m");
    // Switched off before the component is added, so disableOnStart is set before any awake or
    // start step can read it.
    go->SetActive(false);
    auto* m = go->AddComponent<Manager>();
    m->disableOnStart = true;
    go->SetActive(true);
    Frame();
    EXPECT_FALSE(go->activeSelf());
    EXPECT_EQ(m->startHooks, 1);
}

TEST_F(SingleInstanceTest, LazyServiceLookupWarnsWhileMissingAndInitialisesOnce) {
    EXPECT_EQ(Service::Instance(), nullptr);
    EXPECT_EQ(Service::Instance(), nullptr);
    EXPECT_EQ(CountLog("[SingletonComponent] Returning null instance for component of type Service."), 2);

    // Found by the lookup before its own creation step: initialised there, not again later.
    GameObject* go = scene.CreateGameObject("svc");
    // Holds back the creation steps until EndBuild, which leaves a moment where the component
    // exists but has not registered itself.
    scene.BeginBuild();
    auto* s = go->AddComponent<Service>();
    EXPECT_EQ(Service::Instance(), s);
    EXPECT_EQ(s->inits, 1);
    // The held steps run here and must notice that the lookup has already initialised the
    // component; inits would otherwise reach 2.
    scene.EndBuild();
    EXPECT_EQ(s->inits, 1);
    EXPECT_TRUE(Service::Exists());

    scene.DestroyImmediate(go);
    EXPECT_FALSE(Service::Exists());
}

TEST_F(SingleInstanceTest, DestroyedScreenLetsTheNextOneRegister) {
    Screen* u1 = Make<Screen>(scene, "ui1");
    scene.DestroyImmediate(u1->gameObject());
    // If the destroyed screen still held the place, this one would count as a second instance and
    // log an error.
    Screen* u2 = Make<Screen>(scene, "ui2");
    EXPECT_EQ(Screen::instance(), u2);
    EXPECT_EQ(Log::Count(LogLevel::Error), 0);
}
