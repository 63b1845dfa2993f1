#pragma once
// A scripted run: touches, drags and keys at given times, for tests, demos and benchmarks.
// The script is JSON, a list (or {"events": [...]}) of events sorted by "t", the seconds since
// the run began on the unscaled clock (a frozen game must not freeze its script):
//   {"t": 1.0, "down": [x, y]}   {"t": 1.1, "move": [x, y]}   {"t": 1.2, "up": [x, y]}
//   {"t": 2, "tap": [x, y]}      down, then up one frame later
//   {"t": 2, "drag": {"from": [x, y], "to": [x, y], "duration": 0.5}}
//   {"t": 2, "path": {"world": [[x, y], ...], "duration": 0.8}}   a drawn line: down at the
//        first point, through the rest at an even speed over the duration, up at the last;
//        "points": [[x, y], ...] (or a bare list) for screen pixels
//   {"t": 3, "key": "Escape"}    pressed, released one frame later
// Points are screen pixels (bottom-left origin); a point written {"world": [x, y]} (or
// "world": [x, y] beside the action, or "world": true inside a drag; a drag's "from" and "to"
// may each be {"world": [x, y]}) is a world point,
// converted through the main camera when it fires. "finger": n picks the finger (default 0,
// the mouse). Other actions go to handlers the game registers ("press", "skill"); an action
// nobody handles is an error when the script loads, as is a time out of order or a value of
// the wrong kind: a run never starts on a script it would stumble over halfway.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/math.hpp"
#include "engine/input/key_code.hpp"

namespace eng {

class ScriptTimeline {
public:
    using Action = std::function<void(const nlohmann::json& event)>;
    // Looks at an event of the action when the script loads: an empty string if it is sound,
    // else what is wrong with it.
    using Check = std::function<std::string(const nlohmann::json& event)>;
    static constexpr int kMaxFinger = 31;
    static constexpr float kDefaultDragSeconds = 0.5f;
    static constexpr float kDefaultPathSeconds = 0.8f;

    // Process-wide, so the game registers its actions once; register before Load.
    static void RegisterAction(std::string name, Action action, Check check = {});
    static void UnregisterAction(const std::string& name);

    // False with a message naming the line (bad JSON) or the event and field.
    bool Load(std::string_view text, std::string& error);
    bool LoadFile(const std::string& path, std::string& error);

    // Fires everything due at `time` (seconds since the run began).
    void Update(float time);
    // Every event fired and nothing waiting for a later frame.
    bool finished() const;
    size_t eventCount() const { return events_.size(); }

    struct Point {
        Vec2 p;
        bool world = false;
    };
    // Where a finger following `path` at an even speed is after `u` (0..1) of the way.
    static Point AlongPath(const std::vector<Point>& path, double u);

private:
    enum class Kind { Down, Move, Up, Tap, Drag, Path, Key, Custom };
    struct Event {
        double t = 0;
        Kind kind = Kind::Down;
        int finger = 0;
        Point a, b;
        std::vector<Point> path;  // drags and paths: the polyline the finger follows
        double duration = 0;
        KeyCode key = KeyCode::None;
        std::string action;
        nlohmann::json raw;
    };
    struct Drag {
        Event ev;
        double start = 0;
        bool fresh = true;
    };
    struct Later {  // the second half of a tap or key press
        Kind kind;
        int finger;
        Point at;
        KeyCode key;
    };

    bool Parse(const nlohmann::json& e, size_t index, Event& out, std::string& error) const;
    void Fire(const Event& e, double time);
    static std::optional<Vec2> ToScreen(const Point& p);

    std::vector<Event> events_;
    size_t next_ = 0;
    std::vector<Drag> drags_;
    std::vector<Later> later_;
};

}  // namespace eng
