// The berserker's burning drills: their gate, their titan skip, burn and fling, the layered
// roar (and a drill without a clip running silent), and the whole drop from the palette.
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_source.hpp"
#include "engine/physics/box_collider2d.hpp"
#include "frame/tag_and_layer.hpp"
#include "skills/skills_toggle.hpp"
#include "titans/v2/trex/trex_berserker_xv2.hpp"
#include "titans/v2/trex/trex_templates.hpp"
#include "titans_fixture.hpp"
#include "titans_v2_fixture.hpp"
#include "world/obj_base.hpp"

using namespace eng;

namespace {

struct DrillTarget : ObjBase {
    int hits = 0, burns = 0;
    std::vector<Vec2> pushes;
    void IDamage(float d, Vec2 p) override {
        ++hits;
        ObjBase::IDamage(d, p);
    }
    void IStartBurn() override { ++burns; }
    void ISetVelocity(Vec2 v) override { pushes.push_back(v); }
};

struct TRexFixture : TitansV2Fixture {
    void SetUp() override {
        TitansV2Fixture::SetUp();
        TRexTemplates::Register();
    }
    DrillTarget* MakeTarget(Vec2 at, std::string_view tag = {}) {
        GameObject* go = scene.CreateGameObject("target");
        go->setLayer(Layer(TagAndLayer::buildingLayerMask));
        if (!tag.empty()) go->setTag(std::string(tag));
        go->transform().setPosition({at.x, at.y, 0});
        go->AddComponent<BoxCollider2D>()->setSize({1, 1});
        auto* t = go->AddComponent<DrillTarget>();
        t->maxHealth = 1e6f;
        t->setHealth(1e6f);
        return t;
    }
    TRexBerserkerXv2Drill* DrillOf(GameObject* titan, const char* name) {
        Transform* d = TolveFunction::FindFirstChildWithName(titan->transformPtr(), name);
        return d ? d->gameObject()->GetComponent<TRexBerserkerXv2Drill>() : nullptr;
    }
};

TEST_F(TRexFixture, ARunningDrillBurnsAndFlingsOneThingPerTwentiethSkipsTitansAndIdleTouches) {
    GameObject* titan = Make(TRexBerserkerXTitanV2::kTemplatePath, {0, 20});
    ASSERT_NE(titan, nullptr);
    TRexBerserkerXv2Drill* drill = DrillOf(titan, "drill1");
    ASSERT_NE(drill, nullptr);
    const Vec3 d = drill->transform()->position();
    DrillTarget* a = MakeTarget({d.x + 4, d.y});
    DrillTarget* b = MakeTarget({d.x - 4, d.y});
    DrillTarget* part = MakeTarget({d.x, d.y + 4}, TagAndLayer::titanTag);
    auto* ca = a->GetComponent<Collider2D>();
    auto* cb = b->GetComponent<Collider2D>();
    drill->OnTriggerEnter2D(ca);  // idle: untouched
    EXPECT_EQ(a->hits, 0);
    drill->StartAttack();
    EXPECT_TRUE(drill->active());
    drill->OnTriggerEnter2D(part->GetComponent<Collider2D>());
    EXPECT_EQ(part->hits, 0) << "titan parts are never drilled";
    drill->OnTriggerEnter2D(ca);
    drill->OnTriggerEnter2D(cb);  // same instant: gated
    EXPECT_EQ(a->hits, 1);
    EXPECT_EQ(b->hits, 0);
    EXPECT_EQ(a->burns, 1) << "set burning";
    ASSERT_EQ(a->pushes.size(), 1u);
    EXPECT_NEAR(a->pushes[0].x, 800, 1) << "hurled away from the drill";
    EXPECT_EQ(a->health(), 1e6f - 20);
    Seconds(0.1f);
    drill->OnTriggerEnter2D(cb);
    EXPECT_EQ(b->hits, 1);
    EXPECT_LT(b->pushes[0].x, -600) << "the other way: away from the drill (which has fallen a little)";
    EXPECT_NEAR(b->pushes[0].magnitude(), 800, 1);
    drill->StopAttack();
    Seconds(0.1f);
    drill->OnTriggerEnter2D(ca);
    EXPECT_EQ(a->hits, 1) << "stopped, it touches nothing";
}

TEST_F(TRexFixture, TheRoarLayersFourCopiesAThirdOfTheClipApartAndADrillWithoutAClipRunsSilent) {
    GameObject* titan = Make(TRexBerserkerXTitanV2::kTemplatePath, {0, 20});
    ASSERT_NE(titan, nullptr);
    TRexBerserkerXv2Drill* drill = DrillOf(titan, "drill2");
    ASSERT_NE(drill, nullptr);
    ASSERT_EQ(drill->slots(), 4);
    drill->StartAttack();
    int playing = 0;
    for (AudioSource* s : drill->gameObject()->GetComponents<AudioSource>()) playing += s->isPlaying() ? 1 : 0;
    EXPECT_EQ(playing, 4) << "all four layered (the delayed ones count as playing)";
    drill->StopAttack();
    for (AudioSource* s : drill->gameObject()->GetComponents<AudioSource>()) EXPECT_FALSE(s->isPlaying());

    // No clip on its own source: no slots, and starting it neither reads a missing slot nor fails.
    GameObject* bare = scene.CreateGameObject("bareDrill");
    bare->AddComponent<AudioSource>()->playOnAwake = false;
    auto* silent = bare->AddComponent<TRexBerserkerXv2Drill>();
    EXPECT_EQ(silent->slots(), 0);
    silent->StartAttack();
    EXPECT_TRUE(silent->active());
    Seconds(0.2f);
    silent->StopAttack();
    GameObject* none = scene.CreateGameObject("noSourceDrill");
    auto* quiet = none->AddComponent<TRexBerserkerXv2Drill>();
    quiet->StartAttack();
    EXPECT_EQ(quiet->slots(), 0);
}

struct TRexScene : TitansFixture {};

TEST_F(TRexScene, PickedAndTappedItFallsLandsLightsItsDrillsAndDrillsTheCityApart) {
    const int before = Wrecked();
    SkillsToggle::instance()->ActiveSkill(SkillID::TRexBerserkerXv2);
    Seconds(0.1f);
    const Vec2 at = TitansFixture::ToScreen({115, -5});
    Input::QueuePointer(0, PointerAction::Down, at);
    Seconds(1.0f / 60);
    Input::QueuePointer(0, PointerAction::Up, at);
    Seconds(1.0f / 60);
    auto all = scene->FindObjectsOfType<TRexBerserkerXTitanV2>();
    ASSERT_EQ(all.size(), 1u);
    TRexBerserkerXTitanV2* t = all[0];
    Handle<GameObject> go(t->gameObject());
    Seconds(5);
    ASSERT_TRUE(t->landed());
    EXPECT_TRUE(Panel()->isPanelShown());
    Titanv2Controls::HoldSticks({-1, 0}, {-0.9f, -0.3f});
    Seconds(3);
    Titanv2Controls::HoldSticks({-1, 0}, {0.8f, -0.4f});
    Seconds(3);
    Titanv2Controls::ReleaseSticks();
    EXPECT_GT(Wrecked(), before + 3);
    t->GoAway();
    Seconds(0.5f);
    EXPECT_FALSE(go.get() && !go->isDestroyPending());
    EXPECT_TRUE(InGamePanelShown());
}

}  // namespace
