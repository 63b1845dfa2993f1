/*
 * Collects input events in a queue and turns them, once a frame, into the touches, buttons, keys
 * and scroll that the getters read. HandleSdlEvent translates SDL events into Queue* calls, which
 * only append. BeginFrame clears last frame's edges, passes each event to Apply or holds it back
 * for the next frame, lets PinchFrame move or lift the emulated fingers, then rebuilds the touch
 * list. One static State holds it all, so what the getters answer changes only in BeginFrame and
 * Reset. Times are unscaled, so taps and pinches work at time scale 0.
 */
#include "engine/input/input.hpp"

#include <SDL2/SDL.h>

#include <algorithm>
#include <bitset>
#include <cmath>
#include <map>
#include <set>

#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/render/camera.hpp"

namespace eng {
namespace {
constexpr int kButtons = 3;
constexpr int kKeys = static_cast<int>(KeyCode::Count);

enum class Ev { Pointer, Button, MouseMove, Wheel, Key, CancelAll };
// One shape for every kind of event. For Wheel, pos holds the notches, not a position; down
// matters only for Button and Key.
struct Queued {
    Ev kind;
    int id = 0;  // finger, button or key
    PointerAction action = PointerAction::Move;
    bool down = false;
    Vec2 pos;
};

// A touch from its down to the frame that reports its end. An ended or canceled finger stays in
// the list until the next BeginFrame, so live() tells it from one still down.
struct Finger {
    int id = 0;
    Vec2 pos, prevPos;
    bool began = false, ended = false, canceled = false;
    float lastTime = 0;
    int tapCount = 1;
    bool live() const { return !ended && !canceled; }
};

// When and where a finger id last lifted without a cancel, and its tap count then. The next down
// with that id reads it.
struct LastTap {
    float time;
    Vec2 pos;
    int count;
};

// The emulated two-finger pinch: two fingers either side of a centre, `spread` pixels apart.
struct Pinch {
    enum class Source { None, Wheel, Drag } source = Source::None;
    int ids[2] = {0, 0};
    Vec2 center;
    // spread is what the fingers show now, target what the wheel or drag asks for; PinchFrame
    // brings spread to target. The anchors are the target and the pointer height when the drag
    // began.
    float spread = 0, target = 0;
    float anchorSpread = 0, anchorY = 0;
    float lastWheel = 0;
    bool endPending = false;
};

struct State {
    std::vector<Queued> queue;
    std::vector<Finger> fingers;
    std::vector<Touch> touches;
    std::map<int, LastTap> lastTaps;
    // SDL's finger id to the small id used here, kept from the down event until the up event or a
    // cancel.
    std::map<int64_t, int> sdlFingers;
    Vec2 mouse;
    bool held[kButtons] = {}, down[kButtons] = {}, up[kButtons] = {};
    std::bitset<kKeys> keyHeld, keyDown, keyUp;
    Vec2 scroll;
    Pinch pinch;
    float now = 0;
};
State& S() {
    static State s;
    return s;
}

float Now() { return Time::unscaledTime(); }

// The pointer is good only until FingerDown adds to the vector, which may move its elements.
Finger* FindLive(int id) {
    for (auto& f : S().fingers)
        if (f.id == id && f.live()) return &f;
    return nullptr;
}

// Looks beyond the live fingers: an SDL finger whose Down is still queued has no Finger yet, but
// its id is already taken in sdlFingers.
bool IdInUse(int id) {
    auto& s = S();
    if (FindLive(id)) return true;
    for (auto& [sdl, ours] : s.sdlFingers)
        if (ours == id) return true;
    return s.pinch.source != Pinch::Source::None && (s.pinch.ids[0] == id || s.pinch.ids[1] == id);
}

int FreeId(int min) {
    int id = min;
    while (IdInUse(id)) ++id;
    return id;
}

void FingerDown(int id, Vec2 pos) {
    auto& s = S();
    if (Finger* f = FindLive(id)) {  // a second down without an up: read it as a move
        f->pos = pos;
        return;
    }
    Finger f;
    f.id = id;
    f.pos = f.prevPos = pos;
    f.began = true;
    f.lastTime = s.now;
    // The gap runs from the last lift to this down. Lifted at 1.0 s with count 1, then down at 1.3
    // s and 10 pixels away: within 0.4 s and 40 pixels, so tapCount is 2. Too late or too far and
    // it stays 1.
    if (auto it = s.lastTaps.find(id); it != s.lastTaps.end() &&
                                      s.now - it->second.time <= Input::kMultiTapSeconds &&
                                      Vec2::Distance(it->second.pos, pos) <= Input::kMultiTapPixels)
        f.tapCount = it->second.count + 1;
    s.fingers.push_back(f);
}

void FingerMove(int id, Vec2 pos) {
    if (Finger* f = FindLive(id)) f->pos = pos;
}

void FingerUp(int id, Vec2 pos, bool cancel) {
    Finger* f = FindLive(id);
    if (!f) return;
    // A cancel keeps the finger's last position and records no tap, so it can't lead into a double
    // tap.
    if (cancel) {
        f->canceled = true;
        return;
    }
    f->pos = pos;
    f->ended = true;
    S().lastTaps[id] = {S().now, pos, f->tapCount};
}

// ---- the emulated pinch ----

void PlacePinchFingers(bool begin) {
    auto& p = S().pinch;
    Vec2 half{p.spread / 2, 0};
    if (begin) {
        FingerDown(p.ids[0], p.center - half);
        FingerDown(p.ids[1], p.center + half);
    } else {
        FingerMove(p.ids[0], p.center - half);
        FingerMove(p.ids[1], p.center + half);
    }
}

void PinchBegin(Vec2 center, Pinch::Source src) {
    auto& p = S().pinch;
    // Starts at 1 because 0 is the mouse pointer. The second search starts past the first id,
    // which isn't marked as in use until source is set. With real finger 1 down, the pinch gets 2
    // and 3.
    p.ids[0] = FreeId(1);
    p.ids[1] = FreeId(p.ids[0] + 1);
    p.source = src;
    p.center = center;
    p.spread = p.target = Input::kPinchStartSpread;
    p.endPending = false;
    PlacePinchFingers(true);
}

void PinchEnd(bool cancel) {
    auto& p = S().pinch;
    if (p.source == Pinch::Source::None) return;
    Vec2 half{p.spread / 2, 0};
    FingerUp(p.ids[0], p.center - half, cancel);
    FingerUp(p.ids[1], p.center + half, cancel);
    p.source = Pinch::Source::None;
    p.endPending = false;
}

// After the frame's events: move the fingers to the spread asked for, lift them when done.
// Nothing moves in the frame the fingers went down, so the first frame shows the start.
void PinchFrame() {
    auto& s = S();
    auto& p = s.pinch;
    if (p.source == Pinch::Source::None) return;
    Finger* a = FindLive(p.ids[0]);
    // Both fingers must be live for the pinch to go on; the pair is never moved or lifted by
    // halves.
    if (!a || !FindLive(p.ids[1])) {  // lifted by a cancel
        p.source = Pinch::Source::None;
        return;
    }
    if (a->began) return;
    // One notch up from the start: frame 1 shows the fingers 200 pixels apart, frame 2 moves them
    // to 230, and a later frame lifts them once 0.15 s have passed since the notch. endPending
    // stays set through the early returns, so a release isn't forgotten while a move is being
    // shown.
    if (p.target != p.spread) {
        p.spread = p.target;
        PlacePinchFingers(false);
        return;  // lift at the earliest in the next frame, so the move is seen
    }
    if (p.endPending || (p.source == Pinch::Source::Wheel && s.now - p.lastWheel >= Input::kPinchWheelIdle))
        PinchEnd(false);
}

// ---- applying queued events ----

void Apply(const Queued& e) {
    auto& s = S();
    switch (e.kind) {
        case Ev::Pointer:
            if (e.id == 0) {  // finger 0 is the mouse pointer and its left button
                s.mouse = e.pos;
                // Edges are set only on a real change of held, so a second down while the button
                // is held gives no second press.
                if (e.action == PointerAction::Down && !s.held[0]) s.held[0] = s.down[0] = true;
                if ((e.action == PointerAction::Up || e.action == PointerAction::Cancel) && s.held[0]) {
                    s.held[0] = false;
                    s.up[0] = true;
                }
            }
            switch (e.action) {
                case PointerAction::Down: FingerDown(e.id, e.pos); break;
                case PointerAction::Move: FingerMove(e.id, e.pos); break;
                case PointerAction::Up: FingerUp(e.id, e.pos, false); break;
                case PointerAction::Cancel: FingerUp(e.id, e.pos, true); break;
            }
            break;
        case Ev::Button: {
            s.mouse = e.pos;
            // The pointer position is taken even from a button outside the range; the check guards
            // the arrays below.
            if (e.id < 0 || e.id >= kButtons) break;
            if (e.down && !s.held[e.id]) s.held[e.id] = s.down[e.id] = true;
            if (!e.down && s.held[e.id]) {
                s.held[e.id] = false;
                s.up[e.id] = true;
            }
            if (e.id != 1) break;
            auto& p = s.pinch;
            if (e.down) {
                if (p.source == Pinch::Source::None) PinchBegin(e.pos, Pinch::Source::Drag);
                p.source = Pinch::Source::Drag;  // a wheel pinch in progress is taken over
                // Anchoring at the target, not the current spread, keeps wheel steps not yet
                // shown, and the drag goes on from there without a jump.
                p.anchorSpread = p.target;
                p.anchorY = e.pos.y;
            } else if (p.source == Pinch::Source::Drag) {
                // Only marks the end. PinchFrame lifts the fingers after any last move has been
                // shown.
                p.endPending = true;
            }
            break;
        }
        case Ev::MouseMove: {
            s.mouse = e.pos;
            // With the left button up there is no finger 0 to drag, and the move only places the
            // pointer.
            if (s.held[0]) FingerMove(0, e.pos);
            auto& p = s.pinch;
            // Measured from the fixed anchor rather than added up move by move. From a spread of
            // 200, 50 pixels up gives 300, and 200 pixels down would give -200, so it stops at 20.
            if (p.source == Pinch::Source::Drag && !p.endPending)
                p.target = std::max(Input::kPinchMinSpread,
                                    p.anchorSpread + (e.pos.y - p.anchorY) * Input::kPinchDragGain);
            break;
        }
        case Ev::Wheel: {
            // Several wheel events in a frame add up, and the scroll counts even when the pinch
            // below ignores it.
            s.scroll += e.pos;
            auto& p = s.pinch;
            // Sideways scrolling doesn't pinch, and a drag keeps control of the spread while it
            // lasts.
            if (e.pos.y == 0 || p.source == Pinch::Source::Drag) break;
            if (p.source == Pinch::Source::None) PinchBegin(s.mouse, Pinch::Source::Wheel);
            // Steps multiply, so up and down undo each other: 200 becomes 230 with one notch up
            // and 200 again with one down, unless the minimum cuts in.
            p.target = std::max(Input::kPinchMinSpread, p.target * std::pow(Input::kPinchWheelFactor, e.pos.y));
            p.lastWheel = s.now;
            break;
        }
        case Ev::Key:
            if (e.id <= 0 || e.id >= kKeys) break;
            if (e.down && !s.keyHeld[e.id]) s.keyHeld[e.id] = s.keyDown[e.id] = true;
            if (!e.down && s.keyHeld[e.id]) {
                s.keyHeld[e.id] = false;
                s.keyUp[e.id] = true;
            }
            break;
        case Ev::CancelAll:
            // Goes first so that the pinch is closed along with its fingers; the loop after it
            // cancels the rest.
            PinchEnd(true);
            for (auto& f : s.fingers)
                if (f.live()) f.canceled = true;
            // Fingers still on the glass lose their mapping, so their later motion and up events
            // are ignored until they go down anew.
            s.sdlFingers.clear();
            for (int b = 0; b < kButtons; ++b)
                if (s.held[b]) s.held[b] = false, s.up[b] = true;
            // Must come before the reset, which wipes the record of which keys were held.
            s.keyUp |= s.keyHeld;
            s.keyHeld.reset();
            break;
    }
}

// Events on one channel (a finger, a button, a key) keep their order. A second press or
// release on a channel that already changed this frame waits for the next frame, with
// everything after it on that channel.
long Channel(const Queued& e) {
    // The offsets keep fingers, buttons and keys apart as long as finger ids stay below 100000.
    // Mouse moves, wheel and cancel-all share -1.
    switch (e.kind) {
        case Ev::Pointer: return e.id;
        case Ev::Button: return 100000 + e.id;
        case Ev::Key: return 200000 + e.id;
        default: return -1;
    }
}
// Only edges are limited to one per channel and frame. Moves are not, so many of them fold into
// one frame's position.
bool IsEdge(const Queued& e) {
    return (e.kind == Ev::Pointer && e.action != PointerAction::Move) || e.kind == Ev::Button ||
           e.kind == Ev::Key;
}

// SDL counts window y downwards from the top; here y goes up. At a height of 600, y = 100 becomes
// 500.
Vec2 FromSdlWindow(float x, float y) { return {x, static_cast<float>(Camera::screenHeight()) - y}; }
}  // namespace

void Input::BeginFrame() {
    auto& s = S();
    s.now = Now();
    // Fingers that ended last frame have been reported by now and can go.
    s.fingers.erase(std::remove_if(s.fingers.begin(), s.fingers.end(), [](const Finger& f) { return !f.live(); }),
                    s.fingers.end());
    for (auto& f : s.fingers) {
        f.began = false;
        // Movement is measured from here, so a move made in the same frame as the down shows in
        // the Began position but in no delta.
        f.prevPos = f.pos;
    }
    std::fill(std::begin(s.down), std::end(s.down), false);
    std::fill(std::begin(s.up), std::end(s.up), false);
    s.keyDown.reset();
    s.keyUp.reset();
    s.scroll = {};

    std::vector<Queued> events;
    // Swapping empties the queue first, so events held back below can be pushed onto it during the
    // loop. They then stand ahead of whatever arrives before the next frame.
    events.swap(s.queue);
    std::set<long> edged, deferred;
    bool pointerDeferred = false;
    for (const Queued& e : events) {
        long ch = Channel(e);
        bool wait = deferred.count(ch) > 0 || (e.kind == Ev::MouseMove && pointerDeferred);
        // Down, Up, Down on finger 0 in one frame: the first Down is applied, the Up fails the
        // insert and waits, and the second Down waits because its channel is now deferred. The
        // three take three frames.
        if (!wait && IsEdge(e) && !edged.insert(ch).second) wait = true;
        if (wait) {
            deferred.insert(ch);
            // Mouse moves have no channel of their own with the left or right button, so this flag
            // keeps them from overtaking a waiting press or release. A waiting move also defers
            // -1, which makes later wheel and cancel-all events wait behind it.
            if (ch == 0 || ch == 100001) pointerDeferred = true;
            s.queue.push_back(e);
            continue;
        }
        Apply(e);
    }
    // Runs after the events, so it sees the final target of the frame, and before the touch list
    // is built, so its moves and lifts show in this frame.
    PinchFrame();

    s.touches.clear();
    for (auto& f : s.fingers) {
        Touch t;
        t.fingerId = f.id;
        t.position = f.pos;
        t.tapCount = f.tapCount;
        if (f.began) {
            t.phase = TouchPhase::Began;
        } else {
            // The end of a touch wins over movement: a finger that moved and lifted is Ended, with
            // the movement in deltaPosition.
            t.phase = f.canceled ? TouchPhase::Canceled
                      : f.ended  ? TouchPhase::Ended
                      : f.pos != f.prevPos ? TouchPhase::Moved
                                           : TouchPhase::Stationary;
            t.deltaPosition = f.pos - f.prevPos;
            t.deltaTime = s.now - f.lastTime;
        }
        f.lastTime = s.now;
        s.touches.push_back(t);
    }
}

// Drops everything silently: no Canceled touches and no up edges follow, unlike QueueCancelAll.
void Input::Reset() { S() = State{}; }

int Input::touchCount() { return static_cast<int>(S().touches.size()); }

Touch Input::GetTouch(int i) {
    auto& t = S().touches;
    if (i < 0 || i >= static_cast<int>(t.size())) {
        Log::Error(Log::Format("Input.GetTouch({0}) with {1} touches", i, t.size()));
        return Touch{};
    }
    return t[static_cast<size_t>(i)];
}

// The list is rebuilt in place by BeginFrame, so don't keep iterators or element references across
// frames.
const std::vector<Touch>& Input::touches() { return S().touches; }
Vec2 Input::mousePosition() { return S().mouse; }
bool Input::GetMouseButton(int b) { return b >= 0 && b < kButtons && S().held[b]; }
bool Input::GetMouseButtonDown(int b) { return b >= 0 && b < kButtons && S().down[b]; }
bool Input::GetMouseButtonUp(int b) { return b >= 0 && b < kButtons && S().up[b]; }
Vec2 Input::mouseScrollDelta() { return S().scroll; }
bool Input::GetKey(KeyCode k) { return static_cast<int>(k) > 0 && static_cast<int>(k) < kKeys && S().keyHeld[static_cast<size_t>(k)]; }
bool Input::GetKeyDown(KeyCode k) { return static_cast<int>(k) > 0 && static_cast<int>(k) < kKeys && S().keyDown[static_cast<size_t>(k)]; }
bool Input::GetKeyUp(KeyCode k) { return static_cast<int>(k) > 0 && static_cast<int>(k) < kKeys && S().keyUp[static_cast<size_t>(k)]; }

void Input::QueuePointer(int fingerId, PointerAction action, Vec2 position) {
    // Negative ids would also run into channel -1.
    if (fingerId < 0) return;
    S().queue.push_back({Ev::Pointer, fingerId, action, false, position});
}

void Input::QueueMouseButton(int button, bool down, Vec2 position) {
    // The left button travels as finger 0, so that one event drives both the touch and the button
    // and shares a channel with other finger 0 events.
    if (button == 0) {
        QueuePointer(0, down ? PointerAction::Down : PointerAction::Up, position);
        return;
    }
    S().queue.push_back({Ev::Button, button, PointerAction::Move, down, position});
}

void Input::QueueMouseMove(Vec2 position) {
    S().queue.push_back({Ev::MouseMove, 0, PointerAction::Move, false, position});
}

void Input::QueueWheel(Vec2 notches) {
    S().queue.push_back({Ev::Wheel, 0, PointerAction::Move, false, notches});
}

void Input::QueueKey(KeyCode k, bool down) {
    if (k == KeyCode::None) return;
    S().queue.push_back({Ev::Key, static_cast<int>(k), PointerAction::Move, down, {}});
}

void Input::QueueCancelAll() { S().queue.push_back({Ev::CancelAll, 0, PointerAction::Cancel, false, {}}); }

void Input::HandleSdlEvent(const SDL_Event& e) {
    auto& s = S();
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // SDL echoes touches as mouse events; the finger events already carry them.
            if (e.button.which == SDL_TOUCH_MOUSEID) break;
            int b = e.button.button == SDL_BUTTON_LEFT ? 0
                    : e.button.button == SDL_BUTTON_RIGHT ? 1
                    : e.button.button == SDL_BUTTON_MIDDLE ? 2 : -1;
            if (b >= 0)
                QueueMouseButton(b, e.type == SDL_MOUSEBUTTONDOWN,
                                 FromSdlWindow(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            break;
        }
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            {
                Vec2 p = FromSdlWindow(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
                // The left button moves finger 0; MouseMove only moves the pointer and the pinch.
                QueueMouseMove(p);
            }
            break;
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
            // A flipped wheel reports reversed values; undoing that keeps y > 0 away from the
            // user.
            float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            QueueWheel({static_cast<float>(e.wheel.x) * flip, static_cast<float>(e.wheel.y) * flip});
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // SDL gives finger positions as fractions of the window, with y downwards, hence the
            // scaling and the 1 - y.
            Vec2 p{e.tfinger.x * static_cast<float>(Camera::screenWidth()),
                   (1 - e.tfinger.y) * static_cast<float>(Camera::screenHeight())};
            int64_t key = static_cast<int64_t>(e.tfinger.fingerId);
            auto it = s.sdlFingers.find(key);
            if (e.type == SDL_FINGERDOWN) {
                if (it != s.sdlFingers.end()) break;
                // The first finger down gets 0 if it is free, and so acts as the mouse pointer
                // too.
                int id = FreeId(0);
                s.sdlFingers[key] = id;
                QueuePointer(id, PointerAction::Down, p);
            } else if (it != s.sdlFingers.end()) {
                int id = it->second;
                // The id is copied out before the erase, and the Up is still queued under it. If
                // another finger takes the same id meanwhile, channel order keeps its Down behind
                // this Up.
                if (e.type == SDL_FINGERUP) s.sdlFingers.erase(it);
                QueuePointer(id, e.type == SDL_FINGERUP ? PointerAction::Up : PointerAction::Move, p);
            }
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // The operating system's auto-repeat would otherwise queue extra downs for a key
            // already held.
            if (e.key.repeat) break;
            QueueKey(KeyCodeFromSdl(e.key.keysym.sym), e.type == SDL_KEYDOWN);
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) QueueCancelAll();
            break;
        default: break;
    }
}

}  // namespace eng
