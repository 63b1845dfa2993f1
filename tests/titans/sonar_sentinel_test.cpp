// The sonar sentinel: the dart guns' wind-up and volleys, the dart's implant table (ground,
// block, scaled host, water, gate), darts returned with the host they are stuck in, and the
// whole drop from the palette on the first map.
#include <string>

#include "engine/physics/box_collider2d.hpp"
#include "frame/pool_mgr.hpp"
#include "frame/tag_and_layer.hpp"
#include "skills/skills_toggle.hpp"
#include "titans/v2/sonar/sonar_sentinelv2.hpp"
#include "titans/v2/sonar/sonar_templates.hpp"
#include "titans/v2/titanv2_stuck_shot.hpp"
#include "titans_fixture.hpp"
#include "titans_v2_fixture.hpp"
#include "world/block_base.hpp"
#include "world/obj_base.hpp"

using namespace eng;

namespace {

struct DartTarget : ObjBase {
    int hits = 0;
    int pushes = 0;
    void IDamage(float d, Vec2 p) override {
        ++hits;
        ObjBase::IDamage(d, p);
    }
    void ISetVelocity(Vec2) override { ++pushes; }
};

struct SonarFixture : TitansV2Fixture {
    void SetUp() override {
        TitansV2Fixture::SetUp();
        SonarTemplates::Register();
    }
    SonarSentinelv2* Landed(Vec2 at) {
        MakeGround(-20);
        GameObject* go = Make(SonarSentinelv2::kTemplatePath, at);
        auto* t = go ? go->GetComponent<SonarSentinelv2>() : nullptr;
        if (!t) return nullptr;
        t->SetUI();
        t->SetUpInAppeart();
        for (int i = 0; !t->landed() && i < 600; ++i) Frames(1);
        return t;
    }
    SonarSentinelTitanv2Gun* Gun(SonarSentinelv2* t, const char* name) {
        Transform* g = TolveFunction::FindFirstChildWithName(t->transform(), name);
        return g ? g->gameObject()->GetComponent<SonarSentinelTitanv2Gun>() : nullptr;
    }
    SonarSentinelv2Bullet* Dart(Vec2 at) {
        GameObject* go = pools->SpawnObject(PrefabsSkillName::SonarSentinelTitanv2Bullet, {}, Quat(0, 0, 0, 0), false);
        auto* b = go ? go->GetComponent<SonarSentinelv2Bullet>() : nullptr;
        if (b) b->SetStart(at, {-1, 0}, 1);
        return b;
    }
    // A target with its collider on a child of a holder (as a creature's part sits in its body).
    DartTarget* Target(Vec2 at, float scale, std::string tag = "") {
        GameObject* holder = scene.CreateGameObject("holder");
        GameObject* go = scene.CreateGameObject("target", &holder->transform());
        go->setLayer(Layer(TagAndLayer::buildingLayerMask));
        go->transform().setPosition({at.x, at.y, 0});
        go->transform().setLocalScale({scale, scale, 1});
        go->AddComponent<BoxCollider2D>()->setSize({2, 2});
        if (!tag.empty()) go->setTag(tag);
        auto* t = go->AddComponent<DartTarget>();
        t->maxHealth = 1e6f;
        t->setHealth(1e6f);
        return t;
    }
    Collider2D* Col(Component* c) { return c->gameObject()->GetComponent<Collider2D>(); }
    bool UnderSkillHolder(Component* c) { return c->transform()->parent() == pools->skillObjHolder.get(); }
};

TEST_F(SonarFixture, EachDartGunWindsUpOneSecondThenFiresAVolleyOfEightToElevenDartsEveryFifteenHundredths) {
    SonarSentinelv2* t = Landed({0, 0});
    ASSERT_TRUE(t && t->landed());
    SonarSentinelTitanv2Gun* g1 = Gun(t, "gun1");
    SonarSentinelTitanv2Gun* g2 = Gun(t, "gun2");
    ASSERT_TRUE(g1 && g2);
    auto volleys = [&] { return g1->volleys() + g2->volleys(); };
    Titanv2Controls::HoldSticks({}, {-1, -0.2f});
    Seconds(0.95f);
    EXPECT_EQ(volleys(), 0) << "nothing before the one-second wind-up";
    Seconds(1.0f);
    // 1 s of fire at 0.15 s (rounded up to whole frames): 6 to 8 volleys of whichever arm fires.
    const int v = volleys();
    EXPECT_GE(v, 6);
    EXPECT_LE(v, 8 * 2);
    EXPECT_EQ(Played(audioEnum::SonarSentinelTitanv2Fire), v) << "one sound a volley";
    const int darts = g1->dartsFired() + g2->dartsFired();
    EXPECT_GE(darts, v * SonarSentinelTitanv2Gun::kMinDarts);
    EXPECT_LE(darts, v * SonarSentinelTitanv2Gun::kMaxDarts);
    Titanv2Controls::ReleaseSticks();
    Seconds(0.5f);
    EXPECT_EQ(volleys(), v) << "letting go stops the guns";
}

TEST_F(SonarFixture, TheImplantTableDecidesWhereADartGoes) {
    // Ground: it stays where it struck, unparented, without harming anything.
    {
        DartTarget* ground = Target({0, 0}, 1, std::string(TagAndLayer::groundTag));
        SonarSentinelv2Bullet* d = Dart({0, 0});
        d->ImplantTarget(Col(ground));
        EXPECT_TRUE(d->lodged());
        EXPECT_TRUE(d->gameObject()->activeSelf());
        EXPECT_TRUE(UnderSkillHolder(d));
        EXPECT_EQ(ground->hits, 0);
        EXPECT_FALSE(Col(d)->enabled()) << "a lodged dart is a decoration";
    }
    // An unscaled object: damaged, pushed, and the dart rides beside it under its parent.
    {
        DartTarget* obj = Target({10, 0}, 1);
        SonarSentinelv2Bullet* d = Dart({10, 0});
        d->ImplantTarget(Col(obj));
        EXPECT_EQ(obj->hits, 1);
        EXPECT_EQ(obj->pushes, 1);
        EXPECT_TRUE(d->lodged());
        EXPECT_EQ(d->transform()->parent(), obj->transform()->parent());
        EXPECT_EQ(d->rb2->velocity().magnitude(), 0);
    }
    // A scaled object: damaged and pushed, and the dart is returned at once; nothing of the
    // implant runs on the returned dart afterwards.
    {
        DartTarget* big = Target({20, 0}, 2);
        SonarSentinelv2Bullet* d = Dart({20, 0});
        d->ImplantTarget(Col(big));
        EXPECT_EQ(big->hits, 1);
        EXPECT_FALSE(d->gameObject()->activeSelf());
        EXPECT_FALSE(d->lodged());
        EXPECT_FALSE(d->isHit);
        EXPECT_TRUE(Col(d)->enabled());
        EXPECT_EQ(d->rb2->bodyType(), RigidbodyType2D::Dynamic);
        EXPECT_TRUE(UnderSkillHolder(d));
    }
    // Water returns it; a teleport gate lets it pass untouched.
    {
        DartTarget* water = Target({30, 0}, 1, std::string(TagAndLayer::waterTag));
        SonarSentinelv2Bullet* d = Dart({40, 0});
        d->OnHit(Col(water));
        EXPECT_FALSE(d->gameObject()->activeSelf());
        DartTarget* gate = Target({50, 0}, 1, std::string(TagAndLayer::teleportGateTag));
        SonarSentinelv2Bullet* e = Dart({60, 0});
        e->OnHit(Col(gate));
        EXPECT_TRUE(e->gameObject()->activeSelf());
        EXPECT_FALSE(e->isHit);
        EXPECT_EQ(gate->hits, 0);
    }
}

TEST_F(SonarFixture, DartsStuckInAHostGoBackToTheirPoolWhenTheHostIsSwitchedOffAndStartCleanAgain) {
    DartTarget* obj = Target({0, 0}, 1);
    GameObject* host = obj->transform()->parent()->gameObject();
    SonarSentinelv2Bullet* a = Dart({0, 0});
    SonarSentinelv2Bullet* b = Dart({0, 0});
    a->ImplantTarget(Col(obj));
    b->ImplantTarget(Col(obj));
    auto* watch = host->GetComponent<Titanv2StuckHost>();
    ASSERT_NE(watch, nullptr);
    EXPECT_EQ(watch->Count(), 2);
    host->SetActive(false);
    for (SonarSentinelv2Bullet* d : {a, b}) {
        EXPECT_FALSE(d->gameObject()->activeSelf()) << "returned, not asleep under its host";
        EXPECT_TRUE(UnderSkillHolder(d));
    }
    EXPECT_EQ(watch->Count(), 0);
    host->SetActive(true);
    EXPECT_EQ(host->transform().childCount(), 1) << "the host comes back carrying no dart";
    // Taken again, a dart flies clean.
    SonarSentinelv2Bullet* c = Dart({5, 5});
    ASSERT_TRUE(c == a || c == b);
    EXPECT_TRUE(c->gameObject()->activeInHierarchy());
    EXPECT_FALSE(c->lodged());
    EXPECT_FALSE(c->isHit);
    EXPECT_TRUE(Col(c)->enabled());
    EXPECT_FLOAT_EQ(c->remainLifeTime, 2);
    EXPECT_NEAR(c->rb2->velocity().magnitude(), 900, 1);
}

// ---- the whole drop from the palette ----

struct SonarSentinelScene : TitansFixture {};

SonarSentinelv2* DropSentinel(TitansFixture& f, Vec2 world) {
    SkillsToggle::instance()->ActiveSkill(SkillID::SonarSentinelv2);
    f.Seconds(0.1f);
    const Vec2 at = TitansFixture::ToScreen(world);
    Input::QueuePointer(0, PointerAction::Down, at);
    f.Seconds(1.0f / 60);
    Input::QueuePointer(0, PointerAction::Up, at);
    f.Seconds(1.0f / 60);
    for (auto* s : f.scene->FindObjectsOfType<SonarSentinelv2>())
        if (!s->gameObject()->isDestroyPending()) return s;
    return nullptr;
}

TEST_F(SonarSentinelScene, PickedAndTappedItLandsAndItsDartsBreakTheCityAndRideTheBlocksTheyStickIn) {
    const int before = Wrecked();
    SonarSentinelv2* t = DropSentinel(*this, {115, -5});
    ASSERT_NE(t, nullptr);
    Seconds(5);
    EXPECT_TRUE(t->landed());
    EXPECT_TRUE(Panel()->isPanelShown());
    Titanv2Controls::HoldSticks({-1, 0}, {-1, -0.25f});
    Seconds(4);
    EXPECT_GT(Wrecked(), before + 3);
    EXPECT_GT(TitanStats::shots(), 100);
    // Every dart stuck in a block sits in that block's holder of attached objects; switching
    // the block off (broken or taken back by its pool) sends its darts back to theirs.
    int stuck = 0;
    for (BlockBase* block : scene->FindObjectsOfType<BlockBase>()) {
        Transform* h = block->objectsAttachOnBlock();
        if (!h || !h->childCount()) continue;
        std::vector<SonarSentinelv2Bullet*> darts;
        for (Transform* c : h->children())
            if (auto* d = c->gameObject()->GetComponent<SonarSentinelv2Bullet>()) darts.push_back(d);
        if (darts.empty()) continue;
        stuck += static_cast<int>(darts.size());
        block->gameObject()->SetActive(false);  // what its pool does to it
        for (SonarSentinelv2Bullet* d : darts) {
            EXPECT_FALSE(d->gameObject()->activeSelf());
            EXPECT_EQ(d->transform()->parent(), PoolMgr::instance()->skillObjHolder.get());
        }
        EXPECT_EQ(h->childCount(), 0);
    }
    EXPECT_GT(stuck, 0) << "some darts lodge in blocks";
    Titanv2Controls::ReleaseSticks();
    t->GoAway();
    Seconds(0.5f);
    EXPECT_FALSE(Panel()->isPanelShown());
    EXPECT_TRUE(InGamePanelShown());
}

}  // namespace
