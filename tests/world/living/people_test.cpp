#include <algorithm>

#include "living_fixture.hpp"

using PeopleTest = LivingFixture;

namespace {
// A static wall the people's wall check sees.
eng::GameObject* Wall(eng::Scene& scene, float x) {
    eng::GameObject* w = scene.CreateGameObject("wall");
    w->setLayer(eng::Layers::NameToLayer(TagAndLayer::buildingLayerMask));
    w->transform().setPosition({x, 3, 0});
    w->AddComponent<eng::BoxCollider2D>()->setSize({0.6f, 6});
    return w;
}
}  // namespace

// A person on flat ground walks left, meets a wall, turns and walks back.
TEST_F(PeopleTest, WalksAndTurnsAtAWall) {
    Ground();
    Wall(scene, -6);
    HumanControl* h = Person({0, 0});
    const float start = X(h);
    float leftMost = start;
    bool turned = false;
    for (int i = 0; i < 60 * 40 && !turned; ++i) {
        Frame();
        leftMost = std::min(leftMost, X(h));
        turned = h->isMoveToRight;
    }
    ASSERT_TRUE(turned) << "never reached the wall";
    EXPECT_LT(leftMost, start - 1.0f) << "did not walk toward the wall";
    EXPECT_GT(leftMost, -6.0f) << "walked through the wall";
    Seconds(12);
    EXPECT_GT(X(h), leftMost + 1.0f) << "did not walk back after turning";
    EXPECT_GT(h->transform()->position().y, 1.2f) << "fell over instead of walking";
}

// What stands lower than a person blocks its way as much as a wall: it turns back before it
// instead of kicking it, and leaves it whole. A canister kicked often enough would go off.
TEST_F(PeopleTest, TurnsAtLowFurnitureAndMachinesAndLeavesThemWhole) {
    struct Case {
        NodeID kind;
        float y;  // centre height of the block standing on the floor
    };
    for (const Case& k : {Case{NodeID::Gas, 1.2f}, Case{NodeID::WoodenBox, 1.0f}}) {
        SCOPED_TRACE(static_cast<int>(k.kind));
        TearDown();
        SetUp();
        Ground();
        BlockBase* block = nullptr;
        Load([&] { block = SpawnFree(k.kind, {-8, k.y}); });
        HumanControl* h = Person({0, 0});
        float leftMost = X(h);
        bool turned = false;
        for (int i = 0; i < 60 * 40 && !turned; ++i) {
            Frame();
            leftMost = std::min(leftMost, X(h));
            turned = h->isMoveToRight;
        }
        ASSERT_TRUE(turned) << "walked in place, or through it";
        EXPECT_LT(leftMost, -2.5f) << "did not walk toward it";
        Seconds(20);
        EXPECT_TRUE(block->gameObject()->activeSelf());
        EXPECT_EQ(block->health(), block->maxHealth) << "kicked by a walking person";
    }
}

// A person off its feet still lands as hard as it falls: thrown against a block, it hurts it.
TEST_F(PeopleTest, AThrownPersonStillHurtsTheBlockItHits) {
    Ground();
    BlockBase* block = nullptr;
    Load([&] { block = SpawnFree(NodeID::WoodenBox, {-4, 1.0f}); });
    HumanControl* h = Person({0, 0});
    Seconds(0.5f);
    for (auto* rb : h->gameObject()->GetComponentsInChildren<eng::Rigidbody2D>()) rb->setVelocity({-25, 4});
    Seconds(0.5f);
    EXPECT_LT(block->health(), block->maxHealth);
}

// Every part of one person wears the same skin, and at least two skins exist.
TEST_F(PeopleTest, EveryPartShowsTheSkinOfItsPerson) {
    Ground();
    for (int i = 0; i < 4; ++i) {
        HumanControl* h = Person({i * 3.0f, 0});
        Frame();
        ASSERT_GE(HumanControl::skin()[0].size(), 2u);
        for (HumanPart* p : h->parts) {
            const auto& list = HumanControl::skin()[static_cast<size_t>(p->bodyType)];
            ASSERT_EQ(list.size(), HumanControl::skin()[0].size()) << "every body type has one picture per skin";
            EXPECT_EQ(p->mainSprite->sprite(), list[static_cast<size_t>(h->skinIndex())]) << p->gameObject()->name();
        }
    }
}

// The people's pictures painted ahead on worker threads are every skin picture a person loads,
// pixel for pixel the ones painted one by one.
TEST_F(PeopleTest, SkinsPaintedAheadAreEverySkinPictureAndMatchOneByOne) {
    const std::vector<std::string> ahead = HumanTemplates::SpritePaths();
    for (const char* folder : {"Texture/Human/Zunder", "Texture/Human/People"})
        for (const std::string& path : eng::Resources::SpritePaths(folder))
            EXPECT_NE(std::find(ahead.begin(), ahead.end(), path), ahead.end()) << path << " is painted when first needed";
    std::vector<eng::SpritePtr> alone;
    for (const std::string& p : ahead) alone.push_back(eng::Resources::LoadSprite(p));
    eng::Resources::UnloadUnused();
    eng::Resources::BeginLoadingSprites(ahead);
    for (size_t i = 0; i < ahead.size(); ++i) {
        eng::SpritePtr batch = eng::Resources::LoadSprite(ahead[i]);
        ASSERT_TRUE(batch && alone[i]) << ahead[i];
        ASSERT_NE(batch, alone[i]) << "painted again, not the cached one";
        const eng::Texture& a = *batch->texture();
        const eng::Texture& b = *alone[i]->texture();
        ASSERT_EQ(a.width(), b.width()) << ahead[i];
        ASSERT_EQ(a.height(), b.height()) << ahead[i];
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) ASSERT_EQ(a.GetPixel32(x, y), b.GetPixel32(x, y)) << ahead[i];
    }
}

// Thrown up, a person goes limp (no forces at all); landing gives back the head's lift.
TEST_F(PeopleTest, GoesLimpInTheAirAndStandsOnLanding) {
    Ground();
    HumanControl* h = Person({0, 0});
    Seconds(0.5f);
    for (auto* rb : h->gameObject()->GetComponentsInChildren<eng::Rigidbody2D>()) rb->setVelocity({0, 9});
    Seconds(0.3f);
    ASSERT_EQ(h->totalFootCollision, 0);
    for (auto* f : h->gameObject()->GetComponentsInChildren<eng::ConstantForce2D>()) {
        EXPECT_EQ(f->force.magnitude(), 0.0f) << f->gameObject()->name();
        EXPECT_EQ(f->torque, 0.0f) << f->gameObject()->name();
    }
    Seconds(3);
    ASSERT_GT(h->totalFootCollision, 0);
    EXPECT_EQ(h->GetComponent<eng::ConstantForce2D>()->force.y, h->headForce.y);
}

// Turns are refused within 1.75 s of the last and within 3 s of a hit; a hit bleeds.
TEST_F(PeopleTest, TurnsAreRateLimitedAndAHitStopsThem) {
    Ground();
    HumanControl* h = Person({0, 0});
    Seconds(0.5f);
    h->Flip();
    ASSERT_TRUE(h->isMoveToRight);
    Seconds(1.0f);
    h->Flip();
    EXPECT_TRUE(h->isMoveToRight) << "second turn within 1.75 s";
    Seconds(1.0f);
    h->parts.back()->IDamage(5, {});
    EXPECT_TRUE(h->isBleeding());
    Seconds(1.0f);
    h->Flip();
    EXPECT_TRUE(h->isMoveToRight) << "turned within 3 s of a hit";
    Seconds(2.5f);
    h->Flip();
    EXPECT_FALSE(h->isMoveToRight);
}

// The root carries no hinge, so joint j belongs to the part after entry j: a turn puts back
// each joint's own part, and leaves the head as it was.
TEST_F(PeopleTest, TurningResetsEachJointsOwnPart) {
    Ground();
    HumanControl* h = Person({0, 0});
    Frame();
    ASSERT_EQ(h->GetComponent<eng::HingeJoint2D>(), nullptr);
    ASSERT_EQ(h->partsHj.size() + 1, h->parts.size());
    eng::Transform* last = h->partsHj.back()->transform();
    for (eng::HingeJoint2D* j : h->partsHj) j->transform()->setLocalEulerAngles({0, 0, 25});
    h->transform()->setLocalEulerAngles({0, 0, 10});
    h->Flip();
    for (eng::HingeJoint2D* j : h->partsHj)
        EXPECT_NEAR(j->transform()->localEulerAngles().z, 0.0f, 1e-3f) << j->gameObject()->name();
    EXPECT_NEAR(last->localEulerAngles().z, 0.0f, 1e-3f);
    EXPECT_NEAR(h->transform()->localEulerAngles().z, 10.0f, 1e-3f) << "the head has no joint to reset";
    EXPECT_LT(h->transform()->localScale().x, 0.0f) << "the person is mirrored";
}

// Dragging the head moves it and the first drag lets a caged person out.
TEST_F(PeopleTest, DraggedByTheHeadLeavesItsCage) {
    Ground();
    HumanControl* h = Person({0, 0});
    Frame();
    h->PushInCage();
    int freed = 0;
    h->outCageAction.AddListener([&] { ++freed; });
    auto* head = h->GetComponent<HumanHead>();
    const float x0 = X(h);
    head->IOnDraging({1, 0});
    head->IOnDraging({1, 0});
    EXPECT_NEAR(X(h), x0 + 2, 1e-3f);
    EXPECT_FALSE(h->isInCage);
    EXPECT_EQ(freed, 1);
    EXPECT_EQ(h->gameObject()->layer(), eng::Layers::NameToLayer(TagAndLayer::humanLayerMask));
}

// Fire hurts people six times over; people never die.
TEST_F(PeopleTest, FireHurtsSixTimesAndNobodyDies) {
    Ground();
    HumanControl* h = Person({0, 0});
    Frame();
    HumanPart* p = h->parts[1];
    p->IDamageByFire(10);
    EXPECT_FLOAT_EQ(p->health(), p->maxHealth - 60);
    p->IDamage(1000, {});
    EXPECT_EQ(p->health(), 0.0f);
    EXPECT_FALSE(p->isDead());
    EXPECT_TRUE(h->gameObject()->activeSelf());
}

// A map's people list that cannot be read leaves the map without people, with one warning;
// records with missing or broken numbers are left out.
TEST_F(PeopleTest, ABrokenPeopleListGivesAMapWithoutPeople) {
    const std::string path = HumanTemplates::PeopleListPath(5);
    const std::string shipped = eng::Resources::LoadText(path).value_or("");
    for (const char* text : {"{not json", "[1, 2]"}) {
        eng::Resources::RegisterText(path, text);
        eng::Log::Clear();
        eng::GameObject* go = scene.Instantiate(*eng::Resources::LoadPrefab("Human/HumanInMap/HumanInMap5"));
        Frame();
        EXPECT_TRUE(go->GetComponentsInChildren<HumanControl>().empty()) << text;
        EXPECT_EQ(CountLogLines("people list of map 5"), 1) << text;
    }
    eng::Resources::RegisterText(path, R"({"people": [{"x": 1, "y": 0}, {"x": "a", "y": 0}, {"y": 3}, 7]})");
    eng::GameObject* go = scene.Instantiate(*eng::Resources::LoadPrefab("Human/HumanInMap/HumanInMap5"));
    Frame();
    EXPECT_EQ(go->GetComponentsInChildren<HumanControl>().size(), 1u);
    eng::Resources::RegisterText(path, shipped);
}

// A seated person sits on the chair's seat and watches the chair (the person's own weight on
// it keeps it awake, so the watch ends early; moving the chair certainly ends it).
TEST_F(PeopleTest, ASeatedPersonSitsOnItsChairAndWatchesIt) {
    Ground();
    BlockBase* chair = nullptr;
    Load([&] { chair = Spawn(NodeID::WoodenChairs, {0, RubblonData::BlockSize(NodeID::WoodenChairs).y / 2}); });
    eng::GameObject* go = scene.Instantiate(*eng::Resources::LoadPrefab("Human/SeatedPerson"));
    go->transform().setPosition({0, 0, 0});
    auto* seat = go->GetComponent<HumanInChair>();
    Seconds(3);
    ASSERT_NE(seat->human, nullptr);
    EXPECT_EQ(seat->chairRb2.get(), chair->rb2);
    eng::Transform* hip = TolveFunction::FindFirstChildWithName(seat->human->transform(), "Low_Body");
    EXPECT_GT(hip->position().y, BlockTemplates::kChairSeatHeight - 0.1f) << "sits on the seat, not on the floor";
    EXPECT_FALSE(seat->human->walking());
    chair->rb2->WakeUp();
    chair->rb2->setVelocity({2, 0});
    Seconds(0.3f);
    EXPECT_TRUE(seat->chairMoved);
}

// Clearing the map takes its people too, with the fire of any that burn.
TEST_F(PeopleTest, ClearingTheMapTakesItsPeopleAndTheirFire) {
    LoadMap(1);
    auto people = [&] { return map->humanInMapHolder->gameObject()->GetComponentsInChildren<HumanControl>(); };
    ASSERT_FALSE(people().empty());
    HumanPart* part = people().front()->parts[1];
    part->IStartBurn();
    ASSERT_TRUE(part->isBurning);
    eng::Handle<eng::ParticleSystem> fire(part->burnEffect());
    ASSERT_TRUE(fire);
    map->ClearOldMap();
    Frame();
    EXPECT_TRUE(people().empty());
    EXPECT_TRUE(!fire || !fire->gameObject()->activeInHierarchy()) << "the fire went back to its pool";
}
