/*
 * Start looks up the person below this object and a body near the seat, then WatchChair polls that
 * body until it is awake and sets chairMoved a single time.
 */
#include "world/human/human_in_chair.hpp"

#include "engine/physics/collider2d.hpp"
#include "engine/physics/physics2d.hpp"
#include "engine/core/layers.hpp"
#include "frame/tag_and_layer.hpp"
#include "frame/tolve_function.hpp"
#include "world/human/human_control.hpp"

using namespace eng;

void HumanInChair::Start() {
    Transform* h = TolveFunction::FindFirstChildWithName(transform(), "Human");
    human = h ? h->gameObject()->GetComponent<HumanControl>() : nullptr;
    Transform* seat = h ? TolveFunction::FindFirstChildWithName(h, "Low_Body") : nullptr;
    if (!seat) return;
    const Vec3 p = seat->position();
    Collider2D* chair = Physics2D::OverlapCircle({p.x, p.y}, kChairReach, Layers::GetMask(TagAndLayer::decorateLayerMask));
    if (chair && chair->attachedRigidbody()) {
        chairRb2 = chair->attachedRigidbody();
        StartRoutine(WatchChair());
    }
}

Routine HumanInChair::WatchChair() {
    // The handle is read afresh on each round, so the loop also ends once get() gives null; a
    // sleeping body counts as not moved.
    while (Rigidbody2D* rb = chairRb2.get()) {
        if (rb->IsAwake()) {
            chairMoved = true;
            co_return;
        }
        co_await Wait(kPollSeconds);
    }
}
