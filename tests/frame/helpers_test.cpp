/*
 * Exercises the TolveFunction helpers one group at a time: child search, percent rolls and
 * shuffling, points and angles on lines, sprite fades, audio settings and particle lifetimes.
 * Tests that need game objects use the frame fixture's scene and tick it by hand; the purely
 * numeric ones run without it. Random tests set the seed first, so their outcome repeats from run
 * to run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.hpp"
#include "engine/core/random.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/tween/tweens.hpp"
#include "frame/tolve_function.hpp"
#include "frame_fixture.hpp"

using namespace eng;
using TF = TolveFunction;

using HelpersTest = FrameFixture;

TEST_F(HelpersTest, NamedChildSearchIsBreadthFirstFromTheNodeItself) {
    GameObject* root = scene.CreateGameObject("root");
    GameObject* a = scene.CreateGameObject("a", &root->transform());
    GameObject* deep = scene.CreateGameObject("x", &a->transform());  // depth 2, earlier child
    GameObject* b = scene.CreateGameObject("b", &root->transform());
    // Created after the deeper "x", so a depth-first walk would return the wrong one; only a
    // level-by-level walk meets this first.
    GameObject* shallow = scene.CreateGameObject("x", &root->transform());  // depth 1
    // An inactive parent must not hide its children from the search, which the lookup of "h"
    // shows.
    b->SetActive(false);
    GameObject* hidden = scene.CreateGameObject("h", &b->transform());

    EXPECT_EQ(TF::FindFirstChildWithName(&root->transform(), "root"), &root->transform());
    EXPECT_EQ(TF::FindFirstChildWithName(&root->transform(), "x"), &shallow->transform());
    EXPECT_EQ(TF::FindFirstChildWithName(&root->transform(), "X"), nullptr);
    EXPECT_EQ(TF::FindFirstChildWithName(&root->transform(), "h"), &hidden->transform());
    EXPECT_EQ(TF::FindAllChildrenWithName(&root->transform(), "x"),
              (std::vector<Transform*>{&shallow->transform(), &deep->transform()}));
    EXPECT_EQ(TF::GetBigestParent(&hidden->transform()), &root->transform());
    EXPECT_EQ(TF::FindFirstChildWithName(nullptr, "x"), nullptr);

    // Several names in one walk find what one search each finds, a missing one included.
    Transform* found[4] = {&root->transform(), &root->transform(), &root->transform(), &root->transform()};
    // The slots start out pointing at root, so the null expected for "X" proves that a miss is
    // written and not just skipped. The results follow the order of the names, not of the walk.
    TF::FindFirstChildrenWithNames(&root->transform(), {"h", "X", "x", "b"}, found);
    EXPECT_EQ(found[0], &hidden->transform());
    EXPECT_EQ(found[1], nullptr);
    EXPECT_EQ(found[2], &shallow->transform());
    EXPECT_EQ(found[3], &b->transform());
    TF::FindFirstChildrenWithNames(nullptr, {"x"}, found);
    EXPECT_EQ(found[0], nullptr);
}

TEST(RandomRulesTest, PercentEdges) {
    Random::InitState(7);
    for (int i = 0; i < 2000; ++i) {
        EXPECT_FALSE(TF::GetRandom(0));
        EXPECT_TRUE(TF::GetRandom(100));
        // A percentage above 100 fails instead of counting as certain, so callers cannot pass a
        // larger number to mean "surely".
        EXPECT_FALSE(TF::GetRandom(150.0f));
        EXPECT_FALSE(TF::GetRandom(-1.0f));
        EXPECT_FALSE(TF::GetRandom(0.0f));
        EXPECT_FALSE(TF::GetRandom(std::nanf("")));
    }
    int hits = 0;
    for (int i = 0; i < 4000; ++i) hits += TF::GetRandom(25.0f);
    // With 4000 rolls at 25 % the standard deviation is about 0.007, so 0.03 leaves more than four
    // of them as margin.
    EXPECT_NEAR(hits / 4000.0, 0.25, 0.03);
}

TEST(RandomRulesTest, ShuffleIsAPermutationAndFollowsTheSeed) {
    std::vector<int> base(20);
    for (int i = 0; i < 20; ++i) base[i] = i;
    // Reseeding inside the lambda makes each shuffle depend on its seed alone, not on the shuffles
    // before it.
    auto shuffled = [&](uint64_t seed) {
        Random::InitState(seed);
        auto v = base;
        TF::ShuffleList(v, 3);
        return v;
    };
    auto a = shuffled(11), b = shuffled(11), c = shuffled(12);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    // Sorting back to 0..19 shows that no element was lost or doubled.
    std::sort(c.begin(), c.end());
    EXPECT_EQ(c, base);
    std::vector<int> empty;
    TF::ShuffleList(empty, 2);
}

TEST(LineHelpersTest, PointsOnAimedLinesStayFinite) {
    // The line rises 5 over 10. Fixing x = 4 gives y = 4 * 5 / 10 = 2, and fixing y = 2 gives x =
    // 2 * 10 / 5 = 4, the same point from both sides.
    EXPECT_EQ(TF::GetSpawnPosBaseXPos({0, 0}, {10, 5}, 4), (Vec2{4, 2}));
    EXPECT_EQ(TF::GetSpawnPosBaseYPos({0, 0}, {10, 5}, 2), (Vec2{4, 2}));
    struct Case { Vec2 a, b; };
    // Each pair upsets a plain slope division: a zero x difference, a zero y difference, 0 / 0 for
    // equal points, and 1e30 / 1e-30, which overflows a float.
    for (Case c : {Case{{3, 1}, {3, 9}},     // vertical
                   Case{{-2, 4}, {6, 4}},    // horizontal
                   Case{{5, 5}, {5, 5}},     // one point
                   Case{{0, 0}, {1e-30f, 1e30f}}}) {
        Vec2 px = TF::GetSpawnPosBaseXPos(c.a, c.b, 40);
        Vec2 py = TF::GetSpawnPosBaseYPos(c.a, c.b, 40);
        EXPECT_TRUE(Mathf::IsFinite(px)) << c.a.x << "," << c.a.y;
        EXPECT_TRUE(Mathf::IsFinite(py)) << c.a.x << "," << c.a.y;
    }
    EXPECT_EQ(TF::GetSpawnPosBaseYPos({3, 1}, {3, 9}, 40), (Vec2{3, 40}));  // vertical aim: exact
    // A level line never reaches y = 40, so the first point's x is kept and paired with the y
    // asked for.
    EXPECT_EQ(TF::GetSpawnPosBaseYPos({-2, 4}, {6, 4}, 40), (Vec2{-2, 40}));
}

TEST(LineHelpersTest, MoveTowardAndAngles) {
    // The target is 5 away, so a step of 10 stops on it instead of overshooting, while 2.5 lands
    // exactly midway.
    EXPECT_EQ(TF::MoveTowardByDistance({0, 0}, {3, 4}, 10), (Vec2{3, 4}));
    Vec2 half = TF::MoveTowardByDistance({0, 0}, {3, 4}, 2.5f);
    EXPECT_NEAR(half.x, 1.5f, 1e-5);
    EXPECT_NEAR(half.y, 2.0f, 1e-5);
    // Points about a millionth apart give no usable direction; the start comes back, not a point 5
    // units further on.
    EXPECT_EQ(TF::MoveTowardByDistance({1, 1}, {1, 1.000001f}, 5), (Vec2{1, 1}));
    // Angles run counter-clockwise from the positive x axis: up is 90 degrees, left is 180.
    EXPECT_NEAR(TF::GetQuaternionFromDirection({0, 1}).eulerAngles().z, 90, 1e-3);
    EXPECT_NEAR(TF::DirectionToQuaternion({-1, 0}).eulerAngles().z, 180, 1e-3);
    EXPECT_EQ(TF::LoadSprite(""), nullptr);
    EXPECT_FLOAT_EQ(TF::FadeColor(Color::red(), 0.25f).a, 0.25f);
}

TEST_F(HelpersTest, FadeSpriteTweensOrSetsAtOnce) {
    GameObject* go = scene.CreateGameObject("s");
    auto* sr = go->AddComponent<SpriteRenderer>();
    sr->setColor({1, 0.5f, 0.25f, 1});
    TF::FadeSprite(sr, 0, 0.5f, Ease::Linear);
    EXPECT_FLOAT_EQ(sr->color().a, 1);  // a tween starts from where the colour stands
    // 15 frames at 1/60 s are 0.25 s, half of the fade, so a linear run from 1 to 0 stands near
    // 0.5; the wide band tolerates a frame more or less.
    Frames(15);
    EXPECT_GT(sr->color().a, 0.3f);
    EXPECT_LT(sr->color().a, 0.7f);
    // A zero duration takes effect now; the colour's other channels stay.
    TF::FadeSprite(sr, 0.4f, 0);
    EXPECT_FLOAT_EQ(sr->color().a, 0.4f);
    EXPECT_FLOAT_EQ(sr->color().g, 0.5f);
    Tweens::Kill(sr);
    TF::FadeSprite(nullptr, 1, 0);
}

TEST_F(HelpersTest, AudioSettingsAreCopiedNotWhatPlays) {
    GameObject* go = scene.CreateGameObject("a");
    auto* from = go->AddComponent<AudioSource>();
    auto* to = go->AddComponent<AudioSource>();
    from->clip = AudioClip::Create("tone", std::vector<float>(100, 0.1f));
    from->setVolume(0.3f);
    from->pitch = 1.5f;
    from->loop = true;
    from->playOnAwake = false;
    // The clip is shared by pointer, not duplicated, and the target stays silent. A null source
    // later on must leave the settings copied here untouched.
    TF::CopyAudioSourceSettings(from, to);
    EXPECT_EQ(to->clip, from->clip);
    EXPECT_FLOAT_EQ(to->volume(), 0.3f);
    EXPECT_FLOAT_EQ(to->pitch, 1.5f);
    EXPECT_TRUE(to->loop);
    EXPECT_FALSE(to->playOnAwake);
    EXPECT_FALSE(to->isPlaying());
    TF::CopyAudioSourceSettings(nullptr, to);
    EXPECT_EQ(to->clip, from->clip);
}

TEST_F(HelpersTest, ParticleLifetimesAndColourCoverShownSystemsOnly) {
    GameObject* root = scene.CreateGameObject("fx");
    auto add = [&](const char* name, Transform* parent, MinMaxCurve life, float duration) {
        GameObject* go = scene.CreateGameObject(name, parent);
        auto* ps = go->AddComponent<ParticleSystem>();
        ps->main.startLifetime = life;
        ps->main.duration = duration;
        return ps;
    };
    // For a random range the upper end counts, so this system lives up to 2 s. Adding its duration
    // gives 2 + 1 = 3, less than the 1.5 + 3 = 4.5 of the nested b.
    ParticleSystem* a = add("a", &root->transform(), MinMaxCurve(0.5f, 2.0f), 1.0f);
    ParticleSystem* b = add("b", a->transform(), MinMaxCurve(1.5f), 3.0f);
    // Its 9 s life and 9 s duration would win every maximum below if hidden children were counted.
    ParticleSystem* hidden = add("hidden", &root->transform(), MinMaxCurve(9.0f), 9.0f);
    hidden->gameObject()->SetActive(false);

    EXPECT_FLOAT_EQ(TF::GetParticleLongestLifeTime(&root->transform()), 2.0f);
    EXPECT_FLOAT_EQ(TF::GetMaxLifeTimeParticle(&root->transform()), 2.0f);
    EXPECT_FLOAT_EQ(TF::GetParticleChildrenFromStartToDead(&root->transform()), 4.5f);  // b: 1.5 + 3
    // The node asked about counts even while hidden.
    EXPECT_FLOAT_EQ(TF::GetParticleLongestLifeTime(hidden->transform()), 9.0f);

    TF::ChangerParticlesColor(&root->transform(), Color::red());
    // Evaluated at an arbitrary position, since the new start colour has to be the same
    // everywhere.
    EXPECT_EQ(a->main.startColor.Evaluate(0.7f), Color::red());
    EXPECT_EQ(b->main.startColor.Evaluate(0.2f), Color::red());
    EXPECT_NE(hidden->main.startColor.Evaluate(0.2f), Color::red());

    GameObject* empty = scene.CreateGameObject("empty");
    EXPECT_EQ(TF::GetParticleLongestLifeTime(&empty->transform()), 0);
    EXPECT_EQ(TF::GetParticleChildrenFromStartToDead(nullptr), 0);
    EXPECT_EQ(TF::GetMaxLifeTimeParticle(&empty->transform()), 0);
    // All three queries above return 0, yet together they log the message only once; the fixture
    // emptied the log before the test.
    EXPECT_EQ(CountLog("holds no particle system"), 1);
}
