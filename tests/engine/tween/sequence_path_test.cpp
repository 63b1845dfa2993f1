/*
 * Plays sequences, paths, shakes, jumps and free value tweens in simulated frames of 1/60 s and
 * checks values and callbacks at chosen moments. Building a tween only schedules it; time moves
 * when Frames is called, so the expected numbers follow from the frames run so far. Values midway
 * are compared with a tolerance, while many end values must match exactly.
 */
#include <string>
#include <vector>

#include "tween_fixture.hpp"

using namespace eng;

TEST_F(TweenFixture, SequenceRunsTweensOneAfterTheOther) {
    Transform* t = MakeNode();
    std::vector<std::string> log;
    TweenSequence seq = Tweens::Sequence();
    // The moves run from 0 to 0.5 s and 0.5 to 1 s. Join starts the scale together with the second
    // move, and the callback falls at 1 s.
    seq.Append(DOMoveX(t, 1, 0.5f).SetEase(Ease::Linear).OnComplete([&] { log.push_back("first"); }))
        .Append(DOMoveX(t, 3, 0.5f).SetEase(Ease::Linear).OnStart([&] { log.push_back("second"); }))
        .Join(DOScale(t, 2.0f, 0.5f))
        .AppendCallback([&] { log.push_back("callback"); });
    seq.OnComplete([&] { log.push_back("done"); });
    // Frame 15 is 0.25 s, half of the first move. Frame 45 is 0.75 s, halfway from 1 to 3, which
    // gives 2.
    Frames(15);
    EXPECT_NEAR(t->position().x, 0.5f, 1e-3f);
    EXPECT_EQ(t->localScale().x, 1.0f);
    Frames(30);
    // The second move started where the first ended, and the finished first one does not
    // write its end value again.
    EXPECT_NEAR(t->position().x, 2.0f, 1e-2f);
    EXPECT_GT(t->localScale().x, 1.0f);
    Frames(15);
    EXPECT_EQ(t->position().x, 3.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second", "callback", "done"}));
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenFixture, SequenceInsertPrependAndLoops) {
    Transform* t = MakeNode();
    Transform* u = MakeNode("u");
    int calls = 0, xDone = 0;
    TweenSequence seq = Tweens::Sequence();
    // The insert times are positions in the finished sequence: u moves from 0.5 to 0.75 s, so one
    // loop lasts 0.75 s or 45 frames.
    seq.Append(DOMoveX(t, 1, 0.5f).SetEase(Ease::Linear).OnComplete([&] { ++xDone; }))
        .Prepend(DOMoveY(t, 1, 0.25f).SetEase(Ease::Linear))  // now 0 .. 0.25, the x move 0.25 .. 0.75
        .Insert(0.5f, DOMoveX(u, 2, 0.25f).SetEase(Ease::Linear))
        .InsertCallback(0.1f, [&] { ++calls; });
    seq.SetLoops(2, LoopType::Restart);
    Frames(15);
    EXPECT_EQ(t->position().y, 1.0f);
    EXPECT_NEAR(t->position().x, 0.0f, 1e-6f);
    // Frame 44 is one short of the loop's end: the x move began at frame 15 and has done 29 of 30
    // frames, the move of u began at frame 30 and has done 14 of 15.
    Frames(29);
    EXPECT_NEAR(t->position().x, 29 / 30.0f, 1e-3f);
    EXPECT_NEAR(u->position().x, 2 * 14 / 15.0f, 1e-3f);
    // The second loop starts over from the start values, after the first has completed.
    Frames(9);
    EXPECT_EQ(xDone, 1);
    EXPECT_NEAR(t->position().y, 8 / 15.0f, 1e-3f);
    EXPECT_EQ(t->position().x, 0.0f);
    EXPECT_EQ(u->position().x, 0.0f);
    Frames(60);
    EXPECT_EQ(t->position().x, 1.0f);
    EXPECT_EQ(u->position().x, 2.0f);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(xDone, 2);
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenFixture, KillingATargetInsideASequenceLeavesTheRest) {
    Transform* a = MakeNode("a");
    GameObject* bGo = scene.CreateGameObject("b");
    Transform* b = &bGo->transform();
    TweenSequence seq = Tweens::Sequence();
    seq.Append(DOMoveX(a, 1, 0.5f)).Join(DOMoveX(b, 1, 0.5f)).Append(DOMoveY(b, 1, 0.5f));
    Frames(10);
    EXPECT_TRUE(Tweens::IsTweening(b));
    // b is the target of a running tween and of one still waiting; neither may touch the destroyed
    // object, while the move of a plays to its end.
    Destroy(bGo);
    Frames(60);
    EXPECT_EQ(a->position().x, 1.0f);
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenFixture, PathReportsWaypointsInOrderAndEndsOnTheLast) {
    for (PathType type : {PathType::Linear, PathType::CatmullRom}) {
        SCOPED_TRACE(static_cast<int>(type));
        Transform* t = MakeNode();
        std::vector<int> reached;
        std::vector<Vec3> at;
        const std::vector<Vec3> wps{{4, 0, 0}, {4, 3, 0}, {0, 3, 0}};
        Tween path = DOPath(t, wps, 2, type).SetEase(Ease::Linear).OnWaypointChange([&](int i) {
            reached.push_back(i);
            at.push_back(t->position());
        });
        // The linear path is 4 + 3 + 4 = 11 units long, so after 1 s it is at 5.5, past the first
        // corner at 4 and short of the second at 7.
        Frames(60);
        EXPECT_EQ(reached, (std::vector<int>{0}));
        Frames(60);
        EXPECT_EQ(reached, (std::vector<int>{0, 1, 2}));
        EXPECT_EQ(t->position(), wps.back());
        EXPECT_FALSE(path.IsActive());
        if (type == PathType::Linear) {
            // Constant speed over 11 units in 2 s: each waypoint is reached within a frame's run.
            for (size_t i = 0; i < at.size(); ++i) EXPECT_LT(Vec3::Distance(at[i], wps[i]), 11.0f / 120 + 1e-3f);
        }
    }
}

TEST_F(TweenFixture, SpeedBasedClosedPathReturnsToStart) {
    Transform* t = MakeNode();
    t->setPosition({1, 1, 0});
    // SetClosed adds a leg back to the start, and SetSpeedBased makes the 6 a speed instead of a
    // duration.
    Tween path = DOPath(t, {{4, 1, 0}, {4, 5, 0}}, 6, PathType::Linear).SetClosed().SetSpeedBased().SetEase(Ease::Linear);
    Frames(30);  // 3 units along the first leg
    EXPECT_NEAR(t->position().x, 4, 1e-3f);
    EXPECT_NEAR(path.Duration(), 2, 1e-4f);  // 3 + 4 + 5 units at 6 per second
    Frames(90);
    EXPECT_EQ(t->position(), (Vec3{1, 1, 0}));
}

TEST_F(TweenFixture, ShakePunchAndJumpReturnOrLandExactly) {
    Transform* shaken = MakeNode("shaken");
    shaken->setLocalPosition({2, 3, 0});
    float maxDx = 0, maxDy = 0;
    DOShakePosition(shaken, 0.5f, Vec3{0.25f, 0.1f, 0}, 20, 90).OnUpdate([&] {
        maxDx = std::max(maxDx, std::fabs(shaken->localPosition().x - 2));
        maxDy = std::max(maxDy, std::fabs(shaken->localPosition().y - 3));
    });
    Transform* punched = MakeNode("punched");
    DOPunchScale(punched, {0.5f, 0.5f, 0}, 0.5f);
    Transform* hopper = MakeNode("hopper");
    float peak = 0;
    DOJump(hopper, {10, 0, 0}, 5, 1, 1).SetEase(Ease::Linear).OnUpdate([&] { peak = std::max(peak, hopper->position().y); });
    Frames(15);
    // Frame 15 is the middle of the half-second shake, when the node must be off its place.
    EXPECT_NE(shaken->localPosition(), (Vec3{2, 3, 0}));
    Frames(45);
    EXPECT_EQ(shaken->localPosition(), (Vec3{2, 3, 0}));
    EXPECT_GT(maxDx, 0.0f);
    EXPECT_LE(maxDx, 0.25f + 1e-5f);
    EXPECT_LE(maxDy, 0.1f + 1e-5f);
    EXPECT_EQ(punched->localScale(), (Vec3{1, 1, 1}));
    EXPECT_EQ(hopper->position(), (Vec3{10, 0, 0}));
    // With linear easing the single jump is highest halfway through, at the requested height of 5.
    EXPECT_NEAR(peak, 5, 0.01f);
}

TEST_F(TweenFixture, ShakeRotationAboutZOnly) {
    Transform* head = MakeNode("head");
    float maxZ = 0;
    DOShakeRotation(head, 1, Vec3{0, 0, 50}, 50, 90).OnUpdate([&] {
        // Euler angles may come back as 350 for a turn of -10; DeltaAngle gives the signed value,
        // so the size can be held against 50.
        const float z = Mathf::DeltaAngle(0, head->localEulerAngles().z);
        maxZ = std::max(maxZ, std::fabs(z));
        // A turn about z leaves the z axis where it is, so the cross product is zero; any tilt
        // about x or y would give it length.
        EXPECT_NEAR(Vec3::Cross(head->localRotation() * Vec3{0, 0, 1}, Vec3{0, 0, 1}).magnitude(), 0, 1e-4f);
    });
    Frames(61);
    EXPECT_GT(maxZ, 10.0f);
    EXPECT_LE(maxZ, 50.01f);
    EXPECT_NEAR(Quat::Angle(head->localRotation(), Quat::identity()), 0, 0.05f);
}

TEST_F(TweenFixture, FreeValueTweensAndAdapters) {
    float v = 0;
    // The lambdas hold references to locals, so those variables must outlive the tweens; the 60
    // frames below finish them inside the test.
    Tween viaTo = Tweens::To([&] { return v; }, [&](float x) { v = x; }, 8.0f, 1).SetEase(Ease::Linear);
    Color c = Color::white();
    Tweens::To([&] { return c; }, [&](Color x) { c = x; }, Color::clear(), 1).SetEase(Ease::Linear);
    Vec2 p{};
    Tweens::To([&] { return p; }, [&](Vec2 x) { p = x; }, Vec2{2, 4}, 1).SetEase(Ease::Linear);
    float seen = -1;
    Tweens::Float(0, 1, 0.5f, [&](float x) { seen = x; }).SetEase(Ease::Linear);
    // Half a second brings v halfway to 8 and already completes the shorter Float tween, whose
    // last call delivers exactly 1.
    Frames(30);
    EXPECT_NEAR(v, 4, 1e-3f);
    EXPECT_NEAR(c.a, 0.5f, 1e-3f);
    EXPECT_NEAR(p.y, 2, 1e-3f);
    EXPECT_EQ(seen, 1.0f);
    Frames(30);
    EXPECT_EQ(v, 8.0f);
    EXPECT_EQ(c, Color::clear());
}
