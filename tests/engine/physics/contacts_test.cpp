/*
 * Checks which collision and trigger callbacks reach which components, in what order and with what
 * data. Small listener components write to shared logs or count calls, and the tests step the
 * simulation until a landing, then compare what was heard with what each type handles. Other tests
 * destroy or deactivate objects around a contact and check that the survivors hear an exit where
 * one is due and the removed ones hear nothing further. The last one covers the rules that stop
 * two colliders from touching at all.
 */
#include "physics_fixture.hpp"

#include <algorithm>
#include <memory>

namespace eng::test {

namespace {
enum class Kill { Self, Other, OtherNow };

// Destroys something from inside its enter callback.
class Killer : public Component {
public:
    // Choose this before the first contact, since the callback acts on it at once.
    Kill what = Kill::Self;
    int enters = 0;
    void OnCollisionEnter2D(const Collision2D& c) override {
        // Counted before anything is destroyed, so the count is right even when the kill takes
        // effect inside this call.
        ++enters;
        switch (what) {
            case Kill::Self: Destroy(gameObject()); break;
            case Kill::Other: Destroy(c.gameObject); break;
            // Unlike Destroy, which leaves the object in place until the frame ends, this removes
            // it while contact events are still being delivered.
            case Kill::OtherNow: gameObject()->scene()->DestroyImmediate(c.gameObject); break;
        }
    }
};
// Components that each handle only some of the contact callbacks, noting what they hear.
class Listener : public Component {
public:
    std::string who;
    // Borrowed from the test and used by Note without a check, so it must be set before any
    // callback can arrive. Add does this straight after creating the component.
    std::vector<std::string>* log = nullptr;

protected:
    void Note(const char* what) const { log->push_back(who + "." + what); }
};
class HearsNothing : public Listener {};
class HearsEnter : public Listener {
    void OnCollisionEnter2D(const Collision2D&) override { Note("enter"); }
};
// Overrides nothing itself: the inherited handler has to count when the type's callbacks are
// worked out.
class HearsEnterByItsBase : public HearsEnter {};
class HearsExitAndTriggers : public Listener {
    void OnCollisionExit2D(const Collision2D&) override { Note("exit"); }
    void OnTriggerEnter2D(Collider2D*) override { Note("triggerEnter"); }
    void OnTriggerExit2D(Collider2D*) override { Note("triggerExit"); }
};
// Asks for stays without handling the enter that starts them.
class AsksForStays : public Listener {
    // Wishing for stays and handling them are separate bits in the callback mask, and this type is
    // expected to report both.
    bool wantsStayCallbacks() const override { return true; }
    void OnCollisionStay2D(const Collision2D&) override { Note("stay"); }
};
// Cloneable lets Instantiate copy this component, so the test can check that a copy knows its
// callbacks too.
class CopiedEnter : public Cloneable<CopiedEnter, Listener> {
    void OnCollisionEnter2D(const Collision2D&) override { Note("enter"); }
};

template <class T>
T* Add(GameObject* go, const char* who, std::vector<std::string>& log) {
    T* c = go->AddComponent<T>();
    c->who = who;
    c->log = &log;
    return c;
}
}  // namespace

TEST_F(PhysicsTest, ContactEventsReachExactlyTheComponentsWhoseTypesHandleThem) {
    using C = Component;
    std::vector<std::string> ballLog, groundLog;
    GameObject* ground = Ground();
    Add<HearsNothing>(ground, "quiet", groundLog);
    Add<HearsExitAndTriggers>(ground, "ground", groundLog);
    // The zone covers heights 2 to 4 and the ball starts inside it at 3. It therefore enters the
    // trigger first, leaves it once its centre is below 1.5, and lands at about 0.5, which fixes
    // the order of the log.
    GameObject* zone = Box("zone", {0, 3}, {2, 2}, false);
    zone->GetComponent<BoxCollider2D>()->setIsTrigger(true);
    GameObject* ball = Ball("ball", {0, 3}, 0.5f);
    // contactCallbacks returns a bit mask of the handlers that the component's type overrides; a
    // type with none gets 0 and need not be called.
    EXPECT_EQ(Add<HearsNothing>(ball, "a", ballLog)->contactCallbacks(), 0u);
    EXPECT_EQ(Add<HearsEnter>(ball, "b", ballLog)->contactCallbacks(), C::kCollisionEnter);
    EXPECT_EQ(Add<HearsEnterByItsBase>(ball, "c", ballLog)->contactCallbacks(), C::kCollisionEnter);
    // A component made outside AddComponent is of no known type: it is asked about everything.
    auto* unknown = static_cast<HearsEnter*>(ball->AttachComponent(std::make_unique<HearsEnter>()));
    unknown->who = "d";
    unknown->log = &ballLog;
    EXPECT_EQ(unknown->contactCallbacks(), C::kAllContactCallbacks);
    EXPECT_EQ(Add<HearsExitAndTriggers>(ball, "e", ballLog)->contactCallbacks(),
              C::kCollisionExit | C::kTriggerEnter | C::kTriggerExit);
    EXPECT_EQ(ball->transform().contactCallbacks(), 0u);
    EXPECT_EQ(ball->GetComponent<Rigidbody2D>()->contactCallbacks(), 0u);
    Step();
    // Added after the collider was made: the landing is where the collider learns of it.
    EXPECT_EQ(Add<AsksForStays>(ball, "f", ballLog)->contactCallbacks(), C::kCollisionStay | C::kStayWish);
    // Steps until b hears the landing, for at most 100 steps. The five steps after that give f
    // time to collect its stays.
    for (int i = 0; i < 100 && std::count(ballLog.begin(), ballLog.end(), "b.enter") == 0; ++i) Step();
    Step(5);
    ASSERT_GE(ballLog.size(), 8u);
    // One trigger enter and exit for e, then the landing heard by b, c and d in the order they
    // were added. Neither a nor e may appear for the landing, as they don't handle an enter.
    EXPECT_EQ(std::vector<std::string>(ballLog.begin(), ballLog.begin() + 5),
              (std::vector<std::string>{"e.triggerEnter", "e.triggerExit", "b.enter", "c.enter", "d.enter"}));
    // Everything after those five entries must be a stay for f, so no component hears an enter
    // twice or a stay it did not ask for.
    EXPECT_EQ(std::count(ballLog.begin(), ballLog.end(), "f.stay"), static_cast<long>(ballLog.size() - 5));
    // The ground's listeners handle exits and triggers but not enters, so the landing leaves no
    // trace until the ball is deactivated.
    EXPECT_TRUE(groundLog.empty());
    ball->SetActive(false);
    EXPECT_EQ(groundLog, std::vector<std::string>{"ground.exit"});

    GameObject* original = scene.CreateGameObject("original");
    original->AddComponent<CopiedEnter>();
    GameObject* copy = scene.Instantiate(original);
    EXPECT_EQ(copy->GetComponent<CopiedEnter>()->contactCallbacks(), C::kCollisionEnter);
}

TEST_F(PhysicsTest, EnterReportsTheOtherSideAndTheImpactBeforeTheResponse) {
    GameObject* ground = Ground();
    auto* gr = ground->AddComponent<Recorder>();
    GameObject* ball = Ball("ball", {0, 3}, 0.5f);
    auto* br = ball->AddComponent<Recorder>();
    for (int i = 0; i < 100 && br->enters == 0; ++i) Step();
    ASSERT_EQ(br->enters, 1);
    ASSERT_EQ(gr->enters, 1);
    // Seen from the ball: gameObject is the thing it hit, while the fields starting with "other"
    // name the ball's own collider and body.
    const Collision2D& c = br->lastEnter;
    EXPECT_EQ(c.gameObject, ground);
    EXPECT_EQ(c.otherCollider, ball->GetComponent<Collider2D>());
    EXPECT_EQ(c.otherRigidbody, ball->GetComponent<Rigidbody2D>());
    // The ground has a collider but no rigidbody component, so this is null and handlers must
    // allow for it.
    EXPECT_EQ(c.rigidbody, nullptr);
    ASSERT_GE(c.contactCount, 1);
    EXPECT_NEAR(c.contacts[0].normal.y, 1.0f, 1e-3f);  // away from the ground, into the ball
    EXPECT_GT(c.contacts[0].normalImpulse, 0.0f);
    // Falling 2.5 m: the ground approaches the ball at about 7 m/s.
    EXPECT_GT(c.relativeVelocity.y, 5.0f);
    // Both sides describe the same impact from opposite ends, so the velocity and the normal keep
    // their size and change sign.
    EXPECT_NEAR(gr->lastEnter.relativeVelocity.y, -c.relativeVelocity.y, 1e-4f);
    EXPECT_NEAR(gr->lastEnter.contacts[0].normal.y, -1.0f, 1e-3f);
    Step(5);
    EXPECT_EQ(br->enters, 1);
    EXPECT_EQ(br->stays, 0);  // nobody asked for stays
}

TEST_F(PhysicsTest, StayCallbacksOnlyForComponentsThatAskForThem) {
    Ground();
    // Starts 0.01 into the ground, so contact begins at once. Of the ten steps one brings the
    // enter, leaving about nine for stays.
    GameObject* ball = Ball("ball", {0, 0.49f}, 0.5f);
    auto* asks = ball->AddComponent<Recorder>();
    asks->stay = true;
    auto* quiet = ball->AddComponent<Recorder>();
    Step(10);
    EXPECT_EQ(asks->enters, 1);
    EXPECT_GE(asks->stays, 8);
    // Two recorders sit on the same ball, so the wish for stays has to be honoured per component
    // and not per object.
    EXPECT_EQ(quiet->stays, 0);
}

TEST_F(PhysicsTest, DestroyingInsideEnterIsSafeAndTheDeadHearNothingMore) {
    struct Case {
        Kill what;
        bool groundSurvives;
        bool groundHearsExit;
    };
    const Case cases[] = {
        {Kill::Self, true, true},       // the ball goes at frame end; its exit reaches the ground
        {Kill::Other, false, false},    // the ground goes
        {Kill::OtherNow, false, false}, // the ground goes at once, mid-delivery
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(static_cast<int>(k.what));
        scene.Clear();
        GameObject* ground = Ground();
        auto* gr = ground->AddComponent<Recorder>();
        // Handles turn false once their object is gone. They are what may be checked after a kill,
        // when the raw pointers may no longer be used.
        Handle<GameObject> groundH(ground);
        // Two balls landing in the same step: the second's events follow the first's kill.
        GameObject* a = Ball("a", {-1, 0.6f}, 0.5f);
        GameObject* b = Ball("b", {1, 0.6f}, 0.5f);
        auto* ka = a->AddComponent<Killer>();
        ka->what = k.what;
        auto* rb = b->AddComponent<Recorder>();
        Handle<GameObject> aH(a);
        Handle<Killer> kaH(ka);
        // The handle is tested before the count because the killer may disappear along with its
        // own ball.
        for (int i = 0; i < 30 && kaH && kaH->enters == 0; ++i) Step();
        Step(3);
        EXPECT_TRUE(!kaH || kaH->enters == 1);
        EXPECT_EQ(static_cast<bool>(groundH), k.groundSurvives);
        // The ground's recorder is read only in this branch, the one case in which the ground
        // still exists.
        if (k.what == Kill::Self) {
            EXPECT_FALSE(aH);
            // Both balls landed, and only the destroyed one produced an exit; b still rests on the
            // ground and so hears none.
            EXPECT_EQ(gr->enters, 2);
            EXPECT_EQ(gr->exits, 1);  // from the ball that went away
            EXPECT_EQ(rb->exits, 0);
        } else {
            // b lost its ground: it heard the exit unless the ground died mid-delivery.
            EXPECT_LE(rb->enters, 1);
            // With Destroy the ground lasts until the frame ends, so each enter b heard is matched
            // by an exit. With immediate destruction b hears no exit.
            EXPECT_EQ(rb->exits, k.what == Kill::Other ? rb->enters : 0);
        }
        Step(20);  // nothing dangling
    }
}

TEST_F(PhysicsTest, DeactivatingAnObjectSendsExitsForItsContactsAndTriggers) {
    GameObject* ground = Ground();
    auto* gr = ground->AddComponent<Recorder>();
    GameObject* zone = Box("zone", {0, 2}, {4, 4}, false);
    zone->GetComponent<BoxCollider2D>()->setIsTrigger(true);
    auto* zr = zone->AddComponent<Recorder>();
    GameObject* box = Box("box", {0, 0.5f}, {1, 1}, true);
    auto* boxRec = box->AddComponent<Recorder>();
    Step(3);
    ASSERT_EQ(gr->enters, 1);
    ASSERT_EQ(zr->triggerEnters, 1);
    box->SetActive(false);
    // At once, while the object can still be looked at.
    EXPECT_EQ(gr->exits, 1);
    EXPECT_EQ(zr->triggerExits, 1);
    // Exits go to the partners left behind, not to the object being switched off.
    EXPECT_EQ(boxRec->exits, 0);
    EXPECT_EQ(gr->log.back(), "exit:box");
    // The trigger zone also covers this point, so triggers are left out of the query; otherwise
    // the zone would be found in place of the missing box.
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0.5f}, Layers::Bit(0), QueryTriggerInteraction::Ignore), nullptr);
    Step(3);
    // The later steps must not report the same ended contact again.
    EXPECT_EQ(gr->exits, 1);
    box->SetActive(true);
    Step(3);
    // Coming back in the same place counts as a new contact and a new trigger entry, not a
    // continuation of the old ones.
    EXPECT_EQ(gr->enters, 2);
    EXPECT_EQ(zr->triggerEnters, 2);
}

TEST_F(PhysicsTest, LayerMatrixAndPairExceptionsDecideWhatTouches) {
    Ground();
    GameObject* ball = Ball("ball", {0, 2}, 0.5f, 5);
    Physics2D::IgnoreLayerCollision(0, 5);
    // Set as (0, 5) and read as (5, 0): the order of the layers doesn't matter.
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(5, 0));
    Step(60);
    EXPECT_LT(ball->transform().position().y, -1.0f);  // fell through

    GameObject* ground2 = Box("ground2", {30, -0.5f}, {4, 1}, false);
    GameObject* ball2 = Ball("ball2", {30, 2}, 0.5f);
    // Both objects are on layers that normally collide, so only this exception for the two
    // colliders lets the ball through.
    Physics2D::IgnoreCollision(ball2->GetComponent<Collider2D>(), ground2->GetComponent<Collider2D>());
    Step(60);
    EXPECT_LT(ball2->transform().position().y, -1.0f);

    // A layer change at run time takes effect at the next step.
    GameObject* ball3 = Ball("ball3", {-30, 0.49f}, 0.5f, 5);
    Box("ground3", {-30, -0.5f}, {4, 1}, false);
    // On layer 5 the ball would sink through the ground as the first one did. Back on layer 0 it
    // is pushed from 0.49 up to its resting height of 0.5.
    ball3->setLayer(0);
    Step(30);
    EXPECT_NEAR(ball3->transform().position().y, 0.5f, 0.05f);
}

}  // namespace eng::test
