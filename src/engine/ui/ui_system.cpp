/*
 * Drives the UI through a frame: layout first, then the pointer feed, and later the draw list.
 * Each pointer id has a record in a map, and ProcessPointer updates it, raycasts the new position
 * and passes it to Press, Move or Release. Press chooses the objects that own the press and the
 * drag, Move turns a press into a drag, and Release sends the closing events and clears the
 * record. The hover point is kept apart from these records and serves only the mouse query.
 */
#include "engine/ui/ui_system.hpp"

#include "engine/core/time.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/execute_events.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/ui_input_feed.hpp"
#include "engine/ui/ui_raycaster.hpp"

namespace eng {

UISystem& UISystem::Ensure(Scene& scene) {
    if (auto* s = scene.GetSystem<UISystem>()) return *s;
    return scene.AddSystem<UISystem>();
}

UISystem* UISystem::Current() {
    return Scene::HasCurrent() ? Scene::Current().GetSystem<UISystem>() : nullptr;
}

void UISystem::OnFrameStart() {
    // Layout precedes the feed so that the raycasts test this frame's rectangles.
    UpdateLayout();
    if (feed_) feed_(*this);
    else UIInputFeed::Feed(*this);
}

void UISystem::OnSceneUnload() {
    // Presses on objects of the old scene end without clicks.
    for (auto& [id, e] : pointers_)
        if (e.down) Release(e, true);
    // Cleared only after the releases above, which still need the records.
    pointers_.clear();
    hoverHit_.Reset();
}

void UISystem::UpdateLayout() { Canvas::ForceUpdateCanvases(); }

void UISystem::BuildDrawList(DrawList& out) {
    // Laid out again, since anything that ran after the frame start may have changed the UI.
    UpdateLayout();
    renderer_.Build(out);
}

GameObject* UISystem::Hit(Vec2 screen) const {
    Graphic* g = UIRaycaster::Raycast(screen);
    return g ? g->gameObject() : nullptr;
}

void UISystem::ProcessMouseHover(Vec2 pos) {
    hasHover_ = true;
    hoverPos_ = pos;
    hoverHit_ = Hit(pos);
}

const PointerEventData* UISystem::pointer(int id) const {
    auto it = pointers_.find(id);
    return it == pointers_.end() ? nullptr : &it->second;
}

bool UISystem::IsPointerOverGameObject(int id) const {
    auto live = [](const PointerEventData* e) {
        // A touch that ended in an earlier frame no longer counts.
        return e && (e->down || e->lastFrame == Time::frameCount());
    };
    if (id < 0) {
        // The mouse: its button is finger 0 while held; otherwise where it hovers.
        const PointerEventData* e = pointer(0);
        // While finger 0 is live its answer is final, even when it is over nothing; the hover is
        // not consulted.
        if (live(e)) return e->pointerEnter.get() != nullptr;
        return hasHover_ && hoverHit_.get() != nullptr;
    }
    const PointerEventData* e = pointer(id);
    return live(e) && e->pointerEnter.get() != nullptr;
}

void UISystem::ProcessPointer(int id, PointerPhase phase, Vec2 pos) {
    // Creates the record the first time an id is seen. It stays after the release, so the last hit
    // can still be queried in the frame the touch ended.
    PointerEventData& e = pointers_[id];
    // Runs before the position is overwritten, so the old press ends where it was last seen.
    if (phase == PointerPhase::Began && e.down) Release(e, true);  // its end was never reported
    e.pointerId = id;
    // Movement since this pointer's previous event; a new press starts at zero rather than jumping
    // from where the last touch ended.
    e.delta = (phase == PointerPhase::Began) ? Vec2{} : pos - e.position;
    e.position = pos;
    e.lastFrame = Time::frameCount();
    GameObject* hit = Hit(pos);
    // Stored before the switch because Release compares the object under the pointer now with the
    // pressed one.
    e.pointerEnter = hit;
    switch (phase) {
        case PointerPhase::Began: Press(e, hit); break;
        case PointerPhase::Moved:
        case PointerPhase::Stationary:
            if (e.down) Move(e);
            break;
        case PointerPhase::Ended:
        case PointerPhase::Canceled:
            if (e.down) Release(e, phase == PointerPhase::Canceled);
            break;
    }
}

void UISystem::Press(PointerEventData& e, GameObject* hit) {
    e.down = true;
    e.pressPosition = e.position;
    e.eligibleForClick = true;
    e.dragging = false;
    // Reset before OnInitializePotentialDrag is called below, so that a change made during that
    // call is still in force when Move reads the flag.
    e.useDragThreshold = true;
    e.used = false;
    e.rawPointerPress = hit;
    GameObject* press = ExecuteEvents::GetEventHandler<IPointerDownHandler>(hit);
    if (press) {
        ExecuteEvents::Execute<IPointerDownHandler>(press, [&](IPointerDownHandler& h) { h.OnPointerDown(e); });
    } else {
        // Something that only takes clicks still owns the press.
        press = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
    }
    e.pointerPress = press;
    // Looked up apart from the press, so a button and the scroll view around it can each own their
    // part of one touch.
    GameObject* drag = ExecuteEvents::GetEventHandler<IDragHandler>(hit);
    e.pointerDrag = drag;
    if (drag)
        ExecuteEvents::Execute<IInitializePotentialDragHandler>(
            drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(e); });
}

void UISystem::Move(PointerEventData& e) {
    GameObject* drag = e.pointerDrag.get();
    if (!drag) return;
    if (!e.dragging) {
        // Measured straight from the press point, not along the path: an offset of (6, 8) has
        // length 10 and just starts a drag, while wandering close to the start never does.
        bool far = (e.position - e.pressPosition).magnitude() >= kDragThreshold;
        if (e.useDragThreshold && !far) return;
        e.dragging = true;
        ExecuteEvents::Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(e); });
        // A drag taken by another object (a scroll view under a button) ends the press: the
        // button is released and will not click.
        GameObject* press = e.pointerPress.get();
        // When one object owns both press and drag it keeps the press, and can still be clicked on
        // release.
        if (press && press != drag) {
            ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
            e.eligibleForClick = false;
            e.pointerPress.Reset();
        }
    }
    // Fetched again because the handlers above may have destroyed the object or changed the drag.
    // The move that begins a drag also delivers its first OnDrag.
    if ((drag = e.pointerDrag.get()))
        ExecuteEvents::Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(e); });
}

void UISystem::Release(PointerEventData& e, bool canceled) {
    GameObject* press = e.pointerPress.get();
    if (press) ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
    if (!canceled && press && e.eligibleForClick) {
        // A click needs the release to resolve to the same handler as the press, so sliding off a
        // button before letting go cancels it.
        GameObject* clickHere = ExecuteEvents::GetEventHandler<IPointerClickHandler>(e.pointerEnter.get());
        if (clickHere == press)
            ExecuteEvents::Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(e); });
    }
    if (GameObject* drag = e.pointerDrag.get(); drag && e.dragging)
        ExecuteEvents::Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(e); });
    // Cleared after the callbacks, so handlers still see the state of the press. The position and
    // pointerEnter are kept for later queries.
    e.down = false;
    e.dragging = false;
    e.eligibleForClick = false;
    e.pointerPress.Reset();
    e.pointerDrag.Reset();
    e.rawPointerPress.Reset();
}

}  // namespace eng
