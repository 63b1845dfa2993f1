/*
 * Checks who hears an event, in what order, and what happens when listeners are added, removed or
 * destroyed around a dispatch. Listeners are either components, which write to a shared list of
 * strings, or lambdas that count their calls. The dispatcher's state is static, so it is emptied
 * before each bus test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/event_data.hpp"
#include "frame/event_dispatcher.hpp"
#include "frame/event_names.hpp"
#include "frame_fixture.hpp"

using namespace eng;

namespace {
std::vector<std::string> g_heard;

// Records "id:text" per call, so a single comparison of g_heard covers the order, the number of
// calls and the payload.
struct Listener : Component {
    std::string id;
    void OnEvent(const EventData& d) { g_heard.push_back(id + ":" + d.E_String); }
};

struct EventBusTest : FrameFixture {
    void SetUp() override {
        FrameFixture::SetUp();
        // Registrations outlive a test, and some lambdas here capture a test's locals by
        // reference; a later dispatch must not reach them.
        EventDispatcher<EventData>::ClearAll();
        g_heard.clear();
    }
    Listener* Make(const char* id) {
        auto* l = scene.CreateGameObject(id)->AddComponent<Listener>();
        l->id = id;
        return l;
    }
    static void Send(std::string_view name, const char* text = "") {
        EventDispatcher<EventData>::DispatchEvent(name, EventData(nullptr, nullptr, 0, {}, text));
    }
};
using Bus = EventDispatcher<EventData>;
}  // namespace

TEST_F(EventBusTest, OrderDuplicatesAndRemovalOfTheLastOccurrence) {
    Send(EventNames::INTER_OPEN);  // nobody listens yet: nothing, and nothing kept
    Listener* a = Make("A");
    Listener* b = Make("B");
    Bus::AddListener(EventNames::INTER_OPEN, a, &Listener::OnEvent);
    Bus::AddListener(EventNames::INTER_OPEN, b, &Listener::OnEvent);
    Bus::AddListener(EventNames::INTER_OPEN, a, &Listener::OnEvent);
    Send(EventNames::INTER_OPEN, "1");
    EXPECT_EQ(g_heard, (std::vector<std::string>{"A:1", "B:1", "A:1"}));

    g_heard.clear();
    // Of A, B, A only the final A may go. Removing the first would leave B, A and change the order
    // checked below.
    Bus::RemoveListener(EventNames::INTER_OPEN, a, &Listener::OnEvent);  // the last A goes
    Send(EventNames::INTER_OPEN, "2");
    EXPECT_EQ(g_heard, (std::vector<std::string>{"A:2", "B:2"}));

    g_heard.clear();
    Bus::RemoveListener(EventNames::INTER_OPEN, a, &Listener::OnEvent);
    Bus::RemoveListener(EventNames::INTER_OPEN, b, &Listener::OnEvent);
    Send(EventNames::INTER_OPEN, "3");
    EXPECT_TRUE(g_heard.empty());
    EXPECT_TRUE(Bus::HasEntry(EventNames::INTER_OPEN));  // the name stays known
    EXPECT_FALSE(Bus::HasEntry(EventNames::REWARD_OPEN));
}

TEST_F(EventBusTest, ChangesDuringADispatchTakeEffectFromTheNextOne) {
    int selfRemoving = 0, lateAdded = 0;
    // Declared ahead because the lambda needs its own id, which AddListener returns only after the
    // lambda exists; the capture by reference sees the assigned value.
    Bus::ListenerId self = 0;
    self = Bus::AddListener(EventNames::REMOTE_FEATCHED, [&](const EventData&) {
        ++selfRemoving;
        Bus::RemoveListener(EventNames::REMOTE_FEATCHED, self);
        Bus::AddListener(EventNames::REMOTE_FEATCHED, [&](const EventData&) { ++lateAdded; });
    });
    Send(EventNames::REMOTE_FEATCHED);
    EXPECT_EQ(selfRemoving, 1);
    EXPECT_EQ(lateAdded, 0);
    // The first listener is gone by now, so no second late listener is added and the one from the
    // first round runs once.
    Send(EventNames::REMOTE_FEATCHED);
    EXPECT_EQ(selfRemoving, 1);
    EXPECT_EQ(lateAdded, 1);
}

TEST_F(EventBusTest, SnapshotStillCallsAListenerRemovedMidDispatch) {
    int bCalls = 0;
    Bus::ListenerId b = 0;
    // Registered first so that it runs before b. The first dispatch still calls b, the second no
    // longer does, hence one call in total.
    Bus::AddListener(EventNames::INTER_CLOSED, [&](const EventData&) { Bus::RemoveListener(EventNames::INTER_CLOSED, b); });
    b = Bus::AddListener(EventNames::INTER_CLOSED, [&](const EventData&) { ++bCalls; });
    Send(EventNames::INTER_CLOSED);
    Send(EventNames::INTER_CLOSED);
    EXPECT_EQ(bCalls, 1);
}

TEST_F(EventBusTest, DestroyedOwnerIsSkippedEvenWhenDestroyedMidDispatch) {
    Listener* a = Make("A");
    Listener* b = Make("B");
    Bus::AddListener(EventNames::REWARD_CLOSED, a, &Listener::OnEvent);
    Bus::AddListener(EventNames::REWARD_CLOSED, b, &Listener::OnEvent);
    // No RemoveListener call: destroying the owner alone must silence the entry and take it out of
    // the count.
    scene.DestroyImmediate(a->gameObject());
    Send(EventNames::REWARD_CLOSED, "x");
    EXPECT_EQ(g_heard, (std::vector<std::string>{"B:x"}));
    EXPECT_EQ(Bus::ListenerCount(EventNames::REWARD_CLOSED), 1u);

    // An earlier listener of the same dispatch destroys a later owner.
    g_heard.clear();
    // Without this, B would still be registered and would add "B:y" to a list that must stay
    // empty.
    Bus::ClearAll();
    Listener* c = Make("C");
    Bus::AddListener(EventNames::REWARD_CLOSED, [&](const EventData&) { scene.DestroyImmediate(c->gameObject()); });
    // Must come after the lambda, so that C dies before its turn. Unlike a listener that was
    // merely removed, a destroyed owner is not called from the running dispatch.
    Bus::AddListener(EventNames::REWARD_CLOSED, c, &Listener::OnEvent);
    Send(EventNames::REWARD_CLOSED, "y");
    EXPECT_TRUE(g_heard.empty());
}

TEST(EventDataTest, ConstructorOrderAndDefaults) {
    EventData empty;
    EXPECT_TRUE(empty.E_ListGO.empty());
    EXPECT_EQ(empty.E_Int, 0);
    // The two vectors differ, so swapped position and rotation arguments would fail the checks on
    // y and z.
    EventData d(nullptr, nullptr, 7, {1, 2, 3}, "s", nullptr, {0, 0, 90}, true);
    EXPECT_EQ(d.E_Int, 7);
    EXPECT_EQ(d.E_Vector3.y, 2);
    EXPECT_EQ(d.E_Vector3Rotation.z, 90);
    EXPECT_EQ(d.E_String, "s");
    EXPECT_TRUE(d.E_Bool);
}
