/*
 * Holds people or vehicles in a cage until a building block touching its wall moves. Start gathers
 * the occupants and calls SetUpWall, which records the touching bodies with their poses; if there
 * are some, Watch polls them and calls the derived FreeAll on a change. HideCage listens to the
 * occupants' outCageAction, so one getting out by other means also takes the wall away.
 */
#include "world/cage/human_cage.hpp"

#include <cmath>

#include "engine/core/layers.hpp"
#include "engine/core/random.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/physics/physics2d.hpp"
#include "frame/tag_and_layer.hpp"
#include "frame/tolve_function.hpp"
#include "world/human/human_control.hpp"
#include "world/vehicle/vehicle_control.hpp"

using namespace eng;

void CageBase::HideCage() {
    // Several occupants can report leaving, so calls after the first do nothing.
    if (isHideCage) return;
    isHideCage = true;
    if (Transform* w = wallOfCage.get()) w->gameObject()->SetActive(false);
}

void CageBase::IsolateWallLayer() {
    // The wall only keeps caged people in: everything else passes through it.
    const int wall = Layers::NameToLayer(TagAndLayer::humanCage);
    const int caged = Layers::NameToLayer(TagAndLayer::humanInCage);
    // The last argument is false just for the caged layer, which therefore collides with the wall;
    // the other layers, the wall's own included, are ignored.
    for (int l = 0; l < Layers::kCount; ++l) Physics2D::IgnoreLayerCollision(wall, l, l != caged);
    // Caged people stand on the cage's own floor, so the blocks around it stay asleep until
    // something else moves them.
    for (auto name : {TagAndLayer::buildingLayerMask, TagAndLayer::buildingIronLayerMask, TagAndLayer::decorateLayerMask})
        Physics2D::IgnoreLayerCollision(caged, Layers::NameToLayer(name));
}

// Returns false, with the wall already hidden, when there is no wall collider or no body touches
// it.
bool CageBase::SetUpWall() {
    IsolateWallLayer();
    Transform* w = TolveFunction::FindFirstChildWithName(transform(), "wallOfCage");
    wallOfCage = w;
    Collider2D* c = w ? w->gameObject()->GetComponent<Collider2D>() : nullptr;
    watched.clear();
    watchedPose.clear();
    if (c) {
        for (Collider2D* hit :
             Physics2D::OverlapCollider(c, TagAndLayer::GetBuildingBlockLayer(), QueryTriggerInteraction::Ignore))
            if (Rigidbody2D* rb = hit->attachedRigidbody()) {
                watched.emplace_back(rb);
                // Pushed together with watched, so HasMoved can use one index for both.
                watchedPose.push_back({rb->position(), rb->rotation()});
            }
        // Only the bars stay: a caged person looking for the wall must not find itself inside it.
        c->setEnabled(false);
    }
    if (watched.empty()) {
        HideCage();
        return false;
    }
    return true;
}

// Needs a live body at i, which Watch tests first. A block that was switched off counts as moved.
bool CageBase::HasMoved(size_t i) const {
    Rigidbody2D* rb = watched[i].get();
    if (!rb->gameObject()->activeInHierarchy()) return true;
    const Pose& was = watchedPose[i];
    if (Vec2::Distance(rb->position(), was.position) > kMovedDistance) return true;
    // DeltaAngle takes the short way round, so a turn from 359 to 1 degrees counts as 2 and not
    // 358.
    return std::fabs(Mathf::DeltaAngle(was.degrees, rb->rotation())) > kMovedDegrees;
}

Routine CageBase::Watch() {
    lookedAt.clear();
    if (watched.empty()) co_return;
    // The random delay keeps cages that start together from polling in the same frame.
    co_await Wait(Random::Range(0.0f, kWatchStartMax));
    for (size_t n = 1;; ++n) {
        // Looks at one body per interval: with three bodies the order is 1, 2, 0, 1, so a full
        // round takes three intervals.
        const size_t i = n % watched.size();
        Rigidbody2D* rb = watched[i].get();
        if (!rb) co_return;
        if (lookedAt.size() < kLookedAtKept) lookedAt.push_back(rb);
        if (HasMoved(i)) {
            FreeAll();
            co_return;
        }
        co_await Wait(kWatchInterval);
    }
}

void HumanCage::Start() {
    humanControl.clear();
    if (Transform* holder = TolveFunction::FindFirstChildWithName(transform(), "HumanHolder"))
        for (HumanControl* h : holder->gameObject()->GetComponentsInChildren<HumanControl>(true)) humanControl.emplace_back(h);
    // Without touching blocks there is nothing to wait for, so neither listeners nor the routine
    // are set up.
    if (!SetUpWall()) return;
    for (auto& h : humanControl) h->outCageAction.AddListener(this, [this] { HideCage(); });
    StartRoutine(Watch());
}

void HumanCage::FreeAll() {
    for (auto& h : humanControl)
        if (HumanControl* p = h.get()) p->OutCage();
}

void VehicleCage::Start() {
    vehicleControl.clear();
    if (Transform* holder = TolveFunction::FindFirstChildWithName(transform(), "VehicleHolder"))
        for (VehicleControl* v : holder->gameObject()->GetComponentsInChildren<VehicleControl>(true)) vehicleControl.emplace_back(v);
    if (!SetUpWall()) return;
    for (auto& v : vehicleControl) v->outCageAction.AddListener(this, [this] { HideCage(); });
    StartRoutine(Watch());
}

// Handles of vehicles that have gone since Start are empty and are passed over.
void VehicleCage::FreeAll() {
    for (auto& v : vehicleControl)
        if (VehicleControl* p = v.get()) p->OutCage();
}
