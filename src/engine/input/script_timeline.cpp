/*
 * Turns a JSON script into timed events and replays them as pointer, key and game-defined input.
 * Load checks the whole script before any event is kept; Update, called once a frame with the time
 * since the run began, hands due events to Fire, which queues input or runs a registered handler.
 * What cannot finish in one frame waits in two lists: later_ holds releases for the next Update,
 * drags_ holds fingers still travelling. Handlers live in a process-wide table that Load consults,
 * so they must be registered first.
 */
#include "engine/input/script_timeline.hpp"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/core/log.hpp"
#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"

namespace eng {
namespace {
using nlohmann::json;

// Frame times add up in floats: an event at 1.0 must not slip to the frame after 0.99999.
constexpr double kTimeSlack = 1e-4;

// The check runs while the script loads and may be empty; the action runs when the event fires.
struct Registered {
    ScriptTimeline::Action action;
    ScriptTimeline::Check check;
};

// Built on first use, so registering from another file's static initialiser works whatever the
// initialisation order.
std::map<std::string, Registered, std::less<>>& Actions() {
    static std::map<std::string, Registered, std::less<>> a;
    return a;
}

// Far past any screen or city, yet small enough that every later float sum stays finite.
constexpr double kMaxCoordinate = 1e6;

// The numbers are Kind values in declaration order, since Parse casts them straight to that enum:
// "drag" gives 4, which is Kind::Drag. Reordering Kind means changing this table too.
const std::map<std::string_view, int>& BuiltIns() {
    static const std::map<std::string_view, int> k = {{"down", 0}, {"move", 1}, {"up", 2},
                                                      {"tap", 3},  {"drag", 4}, {"path", 5},
                                                      {"key", 6}};
    return k;
}

bool IsReserved(std::string_view k) { return k == "t" || k == "finger" || k == "world"; }

// Accepts exactly two numbers and writes out only on success, so callers can try one spelling
// after another on the same Point.
bool ReadXY(const json& v, Vec2& out) {
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) return false;
    // Read as doubles and bounded before narrowing: a double past the float range has no
    // float value at all.
    const double x = v[0].get<double>(), y = v[1].get<double>();
    // The negated comparisons reject NaN as well, because every ordered comparison with NaN is
    // false.
    if (!(std::abs(x) <= kMaxCoordinate) || !(std::abs(y) <= kMaxCoordinate)) return false;
    out = {static_cast<float>(x), static_cast<float>(y)};
    return true;
}

// A whole number within [lo, hi]; unsigned and signed JSON integers alike, without the
// wrap-around of reading 4294967296 as an int.
bool ReadWhole(const json& v, long long lo, long long hi, int& out) {
    if (v.is_number_unsigned()) {
        const auto u = v.get<std::uint64_t>();
        // The upper bound is tested first, while still unsigned, so the cast to signed that
        // follows cannot overflow. This needs hi to be 0 or more.
        if (u > static_cast<std::uint64_t>(hi) || static_cast<long long>(u) < lo) return false;
        out = static_cast<int>(u);
        return true;
    }
    if (!v.is_number_integer()) return false;
    const auto i = v.get<std::int64_t>();
    if (i < lo || i > hi) return false;
    out = static_cast<int>(i);
    return true;
}

bool ReadDuration(const json& d, double& out) {
    if (!d.is_number()) return false;
    const double v = d.get<double>();
    if (!std::isfinite(v) || v < 0) return false;
    out = v;
    return true;
}

// Names an event for error messages, such as events[2] (t=1.5). It also runs on events that failed
// validation, so it tests each thing it reads.
std::string Where(size_t index, const json& e) {
    std::string w = "events[" + std::to_string(index) + "]";
    if (e.is_object() && e.contains("t") && e["t"].is_number()) w += " (t=" + e["t"].dump() + ")";
    return w;
}
}  // namespace

// Registering a name again replaces its action, also for events already loaded, since Fire looks
// the handler up by name.
void ScriptTimeline::RegisterAction(std::string name, Action action, Check check) {
    Actions()[std::move(name)] = {std::move(action), std::move(check)};
}

void ScriptTimeline::UnregisterAction(const std::string& name) { Actions().erase(name); }

// A file that cannot be opened leaves the present timeline untouched, whereas text that fails in
// Load leaves it empty.
bool ScriptTimeline::LoadFile(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "script: cannot read " + path;
        return false;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    return Load(ss.str(), error);
}

bool ScriptTimeline::Load(std::string_view text, std::string& error) {
    // Cleared before parsing, so a failed load leaves nothing to fire and finished() returns true.
    // An empty list is a valid script.
    events_.clear();
    drags_.clear();
    later_.clear();
    next_ = 0;
    json doc;
    try {
        doc = json::parse(text.begin(), text.end());
    } catch (const json::parse_error& e) {
        size_t upto = std::min<size_t>(e.byte > 0 ? e.byte - 1 : 0, text.size());
        size_t line = 1, col = 1;
        for (size_t i = 0; i < upto; ++i) {
            if (text[i] == '\n') ++line, col = 1;
            else ++col;
        }
        std::string what = e.what();
        if (auto p = what.rfind(": "); p != std::string::npos) what = what.substr(p + 2);
        error = "script: not valid JSON at line " + std::to_string(line) + ", column " +
                std::to_string(col) + " (" + what + ")";
        return false;
    } catch (const json::out_of_range& e) {
        // A number too large for a double (1e309) parses as JSON but has no value to keep.
        std::string what = e.what();
        if (auto p = what.rfind("] "); p != std::string::npos) what = what.substr(p + 2);
        error = "script: a number is out of range (" + what + ")";
        return false;
    } catch (const json::exception& e) {
        error = std::string("script: not valid JSON (") + e.what() + ")";
        return false;
    }
    const json* list = &doc;
    if (doc.is_object() && doc.contains("events")) list = &doc["events"];
    if (!list->is_array()) {
        error = "script: expected a list of events or {\"events\": [...]}";
        return false;
    }
    std::vector<Event> parsed;
    parsed.reserve(list->size());
    for (size_t i = 0; i < list->size(); ++i) {
        Event ev;
        if (!Parse((*list)[i], i, ev, error)) return false;
        // Rejected rather than sorted: an event out of order is most likely a typo, and the
        // script should fire in the order it reads.
        if (!parsed.empty() && ev.t < parsed.back().t) {
            error = "script: " + Where(i, (*list)[i]) + " comes before the previous event (t=" +
                    json(parsed.back().t).dump() + "); events must be sorted by \"t\"";
            return false;
        }
        parsed.push_back(std::move(ev));
    }
    events_ = std::move(parsed);
    return true;
}

// Fills out for Fire, or stops at the first problem. Presence is tested before each read, as
// reading a missing key from a const json is undefined.
bool ScriptTimeline::Parse(const json& e, size_t index, Event& out, std::string& error) const {
    auto fail = [&](const std::string& msg) {
        error = "script: " + Where(index, e) + ": " + msg;
        return false;
    };
    if (!e.is_object()) return fail("not an object");
    if (!e.contains("t")) return fail("missing \"t\"");
    if (!e["t"].is_number() || !std::isfinite(e["t"].get<double>()) || e["t"].get<double>() < 0)
        return fail("\"t\" must be a number of seconds, 0 or more");
    out.t = e["t"].get<double>();
    out.raw = e;
    if (e.contains("finger")) {
        const json& f = e["finger"];
        if (!ReadWhole(f, 0, kMaxFinger, out.finger))
            return fail("\"finger\" must be a whole number from 0 to " + std::to_string(kMaxFinger));
    }

    // An unknown key is an error only when no action is found, so extra fields may sit beside one
    // for its handler to read. Two action names in one event are refused.
    std::vector<std::string> found;
    std::string unknown;
    for (auto it = e.begin(); it != e.end(); ++it) {
        if (IsReserved(it.key())) continue;
        if (BuiltIns().count(it.key()) || Actions().count(it.key())) found.push_back(it.key());
        else if (unknown.empty()) unknown = it.key();
    }
    if (found.size() > 1) return fail("more than one action (\"" + found[0] + "\", \"" + found[1] + "\")");
    if (found.empty()) {
        if (!unknown.empty()) return fail("unknown action \"" + unknown + "\" (no handler registered)");
        return fail("no action");
    }
    const std::string& name = found[0];
    const json& v = e[name];
    auto it = BuiltIns().find(name);
    // Built-in names are looked up first, so a handler registered as "tap" would not be run.
    if (it == BuiltIns().end()) {
        out.kind = Kind::Custom;
        out.action = name;
        const Registered& r = Actions().find(name)->second;
        if (r.check) {
            if (std::string why = r.check(e); !why.empty()) return fail("\"" + name + "\" " + why);
        }
        return true;
    }
    out.kind = static_cast<Kind>(it->second);
    // The first match wins: {"tap": [3, 4], "world": [1, 2]} taps screen point 3, 4, while {"tap":
    // true, "world": [1, 2]} falls through to world point 1, 2.
    auto point = [&](const json& value, Point& p) {
        if (ReadXY(value, p.p)) return true;
        if (value.is_object() && value.contains("world") && ReadXY(value["world"], p.p)) {
            p.world = true;
            return true;
        }
        if (e.contains("world") && ReadXY(e["world"], p.p)) {
            p.world = true;
            return true;
        }
        return false;
    };
    switch (out.kind) {
        case Kind::Down:
        case Kind::Move:
        case Kind::Up:
        case Kind::Tap:
            if (!point(v, out.a)) return fail("\"" + name + "\" needs [x, y] or \"world\": [x, y]");
            return true;
        case Kind::Drag: {
            if (!v.is_object()) return fail("\"drag\" needs {\"from\": [x, y], \"to\": [x, y]}");
            if (v.contains("world") && !v["world"].is_boolean())
                return fail("\"drag\": \"world\" must be true or false");
            const bool world = v.contains("world") && v["world"].get<bool>();
            // A plain [x, y] follows the drag's own "world" flag, while {"world": [x, y]} is a
            // world point whatever the flag says.
            auto end = [&](const char* key, Point& p) {
                if (!v.contains(key)) return false;
                const json& at = v[key];
                if (ReadXY(at, p.p)) {
                    p.world = world;
                    return true;
                }
                if (at.is_object() && at.contains("world") && ReadXY(at["world"], p.p)) {
                    p.world = true;
                    return true;
                }
                return false;
            };
            if (!end("from", out.a)) return fail("\"drag\" needs \"from\": [x, y] or {\"world\": [x, y]}");
            if (!end("to", out.b)) return fail("\"drag\" needs \"to\": [x, y] or {\"world\": [x, y]}");
            // One end on the screen and the other in the world has no straight line between
            // them once the camera moves.
            if (out.a.world != out.b.world) return fail("\"drag\": \"from\" and \"to\" must both be screen or both world points");
            // A drag becomes a path of two points, so Update moves both kinds with the same code.
            out.path = {out.a, out.b};
            out.duration = kDefaultDragSeconds;
            if (v.contains("duration") && !ReadDuration(v["duration"], out.duration))
                return fail("\"duration\" must be a number of seconds, 0 or more");
            return true;
        }
        // A bare list has no place for a duration and takes the default. An object with both
        // "world" and "points", or neither, leaves list null and is refused.
        case Kind::Path: {
            const json* list = nullptr;
            bool world = false;
            if (v.is_array()) {
                list = &v;
            } else if (v.is_object() && v.contains("world") && !v.contains("points")) {
                list = &v["world"];
                world = true;
            } else if (v.is_object() && v.contains("points") && !v.contains("world")) {
                list = &v["points"];
            }
            if (!list || !list->is_array() || list->size() < 2)
                return fail("\"path\" needs {\"world\": [[x, y], ...]} or {\"points\": [[x, y], ...]} with two points or more");
            for (size_t i = 0; i < list->size(); ++i) {
                Point p;
                p.world = world;
                if (!ReadXY((*list)[i], p.p)) return fail("\"path\" point " + std::to_string(i) + " is not [x, y]");
                out.path.push_back(p);
            }
            out.a = out.path.front();
            out.b = out.path.back();
            out.duration = kDefaultPathSeconds;
            if (v.is_object() && v.contains("duration") && !ReadDuration(v["duration"], out.duration))
                return fail("\"duration\" must be a number of seconds, 0 or more");
            return true;
        }
        case Kind::Key: {
            auto k = v.is_string() ? KeyCodeFromName(v.get<std::string>()) : std::nullopt;
            if (!k) return fail("\"key\" must name a key such as \"Escape\", \"Space\" or \"F1\"");
            out.key = *k;
            return true;
        }
        case Kind::Custom: break;
    }
    return true;
}

// Converts at the moment of the call, so a world point asked for again on a later frame follows a
// camera that has moved. Without a camera, callers queue no input for the point.
std::optional<Vec2> ScriptTimeline::ToScreen(const Point& p) {
    if (!p.world) return p.p;
    Camera* cam = Camera::main();
    if (!cam) {
        Log::Error("script: a world point needs a camera, and there is none; event skipped");
        return std::nullopt;
    }
    Vec3 s = cam->WorldToScreenPoint({p.p.x, p.p.y, 0});
    return Vec2{s.x, s.y};
}

void ScriptTimeline::Fire(const Event& e, double time) {
    (void)time;
    switch (e.kind) {
        case Kind::Down:
        case Kind::Move:
        case Kind::Up:
        case Kind::Tap: {
            auto p = ToScreen(e.a);
            if (!p) return;
            PointerAction a = e.kind == Kind::Move ? PointerAction::Move
                              : e.kind == Kind::Up ? PointerAction::Up
                                                   : PointerAction::Down;
            Input::QueuePointer(e.finger, a, *p);
            // Stores the point unconverted: the release next frame is placed with the camera as it
            // is then.
            if (e.kind == Kind::Tap) later_.push_back({Kind::Up, e.finger, e.a, KeyCode::None});
            return;
        }
        case Kind::Drag:
        case Kind::Path: {
            auto p = ToScreen(e.a);
            if (!p) return;
            Input::QueuePointer(e.finger, PointerAction::Down, *p);
            // Starts from the scheduled time, not the frame's, so a late frame does not delay the
            // end. Due at 2.0 for 0.5 s but fired at 2.1, the drag is 0.4 of the way along at 2.2.
            drags_.push_back({e, e.t});
            return;
        }
        case Kind::Key:
            Input::QueueKey(e.key, true);
            later_.push_back({Kind::Key, 0, {}, e.key});
            return;
        case Kind::Custom: {
            // Looked up again because the handler may have been unregistered since the script
            // loaded.
            auto it = Actions().find(e.action);
            if (it == Actions().end() || !it->second.action) {
                Log::Error("script: no handler for \"" + e.action + "\" any more; event skipped");
                return;
            }
            it->second.action(e.raw);
            return;
        }
    }
}

// Releases left over go first, then drags, then new events. A drag begun at the bottom therefore
// makes its first move in the next call, and a finger released at the top can go down again in the
// same call.
void ScriptTimeline::Update(float time) {
    // What the previous frame left for this one: the release of a tap, press or drag.
    std::vector<Later> later;
    // Swapped out first, because the drags and events below add to later_ and those entries must
    // wait for the next call.
    later.swap(later_);
    for (const Later& l : later) {
        if (l.kind == Kind::Key) {
            Input::QueueKey(l.key, false);
        } else if (auto p = ToScreen(l.at)) {
            Input::QueuePointer(l.finger, PointerAction::Up, *p);
        }
    }
    // Drags started in an earlier frame move one step a frame and release a frame after
    // reaching the end, so the last position is seen as a move.
    for (auto it = drags_.begin(); it != drags_.end();) {
        const Event& e = it->ev;
        double u = e.duration > 0 ? (time - it->start) / e.duration : 1.0;
        const Point at = e.path.empty() ? e.b : AlongPath(e.path, std::min(1.0, u));
        if (auto p = ToScreen(at)) Input::QueuePointer(e.finger, PointerAction::Move, *p);
        if (u >= 1.0) {
            later_.push_back({Kind::Up, e.finger, e.b, KeyCode::None});
            it = drags_.erase(it);
        } else {
            ++it;
        }
    }
    while (next_ < events_.size() && events_[next_].t <= time + kTimeSlack) Fire(events_[next_++], time);
}

// Walks the segments, using up the wanted length until it falls inside one. For (0, 0), (3, 0),
// (3, 1) the total is 4; u = 0.875 wants 3.5, the first segment takes 3, and 0.5 along the second
// gives (3, 0.5).
ScriptTimeline::Point ScriptTimeline::AlongPath(const std::vector<Point>& path, double u) {
    if (path.empty()) return {};
    if (path.size() == 1 || u <= 0) return path.front();
    double total = 0;
    for (size_t i = 1; i < path.size(); ++i) total += Vec2::Distance(path[i - 1].p, path[i].p);
    if (total <= 0 || u >= 1) return path.back();
    double want = u * total;
    for (size_t i = 1; i < path.size(); ++i) {
        const double len = Vec2::Distance(path[i - 1].p, path[i].p);
        // A zero-length segment, from a repeated point, is passed over so the division below never
        // has a zero divisor.
        if (want <= len && len > 0) {
            const float k = static_cast<float>(want / len);
            return {Vec2::LerpUnclamped(path[i - 1].p, path[i].p, k), path[i].world};
        }
        want -= len;
    }
    return path.back();
}

// A tap or key press as the last event keeps this false until the following Update has queued its
// release.
bool ScriptTimeline::finished() const { return next_ >= events_.size() && drags_.empty() && later_.empty(); }

}  // namespace eng
