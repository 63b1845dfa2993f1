/*
 * Turns a finger's position or an injected direction into a stick direction no longer than 1, and
 * moves the knob to match. Pointer events write one stored direction and injection another, which
 * takes priority while it lasts. Every stick also enters a shared list on construction and leaves
 * it on destruction, so scripts can find sticks by name.
 */
#include "engine/ui/joystick.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/input/script_timeline.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/rect_transform_utility.hpp"

namespace eng {

namespace {
// Scales long vectors back to the rim, keeping their heading: (3, 4) becomes (0.6, 0.8). Infinite
// or NaN input becomes zero.
Vec2 ClampToUnit(Vec2 d) {
    if (!Mathf::IsFinite(d)) return {};
    float m = d.magnitude();
    return m > 1 ? d / m : d;
}
// Holds plain pointers without owning them, so each constructor must add its stick and the
// destructor must remove it.
std::vector<Joystick*>& Live() {
    static std::vector<Joystick*> live;
    return live;
}

std::vector<std::string>& ScriptNames() {
    static std::vector<std::string> names;
    return names;
}

// Writes out only on success. The limit is per axis, so (1, 1) passes and is shortened to length 1
// on injection.
bool ReadDir(const nlohmann::json& v, Vec2& out) {
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) return false;
    const double x = v[0].get<double>(), y = v[1].get<double>();
    if (!std::isfinite(x) || !std::isfinite(y) || std::fabs(x) > 1 || std::fabs(y) > 1) return false;
    out = {static_cast<float>(x), static_cast<float>(y)};
    return true;
}

// Returns an error text, or an empty string when the event is valid. Names are checked against the
// registered list, not live sticks, so a script may name a stick that is created later.
std::string CheckStick(const nlohmann::json& e) {
    const auto& v = e.at("stick");
    if (!v.is_object()) return "needs {\"name\": N, \"dir\": [x, y], \"duration\": s}";
    const auto name = v.find("name");
    if (name == v.end() || !name->is_string()) return "needs \"name\", the stick's name as a string";
    const auto& names = ScriptNames();
    if (std::find(names.begin(), names.end(), name->get<std::string>()) == names.end()) {
        std::string known;
        for (const std::string& n : names) known += (known.empty() ? "" : ", ") + n;
        return "names no stick: " + name->dump() + " (sticks: " + known + ")";
    }
    Vec2 d;
    const auto dir = v.find("dir");
    if (dir == v.end() || !ReadDir(*dir, d)) return "needs \"dir\": [x, y] with x and y from -1 to 1";
    const auto dur = v.find("duration");
    if (dur == v.end() || !dur->is_number() || !std::isfinite(dur->get<double>()) || dur->get<double>() < 0)
        return "needs \"duration\", a number of seconds, 0 or more";
    return {};
}

void HoldStick(const nlohmann::json& e) {
    const auto& v = e.at("stick");
    const std::string name = v.at("name").get<std::string>();
    Joystick* stick = Joystick::Find(name);
    // A registered name doesn't guarantee a live stick at this moment; the event is then logged
    // and dropped.
    if (!stick) {
        Log::Error("script: \"stick\" found no stick named \"" + name + "\"; event skipped");
        return;
    }
    Vec2 d;
    ReadDir(v.at("dir"), d);
    stick->InjectDirection(d, v.at("duration").get<float>());
}

}  // namespace

Joystick::Joystick() { Live().push_back(this); }
// Copies the settings and handle but not the held state, input or injection, so a clone starts at
// rest.
Joystick::Joystick(const Joystick& o)
    : Cloneable(o), handleRange(o.handleRange), deadZone(o.deadZone), handle_(o.handle_) {
    Live().push_back(this);
}
Joystick::~Joystick() { std::erase(Live(), this); }

Joystick* Joystick::Find(std::string_view objectName) {
    // Sticks awaiting destruction are passed over, and among equal names the one constructed first
    // wins.
    for (Joystick* j : Live())
        if (j->gameObject() && !j->gameObject()->isDestroyPending() && j->gameObject()->name() == objectName) return j;
    return nullptr;
}

void Joystick::RegisterScriptAction(std::vector<std::string> names) {
    ScriptNames() = std::move(names);
    ScriptTimeline::RegisterAction("stick", HoldStick, CheckStick);
}

void Joystick::setHandle(RectTransform* h) { handle_ = h; }
// The copied handle still refers to the source's knob until it goes through the clone map.
void Joystick::OnCloned(const CloneMap& map) { handle_ = map.MapHandle(handle_); }

bool Joystick::injectedNow() const {
    // An expired injection stays stored but no longer counts.
    return injected_.has_value() && (injectedUntil_ < 0 || Time::unscaledTime() < injectedUntil_);
}

void Joystick::InjectDirection(Vec2 d) {
    injected_ = ClampToUnit(d);
    injectedUntil_ = -1;
}

void Joystick::InjectDirection(Vec2 d, float seconds) {
    injected_ = ClampToUnit(d);
    // Negative durations count as 0, which ends the injection at once because the time comparison
    // is strict.
    injectedUntil_ = Time::unscaledTime() + std::max(0.0f, seconds);
}

void Joystick::OnPointerDown(PointerEventData& e) {
    // Must come before OnDrag, which ignores sticks that aren't held; the press itself then sets a
    // direction.
    held_ = true;
    OnDrag(e);
}

void Joystick::OnDrag(PointerEventData& e) {
    if (!held_) return;
    RectTransform* rt = RectTransform::Of(gameObject());
    Vec2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, e.position, local)) return;
    Rect r = rt->rect();
    Vec2 radius{r.width / 2, r.height / 2};
    if (radius.x <= 0 || radius.y <= 0) return;
    Vec2 c = r.center();
    // Each axis is measured against its own half-size: in a rect 200 wide, a finger 50 right of
    // centre gives x = 0.5.
    Vec2 d = ClampToUnit({(local.x - c.x) / radius.x, (local.y - c.y) / radius.y});
    // The rest of the range isn't rescaled: with a dead zone of 0.2, a length of 0.19 reads as 0
    // and 0.21 stays 0.21.
    if (d.magnitude() < deadZone) d = {};
    input_ = d;
    if (RectTransform* h = handle_.get()) h->setAnchoredPosition({d.x * radius.x * handleRange, d.y * radius.y * handleRange});
}

void Joystick::LateUpdate() {
    // While a finger holds the stick the knob follows the finger, even if an injected direction is
    // being reported.
    if (held_) return;
    const bool injected = injectedNow();
    // The flag allows one more pass after an injection ends, which centres the knob; later frames
    // leave it alone.
    if (!injected && !knobShowsInjection_) return;
    knobShowsInjection_ = injected;
    RectTransform* h = handle_.get();
    RectTransform* rt = RectTransform::Of(gameObject());
    if (!h || !rt) return;
    const Rect r = rt->rect();
    const Vec2 d = injected ? *injected_ : Vec2{};
    h->setAnchoredPosition({d.x * r.width / 2 * handleRange, d.y * r.height / 2 * handleRange});
}

// Clears only the finger's state; an injected direction carries on.
void Joystick::Release() {
    held_ = false;
    input_ = {};
    if (RectTransform* h = handle_.get()) h->setAnchoredPosition({0, 0});
}

void Joystick::OnPointerUp(PointerEventData&) { Release(); }

// A stick hidden while held must not keep steering.
void Joystick::OnDisable() { Release(); }

}  // namespace eng
