/*
 * Loads JSON scripts of timed events into ScriptTimeline and checks that playing them gives the
 * touches and keys that real input would. The fixture tests hand the timeline to an InputSystem
 * and tick the scene, then read the same Input state that SDL events feed. The plain tests call
 * Load and Update on a timeline directly, to check error messages and registered actions. Load
 * accepts or rejects a script as a whole, so one bad event leaves the timeline empty.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/input/input_system.hpp"
#include "engine/input/script_timeline.hpp"
#include "engine/render/camera.hpp"

using namespace eng;

namespace {
constexpr float kDt = 1.0f / 60.0f;

struct TimelineFixture : ::testing::Test {
    Scene scene;
    InputSystem* input = nullptr;
    void SetUp() override {
        Scene::SetCurrent(&scene);
        Time::Reset();
        Input::Reset();
        Log::Clear();
        Camera::SetScreenSize(1280, 720);
        input = &scene.AddSystem<InputSystem>();
    }
    void TearDown() override {
        scene.Clear();
        Input::Reset();
    }
    // The InputSystem takes ownership of the timeline. A failed ASSERT leaves only this helper, so
    // the test itself would go on without a script.
    void Script(const std::string& json) {
        auto t = std::make_unique<ScriptTimeline>();
        std::string err;
        ASSERT_TRUE(t->Load(json, err)) << err;
        input->SetTimeline(std::move(t));
    }
    struct Seen {
        TouchPhase phase;
        Vec2 pos;
        // Positions are computed in floats, so points closer than 0.01 px count as equal.
        bool operator==(const Seen& o) const {
            return phase == o.phase && Vec2::Distance(pos, o.pos) < 0.01f;
        }
    };
    // Every frame with a touch, for `frames` frames.
    std::vector<Seen> Record(int frames) {
        // Frames without a touch add nothing, so an index into the result is not a frame number.
        std::vector<Seen> out;
        for (int i = 0; i < frames; ++i) {
            scene.Tick(kDt);
            for (const Touch& t : Input::touches()) out.push_back({t.phase, t.position});
        }
        return out;
    }
};
using P = TouchPhase;
}  // namespace

TEST_F(TimelineFixture, ScriptedTapMatchesARealMouseClick) {
    Script(R"([{"t": 0.05, "tap": [200, 300]}])");
    auto scripted = Record(10);
    EXPECT_EQ(scripted, (std::vector<Seen>{{P::Began, {200, 300}}, {P::Ended, {200, 300}}}));
    EXPECT_TRUE(input->timeline()->finished());

    // Drops the script and its leftover input state, so the click below is the only source of
    // touches.
    input->SetTimeline(nullptr);
    Input::Reset();
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 200;
    e.button.y = 720 - 300;
    Input::HandleSdlEvent(e);
    // Down and up arrive before the same tick. Input spreads them over two frames, which the
    // scripted tap must match; three frames cover Began, Ended and an empty one.
    e.type = SDL_MOUSEBUTTONUP;
    Input::HandleSdlEvent(e);
    EXPECT_EQ(Record(3), scripted);
}

TEST_F(TimelineFixture, ScriptedDragMovesEachFrameThenReleases) {
    Script(R"({"events": [{"t": 0, "drag": {"from": [0, 0], "to": [100, 50], "duration": 0.1}}]})");
    auto seen = Record(12);
    ASSERT_GE(seen.size(), 4u);
    EXPECT_EQ(seen.front(), (Seen{P::Began, {0, 0}}));
    EXPECT_EQ(seen.back(), (Seen{P::Ended, {100, 50}}));
    // The finger has to reach the end point while still down; a release straight from the step
    // before would cut the drag short.
    EXPECT_EQ(seen[seen.size() - 2], (Seen{P::Moved, {100, 50}}));
    // Skips the Began and Ended entries, as the release repeats the last position and x would not
    // grow.
    for (size_t i = 1; i + 1 < seen.size(); ++i) {
        EXPECT_EQ(seen[i].phase, P::Moved);
        EXPECT_GT(seen[i].pos.x, seen[i - 1].pos.x);
    }
    // The mouse pointer follows finger 0.
    EXPECT_EQ(Input::mousePosition(), Vec2(100, 50));
}

TEST_F(TimelineFixture, PathTurnsItsCornersAtAnEvenSpeed) {
    // 100 px right then 100 px up, in 20 frames: each frame covers the same 10 px, so the finger
    // passes the corner at the tenth frame instead of cutting across it.
    Script(R"([{"t": 0, "path": {"points": [[0, 0], [100, 0], [100, 100]], "duration": 0.3333}}])");
    auto seen = Record(26);
    ASSERT_GE(seen.size(), 10u);
    EXPECT_EQ(seen.front(), (Seen{P::Began, {0, 0}}));
    EXPECT_EQ(seen.back(), (Seen{P::Ended, {100, 100}}));
    bool corner = false;
    for (size_t i = 1; i + 1 < seen.size(); ++i) {
        const Vec2 p = seen[i].pos;
        // On the first leg y is 0 and on the second x is 100; a point that meets neither has cut
        // the corner.
        EXPECT_TRUE(std::abs(p.y) < 0.01f || std::abs(p.x - 100) < 0.01f) << p.x << "," << p.y;
        corner |= Vec2::Distance(p, {100, 0}) < 0.6f;
        // Leaves out the first and last moves, which may cover less than a whole frame's 10 px.
        if (i > 1 && i + 2 < seen.size()) {
            const float step = Vec2::Distance(p, seen[i - 1].pos);
            EXPECT_NEAR(step, 10.0f, 0.6f) << "frame " << i;
        }
    }
    EXPECT_TRUE(corner);
    // An empty path yields a default point.
    EXPECT_TRUE(ScriptTimeline::AlongPath({}, 0.5).p == Vec2());
}

TEST_F(TimelineFixture, DownMoveUpWithStationaryFramesAndOtherFingers) {
    // The move comes three frames after the press and the release three after that, so the finger
    // rests in between.
    Script(R"([
        {"t": 0.0, "down": [10, 10], "finger": 2},
        {"t": 0.05, "move": [20, 10], "finger": 2},
        {"t": 0.1, "up": [20, 10], "finger": 2},
        {"t": 0.1, "key": "Escape"}
    ])");
    std::vector<P> phases;
    bool escape = false;
    for (int i = 0; i < 10; ++i) {
        scene.Tick(kDt);
        for (const Touch& t : Input::touches()) {
            EXPECT_EQ(t.fingerId, 2);
            phases.push_back(t.phase);
        }
        // The down edge lasts one frame, so it is collected over the run. The script has no
        // release event for the key: the key action lets go by itself.
        escape |= Input::GetKeyDown(KeyCode::Escape);
    }
    EXPECT_TRUE(escape);
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    EXPECT_FALSE(Input::GetMouseButton(0));  // finger 2 is not the mouse
    ASSERT_GE(phases.size(), 4u);
    EXPECT_EQ(phases.front(), P::Began);
    EXPECT_EQ(phases.back(), P::Ended);
    EXPECT_NE(std::find(phases.begin(), phases.end(), P::Stationary), phases.end());
    // A move event places the finger once, unlike a drag, which moves it frame by frame.
    EXPECT_EQ(std::count(phases.begin(), phases.end(), P::Moved), 1);
}

TEST_F(TimelineFixture, WorldPointsGoThroughTheMainCamera) {
    GameObject* camGo = scene.CreateGameObject("Main Camera");
    auto* cam = camGo->AddComponent<Camera>();
    cam->orthographicSize = 10;  // 720 px for 20 units: 36 px a unit
    camGo->transform().setPosition({5, 0, -10});
    // World points can be marked in several ways: on the point, beside it on the event, as a flag
    // in a drag, on each end of a drag, and around the points of a path. A duration of 0 must
    // still end in a release at the last point.
    Script(R"([{"t": 0, "down": {"world": [7, 1]}}, {"t": 0.05, "move": true, "world": [5, 0]},
               {"t": 0.1, "drag": {"from": [5, 0], "to": [6, 0], "world": true, "duration": 0}},
               {"t": 0.2, "drag": {"from": {"world": [5, 0]}, "to": {"world": [6, 0]}, "duration": 0}},
               {"t": 0.3, "path": {"world": [[5, 0], [5, 2]], "duration": 0}},
               {"t": 0.9, "down": {"world": [7, 1]}}])");
    scene.Tick(kDt);
    ASSERT_EQ(Input::touchCount(), 1);
    // The camera sits at (5, 0), which maps to the screen centre (640, 360). World (7, 1) is 2
    // units right and 1 up: 640 + 72 = 712 and 360 + 36 = 396.
    EXPECT_NEAR(Input::GetTouch(0).position.x, 640 + 2 * 36, 0.01f);
    EXPECT_NEAR(Input::GetTouch(0).position.y, 360 + 36, 0.01f);
    // Five ticks in all pass the move at 0.05 s and stop short of the drag at 0.1 s.
    for (int i = 0; i < 4; ++i) scene.Tick(kDt);
    EXPECT_NEAR(Input::GetTouch(0).position.x, 640, 0.01f);
    float lastX = 0, lastY = 0;
    for (int i = 0; i < 30; ++i) {
        scene.Tick(kDt);
        if (Input::touchCount() == 1 && Input::GetTouch(0).phase == TouchPhase::Ended) {
            // Zero means not set yet, so lastX keeps the first release, from the drag at 0.1 s.
            // lastY is overwritten by each release and ends with the path's.
            if (lastX == 0) lastX = Input::GetTouch(0).position.x;
            lastY = Input::GetTouch(0).position.y;
        }
    }
    EXPECT_NEAR(lastX, 640 + 36, 0.01f);        // the world drag ends one unit right
    EXPECT_NEAR(lastY, 360 + 2 * 36, 0.01f);    // the world path ends two units up
    camGo->SetActive(false);  // no camera: world events are skipped with an error
    // Runs past 0.9 s, when the last world event is due.
    for (int i = 0; i < 30; ++i) scene.Tick(kDt);
    EXPECT_GE(Log::Count(LogLevel::Error), 1);
}

TEST(ScriptTimeline, MalformedScriptsAreRejectedWithTheirPlace) {
    struct Case {
        const char* text;
        const char* expect;
    };
    // Syntax errors are placed by line, bad events by their index. Several numbers sit past a
    // limit: 1e309 overflows a double, 1e300 fits a double but not a float, and 4294967296 is
    // 2^32, which would turn into finger 0 if cut to 32 bits.
    const std::vector<Case> cases = {
        {"[{\"t\": 1, \"tap\": [1, 2]},\n  {\"t\": 2 \"tap\": [1, 2]}]", "line 2"},
        {"not json", "line 1"},
        {R"({"t": 1, "tap": [1, 2]})", "list of events"},
        {R"([{"tap": [1, 2]}])", "events[0]: missing \"t\""},
        {R"([{"t": -1, "tap": [1, 2]}])", "\"t\" must be"},
        {R"([{"t": "soon", "tap": [1, 2]}])", "\"t\" must be"},
        {R"([{"t": 2, "tap": [1, 2]}, {"t": 1, "tap": [1, 2]}])", "events[1] (t=1) comes before"},
        {R"([{"t": 1, "explode": [1, 2]}])", "unknown action \"explode\""},
        {R"([{"t": 1}])", "no action"},
        {R"([{"t": 1, "tap": [1, 2], "down": [1, 2]}])", "more than one action"},
        {R"([{"t": 1, "tap": [1]}])", "\"tap\" needs [x, y]"},
        {R"([{"t": 1, "tap": [1, 2], "finger": -1}])", "\"finger\""},
        {R"([{"t": 1, "drag": {"from": [1, 2]}}])", "\"to\""},
        {R"([{"t": 1, "drag": {"from": [1, 2], "to": [3, 4], "duration": -2}}])", "\"duration\""},
        {R"([{"t": 1, "drag": {"from": [1, 2], "to": {"world": [3, 4]}}}])", "both be screen or both world"},
        {R"([{"t": 1, "drag": {"from": {"world": [1]}, "to": [3, 4]}}])", "\"from\""},
        {R"([{"t": 1, "path": [[1, 2]]}])", "two points or more"},
        {R"([{"t": 1, "path": {"world": [[1, 2], [3]]}}])", "\"path\" point 1"},
        {R"([{"t": 1, "path": {"world": [[1, 2], [3, 4]], "points": [[1, 2], [3, 4]]}}])", "\"path\" needs"},
        {R"([{"t": 1, "path": {"points": [[1, 2], [3, 4]], "duration": "slow"}}])", "\"duration\""},
        {R"([{"t": 1, "key": "Hyperspace"}])", "\"key\" must name a key"},
        {R"([3])", "events[0]: not an object"},
        // Values of the wrong kind or size, caught before the run rather than halfway through.
        {R"([{"t": 1e309, "tap": [1, 2]}])", "out of range"},
        {R"([{"t": 1, "tap": [1e309, 2]}])", "out of range"},
        {R"([{"t": 1, "tap": [1, 2], "finger": 4294967296}])", "\"finger\" must be"},
        {R"([{"t": 1, "tap": [1, 2], "finger": 18446744073709551615}])", "\"finger\" must be"},
        {R"([{"t": 1, "tap": [1, 2], "finger": 32}])", "\"finger\" must be"},
        {R"([{"t": 1, "tap": [1, 2], "finger": 1.5}])", "\"finger\" must be"},
        {R"([{"t": 1, "tap": [1, 2], "finger": "1"}])", "\"finger\" must be"},
        {R"([{"t": 1, "tap": [1e300, 2]}])", "\"tap\" needs"},
        {R"([{"t": 1, "tap": {"world": [3e38, 2]}}])", "\"tap\" needs"},
        {R"([{"t": 1, "tap": "here"}])", "\"tap\" needs"},
        {R"([{"t": 1, "drag": [[1, 2], [3, 4]]}])", "\"drag\" needs"},
        {R"([{"t": 1, "drag": {"from": [1, 2], "to": [3, 4], "world": 1}}])", "\"world\" must be true or false"},
        {R"([{"t": 1, "drag": {"from": [1, 2], "to": [3, 4], "duration": 1e400}}])", "out of range"},
        {R"([{"t": 1, "path": {"world": 5}}])", "\"path\" needs"},
        {R"([{"t": 1, "key": 27}])", "\"key\" must name a key"},
        {R"([{"t": 1, "key": ["Escape"]}])", "\"key\" must name a key"},
        {R"({"events": {"t": 1}})", "list of events"},
    };
    for (const auto& c : cases) {
        ScriptTimeline t;
        std::string err;
        EXPECT_FALSE(t.Load(c.text, err)) << c.text;
        EXPECT_NE(err.find(c.expect), std::string::npos) << c.text << "\n  got: " << err;
        // A failed Load keeps none of the events, not even good ones ahead of the bad one.
        EXPECT_EQ(t.eventCount(), 0u);
    }
    ScriptTimeline t;
    std::string err;
    // An empty list is a valid script that is finished before it starts.
    EXPECT_TRUE(t.Load("[]", err));
    EXPECT_TRUE(t.finished());
    EXPECT_FALSE(t.LoadFile("/nonexistent/script.json", err));
    EXPECT_NE(err.find("cannot read"), std::string::npos);
}

TEST(ScriptTimeline, RegisteredChecksRejectTheirBadEventsAtLoad) {
    int fired = 0;
    // The second callback checks an event during Load: an empty string accepts it, and other text
    // is joined to the event's place and action name in the error.
    ScriptTimeline::RegisterAction(
        "spawn", [&](const nlohmann::json&) { ++fired; },
        [](const nlohmann::json& e) -> std::string { return e["spawn"].is_string() ? "" : "must be a name"; });
    ScriptTimeline t;
    std::string err;
    EXPECT_FALSE(t.Load(R"([{"t": 0, "spawn": "car"}, {"t": 1, "spawn": 3}])", err));
    EXPECT_NE(err.find("events[1] (t=1): \"spawn\" must be a name"), std::string::npos) << err;
    EXPECT_EQ(t.eventCount(), 0u);
    t.Update(5);
    EXPECT_EQ(fired, 0);  // nothing of a rejected script runs
    ASSERT_TRUE(t.Load(R"([{"t": 0, "spawn": "car"}])", err)) << err;
    // An event is due at its own time, not just after it.
    t.Update(0);
    EXPECT_EQ(fired, 1);
    // The registry is static and the callback refers to the local `fired`, so it must be removed
    // before the test returns.
    ScriptTimeline::UnregisterAction("spawn");
}

TEST(ScriptTimeline, RegisteredActionsReceiveTheirEventInOrder) {
    std::vector<std::string> got;
    ScriptTimeline::RegisterAction("skill", [&](const nlohmann::json& e) { got.push_back(e["skill"]); });
    ScriptTimeline::RegisterAction("press", [&](const nlohmann::json& e) { got.push_back(e["press"]); });
    ScriptTimeline t;
    std::string err;
    // "at" is extra data for the callback and does not count as a second action.
    ASSERT_TRUE(t.Load(R"([{"t": 0.5, "skill": "AtomBomb", "at": [1, 2]},
                           {"t": 0.5, "press": "StartMap1"}, {"t": 2, "skill": "Meteor"}])", err))
        << err;
    t.Update(0.4f);
    EXPECT_TRUE(got.empty());
    t.Update(0.5f);
    EXPECT_EQ(got, (std::vector<std::string>{"AtomBomb", "StartMap1"}));
    t.Update(5);
    EXPECT_EQ(got.size(), 3u);
    EXPECT_TRUE(t.finished());
    ScriptTimeline::UnregisterAction("skill");
    ScriptTimeline::UnregisterAction("press");
    // With its action removed, "skill" is unknown again, so an event that loaded before is
    // refused.
    EXPECT_FALSE(t.Load(R"([{"t": 0.5, "skill": "AtomBomb"}])", err));
}
