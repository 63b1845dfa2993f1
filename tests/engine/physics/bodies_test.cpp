/*
 * Checks that physics bodies, colliders and joints keep in step with the scene objects that own
 * them. Tests build objects with the fixture's helpers, change them through transforms,
 * activation, layers or parenting, call Step, and then compare the body state, spatial queries or
 * recorded callbacks with positions worked out from the setup. Changes made by code are expected
 * to reach the simulation at the next Step, while collider attachment is expected at once.
 * Sleeping bodies and mirrored scales get particular attention, since there a change is easily
 * missed.
 */
#include "physics_fixture.hpp"

#include "engine/physics/fixed_joint2d.hpp"
#include "engine/physics/hinge_joint2d.hpp"

namespace eng::test {

TEST_F(PhysicsTest, MovedTransformTeleportsItsBody) {
    GameObject* box = Box("box", {0, 5}, {1, 1}, true);
    auto* rb = box->GetComponent<Rigidbody2D>();
    // Lets the body fall for a few steps first, so the move is applied to a body already in motion
    // and not to one just created.
    Step(5);
    box->transform().setPosition({10, 20});
    box->transform().setEulerAngles({0, 0, 30});
    Step();
    EXPECT_NEAR(rb->position().x, 10.0f, 1e-3f);
    EXPECT_NEAR(rb->position().y, 20.0f, 0.1f);  // one step of fall
    EXPECT_NEAR(rb->rotation(), 30.0f, 1e-2f);
    EXPECT_TRUE(Physics2D::OverlapPoint({10, 20}));
    // The old place must be empty as well: moving the body without updating what queries see would
    // leave a ghost here.
    EXPECT_FALSE(Physics2D::OverlapPoint({0, 5}));

    // A body-less collider moves its own static body.
    GameObject* wall = Box("wall", {-10, 0}, {1, 1}, false);
    wall->transform().setPosition({-20, 0});
    Step();
    EXPECT_EQ(Physics2D::OverlapPoint({-20, 0}), wall->GetComponent<Collider2D>());
}

TEST_F(PhysicsTest, MirroredChildColliderIsPlacedMirrored) {
    GameObject* root = scene.CreateGameObject("car");
    root->transform().setPosition({5, 5});
    root->AddComponent<Rigidbody2D>()->setGravityScale(0);
    GameObject* part = scene.CreateGameObject("bumper", &root->transform());
    part->transform().setLocalPosition({2, 0});
    auto* box = part->AddComponent<BoxCollider2D>();
    box->setSize({1, 0.5f});
    box->setOffset({0.5f, 0});  // the bumper sticks out forward
    // Root at 5, part at 2 and offset 0.5 add up to 7.5. This is read before any Step, so bounds
    // must be right as soon as the collider is set up.
    EXPECT_NEAR(box->bounds().center.x, 7.5f, 1e-3f);
    EXPECT_EQ(box->attachedRigidbody(), root->GetComponent<Rigidbody2D>());

    root->transform().setLocalScale({-1, 1, 1});
    Step();
    // The mirror flips the part's position and the collider's offset alike: 5 - (2 + 0.5) = 2.5.
    // Flipping only the position would give 3.5. The width must stay a positive 1.
    EXPECT_NEAR(box->bounds().center.x, 2.5f, 1e-3f);
    EXPECT_NEAR(box->bounds().size().x, 1.0f, 0.05f);
    // The mirrored box spans x from 2.0 to 3.0 and y from 4.75 to 5.25, so this point is inside
    // it, while the former centre at 7.5 is now outside.
    EXPECT_TRUE(box->OverlapPoint({2.2f, 5.1f}));
    EXPECT_FALSE(box->OverlapPoint({7.5f, 5}));

    root->transform().setLocalScale({-2, 2, 1});
    Step();
    // Scale 2 doubles the 2.5 reach to 5, putting the centre at x = 0, and turns the 0.5 height
    // into 1.
    EXPECT_NEAR(box->bounds().center.x, 5 - 5.0f, 1e-3f);
    EXPECT_NEAR(box->bounds().size().y, 1.0f, 0.05f);
}

TEST_F(PhysicsTest, HingeLimitsHoldForBothFacings) {
    // A motor drives each arm into its upper limit; the mirrored arm ends mirrored.
    float worldAngle[2] = {0, 0};
    for (int facing = 0; facing < 2; ++facing) {
        // Both arms are built at the origin, so the first must be gone before the second appears.
        scene.Clear();
        GameObject* arm = Box("arm", {0, 0}, {2, 0.2f}, true);
        // Facing 0 is the plain arm and facing 1 the one mirrored in x.
        arm->transform().setLocalScale({facing ? -1.0f : 1.0f, 1, 1});
        arm->GetComponent<Rigidbody2D>()->setGravityScale(0);
        auto* hinge = arm->AddComponent<HingeJoint2D>();
        hinge->setUseLimits(true);
        hinge->setLimits({-10, 40});
        hinge->setUseMotor(true);
        hinge->setMotor({90, 1000});
        Step(100);
        // The joint reports its angle in the object's own sense, so both facings must read 40 even
        // though the bodies turn opposite ways in the world.
        EXPECT_NEAR(hinge->jointAngle(), 40.0f, 1.0f);
        EXPECT_EQ(hinge->limits().max, 40.0f);  // reads back as written
        worldAngle[facing] = arm->GetComponent<Rigidbody2D>()->rotation();
    }
    EXPECT_NEAR(worldAngle[0], -worldAngle[1], 1.0f);
    // Without this, two arms that never moved would satisfy the mirror check above, since 0 equals
    // -0.
    EXPECT_GT(std::fabs(worldAngle[0]), 30.0f);
}

TEST_F(PhysicsTest, StartAsleepStaysAsleepUntilHit) {
    Ground();
    scene.BeginBuild();  // the sleep mode is set before the body exists
    GameObject* crate = scene.CreateGameObject("crate");
    crate->transform().setPosition({0, 3});
    crate->AddComponent<Rigidbody2D>()->setSleepMode(RigidbodySleepMode2D::StartAsleep);
    crate->AddComponent<BoxCollider2D>();
    scene.EndBuild();
    auto* rb = crate->GetComponent<Rigidbody2D>();
    Step(50);
    EXPECT_FALSE(rb->IsAwake());
    // After 50 steps in mid-air an awake body would have dropped well below 3; the tight tolerance
    // shows that gravity never touched this one.
    EXPECT_NEAR(crate->transform().position().y, 3.0f, 1e-5f);
    Ball("hammer", {0, 5}, 0.3f);
    // Stops at the step that wakes the crate and gives up after 60, so a missed hit ends in a
    // failed check and not an endless loop.
    for (int i = 0; i < 60 && !rb->IsAwake(); ++i) Step();
    EXPECT_TRUE(rb->IsAwake());
    Step(60);
    EXPECT_LT(crate->transform().position().y, 1.0f);  // it fell once woken
}

// A sleeping body is looked at only when something moved it: every kind of move made by code
// still reaches it (its own transform, a plain parent, a part below it, a new parent), and it
// falls once woken.
TEST_F(PhysicsTest, SleepingBodiesFollowMovesMadeByCode) {
    struct Rig {
        GameObject *holder, *crate, *part;
    };
    struct Case {
        const char* what;
        // A plain function pointer, so the moves below can't capture anything; all they need comes
        // in through the scene and the rig.
        void (*move)(Scene&, const Rig&);
        // Each holder starts at height 0 with the crate 3 above it and the part 1 to its right.
        // Raising the holder by 4 therefore expects the body at {0, 7} and the part at {1, 7}.
        Vec2 body;  // where the crate's body must be, relative to its holder's start
        Vec2 part;  // where its part's collider must be found
    };
    const Case cases[] = {
        {"its own transform", [](Scene&, const Rig& r) { r.crate->transform().setPosition(r.holder->transform().position() + Vec3(2, 5, 0)); }, {2, 5}, {3, 5}},
        {"a plain parent", [](Scene&, const Rig& r) { r.holder->transform().setPosition(r.holder->transform().position() + Vec3(0, 4, 0)); }, {0, 7}, {1, 7}},
        {"a part below it", [](Scene&, const Rig& r) { r.part->transform().setLocalPosition({-1, 0, 0}); }, {0, 3}, {-1, 3}},
        {"a new parent",
         [](Scene& s, const Rig& r) {
             GameObject* other = s.CreateGameObject("other");
             other->transform().setPosition(r.holder->transform().position() + Vec3(0, 10, 0));
             // Passing false keeps the crate's local position, so 3 above a parent raised by 10
             // gives the expected 13. Keeping the world position would leave it at 3.
             r.crate->transform().SetParent(&other->transform(), false);
         },
         {0, 13}, {1, 13}},
    };
    float x = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Earlier rigs stay in the scene, so each case gets its own column 20 units on, where the
        // others can't meet it or answer its queries.
        x += 20;
        // The build bracket delays body creation until the sleep mode is set, and lets the whole
        // hierarchy come alive together.
        scene.BeginBuild();
        Rig r;
        r.holder = scene.CreateGameObject("holder");
        r.holder->transform().setPosition({x, 0});
        r.crate = scene.CreateGameObject("crate", &r.holder->transform());
        r.crate->transform().setLocalPosition({0, 3, 0});
        r.crate->AddComponent<Rigidbody2D>()->setSleepMode(RigidbodySleepMode2D::StartAsleep);
        r.crate->AddComponent<BoxCollider2D>();
        r.part = scene.CreateGameObject("part", &r.crate->transform());
        r.part->transform().setLocalPosition({1, 0, 0});
        auto* partCollider = r.part->AddComponent<BoxCollider2D>();
        partCollider->setSize({0.5f, 0.5f});
        scene.EndBuild();
        auto* rb = r.crate->GetComponent<Rigidbody2D>();
        Step(3);
        ASSERT_FALSE(rb->IsAwake());
        c.move(scene, r);
        // One step must be enough to carry the move across, and the body stays asleep through it,
        // so the positions below can be compared without allowing for any fall.
        Step();
        EXPECT_NEAR(rb->position().x, x + c.body.x, 1e-4f);
        EXPECT_NEAR(rb->position().y, c.body.y, 1e-4f);
        // Asks for the part's collider by identity: its shape belongs to the crate's body and must
        // have moved along, or on its own in the case where only the part moved.
        EXPECT_EQ(Physics2D::OverlapPoint({x + c.part.x, c.part.y}), partCollider);
        rb->WakeUp();
        Step(30);
        EXPECT_LT(rb->position().y, c.body.y - 1.0f);  // woken, it falls and is written back
        EXPECT_NEAR(r.crate->transform().position().y, rb->position().y, 1e-4f);
    }
}

// A sleeping body's new layer reaches the contacts it already has.
TEST_F(PhysicsTest, SleepingBodysLayerChangeEndsItsContact) {
    Physics2D::IgnoreLayerCollision(0, 5, true);  // before: a matrix change refilters everything
    Ground();
    GameObject* crate = Box("crate", {0, 0.5f}, {1, 1}, true);
    auto* rec = crate->AddComponent<Recorder>();
    auto* rb = crate->GetComponent<Rigidbody2D>();
    // A contact made by a sleeping body is the point of the test, so it waits for sleep, for at
    // most 300 steps, and the assertion then confirms it.
    for (int i = 0; i < 300 && rb->IsAwake(); ++i) Step();
    ASSERT_FALSE(rb->IsAwake());
    ASSERT_EQ(rec->enters, 1);
    // Layer 5 ignores the ground's layer 0, so the existing contact is no longer allowed. The next
    // Step must end it although nothing has moved or woken the crate.
    crate->setLayer(5);
    Step();
    EXPECT_EQ(rec->exits, 1);
}

TEST_F(PhysicsTest, RestingStackFallsAsleep) {
    Ground();
    std::vector<Rigidbody2D*> stack;
    for (int i = 0; i < 4; ++i)
        stack.push_back(Box("b" + std::to_string(i), {0, 0.5f + i * 1.0f}, {1, 1}, true)->GetComponent<Rigidbody2D>());
    Step(300);
    for (auto* rb : stack) EXPECT_FALSE(rb->IsAwake()) << rb->name();
    // The boxes start exactly touching at heights 0.5, 1.5, 2.5 and 3.5. The top one staying near
    // 3.5 shows that the stack neither sank nor toppled before sleeping.
    EXPECT_NEAR(stack.back()->position().y, 3.5f, 0.05f);
}

TEST_F(PhysicsTest, OverloadedWeldBreaksOnceAndTheJointGoes) {
    Ground();
    GameObject* a = Box("a", {0, 0.5f}, {1, 1}, true);
    GameObject* b = Box("b", {0, 1.5f}, {1, 1}, true);
    auto* weld = b->AddComponent<FixedJoint2D>();
    weld->setConnectedBody(a->GetComponent<Rigidbody2D>());
    weld->setBreakForce(200);  // far above b's own weight
    auto* rec = b->AddComponent<Recorder>();
    Step(30);
    EXPECT_EQ(rec->breaks, 0);
    EXPECT_TRUE(weld->isConnected());
    EXPECT_LT(weld->reactionForce().magnitude(), 200.0f);

    // Far more than the weld can bear, so it gives way within the single Step that follows.
    b->GetComponent<Rigidbody2D>()->AddForce({0, 5000}, ForceMode2D::Impulse);
    Step();
    EXPECT_EQ(rec->breaks, 1);
    // The joint is looked up again because the weld pointer must not be used from here on: the
    // component it pointed to is gone.
    EXPECT_EQ(b->GetComponent<FixedJoint2D>(), nullptr);  // the joint component went at frame end
    Step(30);
    // The steps after the break must not report it a second time.
    EXPECT_EQ(rec->breaks, 1);
    EXPECT_GT(b->transform().position().y, 5.0f);  // flew off on its own
}

TEST_F(PhysicsTest, JointsSurviveDeactivationOfEitherObject) {
    GameObject* a = Box("a", {0, 0}, {1, 1}, false);
    // A static body to hang from. There is no ground in this test, so only the weld keeps b at
    // height 0.
    a->AddComponent<Rigidbody2D>()->setBodyType(RigidbodyType2D::Static);
    GameObject* b = Box("b", {1, 0}, {1, 1}, true);
    auto* weld = b->AddComponent<FixedJoint2D>();
    weld->setConnectedBody(a->GetComponent<Rigidbody2D>());
    Step(10);
    EXPECT_NEAR(b->transform().position().y, 0.0f, 0.01f);
    // Each side is switched off and on in turn: first the object that carries the joint, then the
    // one it is connected to.
    for (GameObject* off : {b, a}) {
        off->SetActive(false);
        Step();
        off->SetActive(true);
        Step();
        EXPECT_TRUE(weld->isConnected());
        Step(30);
        // Had the joint not come back, b would have fallen far beyond 0.05 in these 30 steps, even
        // if it still claimed to be connected.
        EXPECT_NEAR(b->transform().position().y, 0.0f, 0.05f) << off->name();
    }
}

// The tree is crate > lid > wheel > hub, with spare also under crate. A collider belongs to the
// nearest body at or above it, so a body added to the root may take the lid but must stop at the
// wheel, which has its own.
TEST_F(PhysicsTest, BodyAddedLaterTakesTheCollidersBelowButNotANestedBodysOnes) {
    GameObject* root = scene.CreateGameObject("crate");
    GameObject* part = scene.CreateGameObject("lid", &root->transform());
    GameObject* wheel = scene.CreateGameObject("wheel", &part->transform());
    GameObject* hub = scene.CreateGameObject("hub", &wheel->transform());
    GameObject* off = scene.CreateGameObject("spare", &root->transform());
    auto* lid = part->AddComponent<BoxCollider2D>();
    auto* rim = wheel->AddComponent<CircleCollider2D>();
    auto* nut = hub->AddComponent<CircleCollider2D>();
    auto* spare = off->AddComponent<BoxCollider2D>();
    auto* wheelBody = wheel->AddComponent<Rigidbody2D>();
    // Hidden before the root gets its body, so the spare can't be picked up at that moment and has
    // to attach when it is shown.
    off->SetActive(false);
    ASSERT_EQ(lid->attachedRigidbody(), nullptr);
    ASSERT_EQ(rim->attachedRigidbody(), wheelBody);
    ASSERT_EQ(nut->attachedRigidbody(), wheelBody);

    auto* body = root->AddComponent<Rigidbody2D>();
    // Attachment is expected as soon as the body is added, with no Step in between.
    EXPECT_EQ(lid->attachedRigidbody(), body);
    EXPECT_EQ(rim->attachedRigidbody(), wheelBody);
    EXPECT_EQ(nut->attachedRigidbody(), wheelBody);
    off->SetActive(true);  // a part shown later finds the body on its own
    EXPECT_EQ(spare->attachedRigidbody(), body);

    // Shown all at once, as a city is: a collider ahead of the body on the same object and
    // the parts below all end on it.
    GameObject* hidden = scene.CreateGameObject("hidden crate");
    // Hidden before its components are added, so nothing is attached until SetActive(true) brings
    // the collider, the body and the child alive in one go.
    hidden->SetActive(false);
    auto* front = hidden->AddComponent<BoxCollider2D>();
    auto* hiddenBody = hidden->AddComponent<Rigidbody2D>();
    auto* below = scene.CreateGameObject("hidden lid", &hidden->transform())->AddComponent<BoxCollider2D>();
    hidden->SetActive(true);
    EXPECT_EQ(front->attachedRigidbody(), hiddenBody);
    EXPECT_EQ(below->attachedRigidbody(), hiddenBody);
}

}  // namespace eng::test
