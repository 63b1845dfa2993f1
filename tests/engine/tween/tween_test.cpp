/*
 * Checks tweens by stepping the scene a counted number of frames and comparing values with ones
 * worked out by hand. At 60 frames a second, a duration of 0.5 s is 30 frames, so the tests can
 * look at the last frame before an end and at the end itself. End values are mostly compared
 * exactly, because a finished tween must land on its target, while values on the way get a
 * tolerance. Callbacks count into locals captured by reference, so those tweens must not run on
 * after the locals are gone.
 */
#include <vector>

#include "engine/core/time.hpp"
#include "tween_fixture.hpp"

using namespace eng;

TEST_F(TweenFixture, MoveEndsExactlyAtItsDurationAndCompletesOnce) {
    Transform* t = MakeNode();
    int completes = 0;
    Tween tw = DOMove(t, {3, -2, 0}, 1.0f).OnComplete([&] { ++completes; });
    // One frame short of the end, the default ease gives 3 * (1 - (1/60)^2), about 2.9992, so a
    // tween that finished a frame early would fail here.
    Frames(59);
    EXPECT_LT(t->position().x, 3.0f);
    EXPECT_EQ(completes, 0);
    EXPECT_TRUE(tw.IsActive());
    Frames(1);
    EXPECT_EQ(t->position(), (Vec3{3, -2, 0}));
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(tw.IsActive());
    // Half a second past the end shows that a finished tween does not complete again.
    Frames(30);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(Tweens::TotalActive(), 0);
}

TEST_F(TweenFixture, DefaultEaseIsOutQuad) {
    Transform* t = MakeNode();
    DOMoveX(t, 1, 1.0f);
    Frames(30);
    // Halfway through, OutQuad gives 1 - (1 - 0.5)^2 = 0.75, where a linear ease would give 0.5.
    EXPECT_NEAR(t->position().x, 0.75f, 1e-4f);
}

TEST_F(TweenFixture, KillByTargetStopsOrCompletes) {
    for (bool complete : {false, true}) {
        SCOPED_TRACE(complete);
        Transform* t = MakeNode();
        Transform* other = MakeNode("other");
        int completes = 0, kills = 0;
        DOLocalMoveX(t, 10, 1).SetEase(Ease::Linear).OnComplete([&] { ++completes; }).OnKill([&] { ++kills; });
        DOScale(t, 2.0f, 1);
        Tween untouched = DOMoveX(other, 5, 1);
        Frames(30);
        const float mid = t->localPosition().x;
        EXPECT_NEAR(mid, 5, 1e-3f);
        EXPECT_TRUE(Tweens::IsTweening(t));
        // Kill returns how many tweens it stopped: the move and the scale on t, but not the one on
        // other.
        EXPECT_EQ(Tweens::Kill(t, complete), 2);
        EXPECT_FALSE(Tweens::IsTweening(t));
        EXPECT_TRUE(untouched.IsActive());
        Frames(10);
        EXPECT_EQ(t->localPosition().x, complete ? 10.0f : mid);
        EXPECT_EQ(t->localScale().x, complete ? 2.0f : t->localScale().x);
        EXPECT_EQ(completes, complete ? 1 : 0);
        // OnKill runs once on both passes, also when the kill completed the tween first.
        EXPECT_EQ(kills, 1);
        // The tween on other is only 40 frames into its 60, so it is removed before the next pass
        // starts.
        Tweens::KillAll();
    }
}

TEST_F(TweenFixture, YoyoComesBackAndRestartJumpsBack) {
    Transform* t = MakeNode();
    int steps = 0;
    // A yoyo loop is one leg, not a round trip: two loops of 30 frames go out to 2 and back to 0,
    // and each leg counts as one step.
    Tween yoyo = DOMoveX(t, 2, 0.5f).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo).OnStepComplete([&] { ++steps; });
    Frames(15);
    EXPECT_NEAR(t->position().x, 1, 1e-3f);
    Frames(15);
    EXPECT_NEAR(t->position().x, 2, 1e-3f);
    Frames(15);
    EXPECT_NEAR(t->position().x, 1, 1e-3f);
    Frames(15);
    EXPECT_EQ(t->position().x, 0.0f);
    EXPECT_EQ(steps, 2);
    EXPECT_FALSE(yoyo.IsActive());

    // Restart loops go back to the start value each time; the last loop ends on the end value.
    Transform* r = MakeNode("r");
    DOMoveX(r, 1, 0.5f).SetEase(Ease::Linear).SetLoops(3, LoopType::Restart);
    // 45 frames are one and a half loops of 30, so the value is halfway through the second run.
    Frames(45);
    EXPECT_NEAR(r->position().x, 0.5f, 1e-3f);
    Frames(45);
    EXPECT_EQ(r->position().x, 1.0f);
}

TEST_F(TweenFixture, InfiniteLoopsKeepGoingAndIncrementalAdds) {
    Transform* spin = MakeNode("spin");
    Transform* walk = MakeNode("walk");
    Tween forever = DOMoveY(spin, 1, 0.25f).SetLoops(-1);
    DOMoveX(walk, 1, 0.5f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Incremental);
    Frames(600);
    EXPECT_TRUE(forever.IsActive());
    // 600 frames are 10 s, or 40 loops of 0.25 s. The bound is 39 because summed float frame times
    // may fall just short of the last loop's end.
    EXPECT_GE(forever.CompletedLoops(), 39);
    // Each of the 20 loops starts where the one before ended and adds 1. The value has no jump
    // between loops, so a small tolerance is enough even right at a loop's end.
    EXPECT_NEAR(walk->position().x, 20, 1e-2f);
    // Completing a forever loop ends it with the loop it is in.
    forever.Complete();
    EXPECT_FALSE(forever.IsActive());
    EXPECT_EQ(spin->position().y, 1.0f);
}

TEST_F(TweenFixture, DestroyedTargetStopsSilently) {
    GameObject* go = scene.CreateGameObject("doomed");
    Transform* t = &go->transform();
    int calls = 0;
    Tween move = DOMoveX(t, 5, 1).OnUpdate([&] { ++calls; }).OnComplete([&] { ++calls; }).OnKill([&] { ++calls; });
    // The last argument ties the call to go, so the call dies with the object although it animates
    // nothing.
    Tween call = Tweens::DelayedCall(0.5f, [&] { ++calls; }, false, go);
    Frames(10);
    const int before = calls;
    scene.DestroyImmediate(go);
    // Long enough to pass both the 0.5 s call and the 1 s move, had they survived. OnKill stays
    // silent too, since calls counts all of the callbacks.
    Frames(60);
    EXPECT_EQ(calls, before);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(call.IsActive());
    EXPECT_FALSE(Tweens::IsTweening(t));
    EXPECT_EQ(Tweens::TotalActive(), 0);
}

TEST_F(TweenFixture, TimeScaleZeroFreezesOnlyScaledTweens) {
    Transform* game = MakeNode("game");
    Transform* ui = MakeNode("ui");
    bool uiCalled = false, gameCalled = false;
    DOMoveX(game, 1, 0.5f);
    DOMoveX(ui, 1, 0.5f).SetUpdate(true);
    // The true makes the delay run on unscaled time, as SetUpdate(true) does for a tween.
    Tweens::DelayedCall(0.2f, [&] { uiCalled = true; }, true);
    Tweens::DelayedCall(0.2f, [&] { gameCalled = true; });
    Time::setTimeScale(0);
    // 40 frames are about 0.67 s of unscaled time, enough for the 0.5 s move and the 0.2 s call.
    Frames(40);
    EXPECT_EQ(game->position().x, 0.0f);
    EXPECT_EQ(ui->position().x, 1.0f);
    EXPECT_TRUE(uiCalled);
    EXPECT_FALSE(gameCalled);
    Time::setTimeScale(1);
    // The frozen tween has lost nothing and gained nothing, so it needs its full 30 frames from
    // here.
    Frames(30);
    EXPECT_EQ(game->position().x, 1.0f);
    EXPECT_TRUE(gameCalled);
}

TEST_F(TweenFixture, DelaysWaitAndStartFromTheValueAfterTheDelay) {
    int fired = 0;
    Tweens::DelayedCall(0.5f, [&] { ++fired; });
    Frames(29);
    EXPECT_EQ(fired, 0);
    Frames(1);
    EXPECT_EQ(fired, 1);
    Frames(60);
    EXPECT_EQ(fired, 1);

    // The start value is read when the delay is over, not when the tween is made.
    Transform* t = MakeNode();
    bool started = false;
    Tween tw = DOMoveX(t, 4, 0.5f).SetDelay(0.5f).SetEase(Ease::Linear).OnStart([&] { started = true; });
    Frames(15);
    t->setPosition({2, 0, 0});
    // Frame 29 of a 30 frame delay: OnStart has not run and the tween has not overwritten the
    // position set from outside.
    Frames(14);
    EXPECT_FALSE(started);
    EXPECT_EQ(t->position().x, 2.0f);
    EXPECT_TRUE(Tweens::IsTweening(t));  // waiting counts as tweening
    Frames(16);
    EXPECT_TRUE(started);
    // Frame 45 is halfway through the move from 2 to 4, hence 3. A start value of 0, read when the
    // tween was made, would give 2.
    EXPECT_NEAR(t->position().x, 3, 1e-2f);
}

TEST_F(TweenFixture, SpeedBasedDurationIsDistanceOverSpeed) {
    Transform* t = MakeNode();
    t->setPosition({-1, 0, 0});
    // With SetSpeedBased the 3 is units per second: from -1 to 5 is 6 units, so the tween takes 2
    // s and is at 2 after the first.
    Tween tw = DOMoveX(t, 5, 3).SetSpeedBased().SetEase(Ease::Linear);
    Frames(60);
    EXPECT_NEAR(t->position().x, 2, 1e-3f);
    EXPECT_NEAR(tw.Duration(), 2, 1e-5f);
    Frames(60);
    EXPECT_EQ(t->position().x, 5.0f);
    EXPECT_FALSE(tw.IsActive());
}

TEST_F(TweenFixture, RotationModes) {
    // Beyond 360: two full turns, passing every angle on the way.
    Transform* wheel = MakeNode("wheel");
    Tween spin = DOLocalRotate(wheel, {0, 0, 720}, 2, RotateMode::FastBeyond360).SetEase(Ease::Linear);
    Frames(15);
    // 720 degrees in 2 s is 360 a second, so 15 frames turn 90 degrees, 45 turn 270 and 75 turn
    // 450.
    EXPECT_NEAR(wheel->localEulerAngles().z, 90, 1e-2f);
    Frames(30);
    EXPECT_NEAR(wheel->localEulerAngles().z, 270, 1e-2f);
    Frames(30);
    EXPECT_NEAR(wheel->localEulerAngles().z, 90, 1e-2f);  // 450: into the second turn
    Frames(45);
    // Compared as an angle between rotations, because a z close to a full turn may read as near 0
    // or near 360.
    EXPECT_NEAR(Quat::Angle(wheel->localRotation(), Quat::identity()), 0, 0.05f);
    EXPECT_FALSE(spin.IsActive());

    // Fast takes the short way: 60 to -60 passes through 0, not 180.
    Transform* aim = MakeNode("aim");
    aim->setLocalEulerAngles({0, 0, 60});
    DOLocalRotate(aim, {0, 0, -60}, 1).SetEase(Ease::Linear);
    Frames(30);
    EXPECT_NEAR(Quat::Angle(aim->localRotation(), Quat::identity()), 0, 0.05f);

    // About another axis, and turning by an angle about the object's own axes.
    Transform* star = MakeNode("star");
    DOLocalRotate(star, {0, 360, 0}, 1, RotateMode::FastBeyond360).SetEase(Ease::Linear);
    Frames(15);
    EXPECT_NEAR(Quat::Angle(star->localRotation(), Quat::Euler(0, 90, 0)), 0, 0.05f);
    Transform* tilted = MakeNode("tilted");
    tilted->setLocalEulerAngles({0, 0, 90});
    DOLocalRotate(tilted, {0, 0, -30}, 0.5f, RotateMode::LocalAxisAdd);
    Frames(30);
    // LocalAxisAdd takes the -30 as a turn to add, not as a target: 90 - 30 = 60.
    EXPECT_NEAR(tilted->localEulerAngles().z, 60, 1e-2f);
}

TEST_F(TweenFixture, FromStartsAtTheGivenValue) {
    Transform* t = MakeNode();
    t->setLocalScale({1, 1, 1});
    DOScale(t, 3.0f, 0.5f).From();
    // From applies the given value at once, before any frame has run, and the scale the object had
    // becomes the end value.
    EXPECT_EQ(t->localScale(), (Vec3{3, 3, 3}));
    Frames(30);
    EXPECT_EQ(t->localScale(), (Vec3{1, 1, 1}));
}

TEST_F(TweenFixture, CallbacksMayKillAndStartTweens) {
    Transform* t = MakeNode();
    Tween first, second;
    int updates = 0;
    // The callback captures first by reference and runs only when the scene steps, by which time
    // the assignment is done.
    first = DOMoveX(t, 10, 1).SetEase(Ease::Linear).OnUpdate([&] {
        if (++updates == 10) {
            first.Kill();                  // from inside its own callback
            second = DOMoveY(t, 1, 0.1f);  // made during the step: runs from the next frame
        }
    });
    Frames(10);
    EXPECT_FALSE(first.IsActive());
    EXPECT_EQ(t->position().y, 0.0f);
    // 0.1 s is 6 frames, so second ends exactly here if its first step was frame 11.
    Frames(6);
    EXPECT_EQ(updates, 10);
    // The move stays where the tenth update left it: 10 units a second for 10/60 s is about 1.667.
    EXPECT_NEAR(t->position().x, 10 * 10 / 60.0f, 1e-3f);
    EXPECT_EQ(t->position().y, 1.0f);
    EXPECT_FALSE(second.IsActive());
}
