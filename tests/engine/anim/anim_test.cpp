#include <gtest/gtest.h>

#include "engine/anim/bone_animator.hpp"
#include "engine/anim/tail_chain.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"

using namespace eng;

namespace {
struct AnimFixture : ::testing::Test {
    Scene scene;
    void SetUp() override {
        Scene::SetCurrent(&scene);
        Time::Reset();
    }
    void TearDown() override {
        scene.Clear();
        Scene::SetCurrent(nullptr);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) scene.Tick(1.0f / 60.0f);
    }
    float Z(Transform* t) {
        float z = t->localEulerAngles().z;
        return z > 180 ? z - 360 : z;
    }
};

// A rig: root > body > wing, the wing resting at 10 degrees and (1, 0).
struct Rig {
    GameObject* root;
    Transform* body;
    Transform* wing;
    BoneAnimator* anim;
};
Rig MakeRig(Scene& scene) {
    Rig r;
    r.root = scene.CreateGameObject("rig");
    r.body = &scene.CreateGameObject("body", r.root->transformPtr())->transform();
    r.wing = &scene.CreateGameObject("wing", r.body)->transform();
    r.wing->setLocalPosition({1, 0, 0});
    r.wing->setLocalRotation(Quat::Euler(0, 0, 10));
    r.anim = r.root->AddComponent<BoneAnimator>();
    r.anim->mixDuration = 0;
    AnimClip flap{"flap", 1.0f, {}, {{0.5f, "down"}}};
    flap.Rotate("wing", {{0, 0}, {0.5f, -40}, {1, 0}}, Ease::Linear);
    r.anim->AddClip(flap);
    AnimClip bite{"bite", 0.5f, {}, {}};
    bite.Move("body", {{0, {0, 0}}, {0.5f, {2, 0}}}, Ease::Linear);
    r.anim->AddClip(bite);
    return r;
}
}  // namespace

TEST_F(AnimFixture, ClipsMoveBonesFromTheirRestPoseLoopOrOnce) {
    Rig r = MakeRig(scene);
    std::vector<std::string> events, done;
    r.anim->onEvent = [&](const std::string& e) { events.push_back(e); };
    r.anim->onComplete = [&](const std::string& c) { done.push_back(c); };
    Frames(1);
    r.anim->SetAnimation("flap", true);
    Frames(15);  // a quarter of the clip: half way down, relative to the 10 degree rest
    EXPECT_NEAR(Z(r.wing), 10 - 20, 0.5f);
    Frames(60);  // loops: a quarter into the second pass
    EXPECT_NEAR(Z(r.wing), 10 - 20, 0.5f);
    EXPECT_EQ(events.size(), 1u);
    Frames(30);  // each pass fires its event once
    EXPECT_EQ(events.size(), 2u);
    EXPECT_TRUE(done.empty());

    // Once: ends on its last key, completes once, and the position channel leaves rotation be.
    r.anim->SetAnimation("bite", false);
    Frames(40);
    EXPECT_NEAR(r.body->localPosition().x, 2, 1e-4f);
    EXPECT_EQ(done, std::vector<std::string>{"bite"});
    EXPECT_TRUE(r.anim->isComplete());

    // The empty name stops; playing the same clip again starts it over.
    r.anim->SetAnimation("", false);
    r.anim->SetAnimation("bite", false);
    EXPECT_NEAR(r.body->localPosition().x, 0, 1e-4f);
    Frames(40);
    EXPECT_EQ(done.size(), 2u);

    r.anim->ResetPose();
    EXPECT_NEAR(Z(r.wing), 10, 1e-3f);
    EXPECT_EQ(r.body->localPosition(), (Vec3{0, 0, 0}));
}

TEST_F(AnimFixture, UnknownClipStopsAndAMixBlendsFromThePoseItLeft) {
    Rig r = MakeRig(scene);
    Frames(1);
    r.anim->SetAnimation("nope", true);
    EXPECT_TRUE(r.anim->currentName().empty());
    Frames(5);
    EXPECT_NEAR(Z(r.wing), 10, 1e-3f);

    r.anim->mixDuration = 0.5f;
    r.wing->setLocalRotation(Quat::Euler(0, 0, 50));
    r.anim->SetAnimation("flap", true);
    EXPECT_NEAR(Z(r.wing), 50, 0.5f);  // starts where the bone was, not at the clip's first key
    Frames(60);
    EXPECT_NEAR(Z(r.wing), 10, 0.5f);  // mixed in and a full loop later back at the key
}

TEST_F(AnimFixture, TailChainTrailsItsLeaderAtItsSpacingAndSpansAnAnchor) {
    GameObject* root = scene.CreateGameObject("worm");
    Transform* head = &scene.CreateGameObject("head", root->transformPtr())->transform();
    std::vector<Transform*> segs;
    for (int i = 0; i < 5; ++i) segs.push_back(&scene.CreateGameObject("seg", root->transformPtr())->transform());
    auto* chain = root->AddComponent<TailChain>();
    chain->spacing = 2;
    chain->followRate = 1000;  // stiff: each frame lands on its place
    chain->SetChain(head, segs);
    chain->LayOut({0, -1});
    EXPECT_NEAR(segs[4]->position().y, -10, 1e-4f);
    head->setPosition({6, 0, 0});
    Frames(3);
    for (int i = 0; i < 5; ++i) {
        const Vec3 a = i == 0 ? head->position() : segs[i - 1]->position();
        EXPECT_NEAR((segs[i]->position() - a).magnitude(), 2, 1e-3f) << i;
    }
    // Segments face the one they follow.
    const Vec3 d = head->position() - segs[0]->position();
    EXPECT_NEAR(Z(segs[0]), std::atan2(d.y, d.x) * kRad2Deg, 0.1f);

    Transform* base = &scene.CreateGameObject("base")->transform();
    base->setPosition({6, -8, 0});
    head->setPosition({6, 0, 0});
    chain->anchor = Handle<Transform>(base);
    Frames(3);
    EXPECT_NEAR(segs[4]->position().x, 6, 0.2f);
    EXPECT_NEAR(segs[4]->position().y, -8, 2.1f);
}
