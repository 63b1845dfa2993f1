/*
 * Runs a car as one object over its separate parts and bodies. InitInAwake links them to the car,
 * OnEnable resets its state and asks for a set-up, and Start or the next Update then decides from
 * the ancestors whether the car is caged. A cage makes the bodies kinematic; leaving it makes them
 * dynamic again. Parts report back through GetDamage, and acid or vines are laid once per life
 * through the first part and returned in OnDisable.
 */
#include "world/vehicle/vehicle_control.hpp"

#include "engine/core/layers.hpp"
#include "frame/tag_and_layer.hpp"
#include "frame/tolve_function.hpp"
#include "world/cage/human_cage.hpp"
#include "world/vehicle/car_part.hpp"

using namespace eng;

void VehicleControl::InitInAwake() {
    ObjBase::InitInAwake();
    childsRb2.clear();
    childsPart.clear();
    // The true argument takes in inactive children too.
    for (Rigidbody2D* rb : gameObject()->GetComponentsInChildren<Rigidbody2D>(true)) childsRb2.emplace_back(rb);
    for (CarPart* p : gameObject()->GetComponentsInChildren<CarPart>(true)) {
        p->vehicle = this;
        childsPart.emplace_back(p);
    }
    vinesHolderPos = TolveFunction::FindFirstChildWithName(transform(), "vinesHolderPos");
}

// A fresh list of raw pointers for immediate use; do not keep it, as a part may be destroyed
// later.
std::vector<CarPart*> VehicleControl::parts() const {
    std::vector<CarPart*> out;
    for (const auto& h : childsPart)
        if (CarPart* p = h.get()) out.push_back(p);
    return out;
}

std::vector<Rigidbody2D*> VehicleControl::bodies() const {
    std::vector<Rigidbody2D*> out;
    for (const auto& h : childsRb2)
        if (Rigidbody2D* rb = h.get()) out.push_back(rb);
    return out;
}

void VehicleControl::OnEnable() {
    ObjBase::OnEnable();
    // A car from the pool is a new car: not burnt, no overlays asked for.
    getDamageFirstTime = false;
    isErosiveByAcid = false;
    isCreatedVines = false;
    isInCage = false;
    setUpPending_ = true;
}

void VehicleControl::Start() {
    ObjBase::Start();
    SetUpCage();
}

void VehicleControl::Update() {
    // Later lives run no start step: the parts' enable left their bodies static.
    if (setUpPending_) SetUpCage();
}

void VehicleControl::SetUpCage() {
    setUpPending_ = false;
    bool caged = false;
    // The cage may sit several levels up, so the walk goes on to the top or the first cage.
    for (Transform* p = transform()->parent(); p && !caged; p = p->parent())
        caged = p->gameObject()->GetComponent<VehicleCage>() != nullptr;
    if (caged) StuffInCage();
    else OutCage();
}

void VehicleControl::StuffInCage() {
    if (isInCage) return;
    isInCage = true;
    const int layer = Layers::NameToLayer(TagAndLayer::vehicleInCageLayerMask);
    for (CarPart* p : parts()) p->gameObject()->setLayer(layer);
    // Kinematic bodies ignore gravity and forces, so the caged car hangs where it was placed.
    for (Rigidbody2D* rb : bodies()) rb->setBodyType(RigidbodyType2D::Kinematic);
}

// Runs for cars that were never caged as well, so listeners of outCageAction must bear repeated
// calls.
void VehicleControl::OutCage() {
    isInCage = false;
    for (Rigidbody2D* rb : bodies()) rb->setBodyType(RigidbodyType2D::Dynamic);
    const int layer = Layers::NameToLayer(TagAndLayer::vehicleLayerMask);
    for (CarPart* p : parts()) p->gameObject()->setLayer(layer);
    outCageAction.Invoke();
}

void VehicleControl::GetDamage() {
    if (getDamageFirstTime) return;
    // Set before the parts are lit, so a further break reported meanwhile returns at once.
    getDamageFirstTime = true;
    for (CarPart* p : parts()) p->IStartBurn();
    OutCage();
    outCageAction.Invoke();
}

bool VehicleControl::isBurningAny() const {
    for (CarPart* p : parts())
        if (p->isBurning) return true;
    return false;
}

// Null once the first part is gone, even if others survive; callers test for it.
CarPart* VehicleControl::OverlayOwner() const { return childsPart.empty() ? nullptr : childsPart.front().get(); }

void VehicleControl::MakeAcid() {
    if (isErosiveByAcid) return;
    isErosiveByAcid = true;
    if (CarPart* owner = OverlayOwner(); owner && !acid_ && acidHolderPos)
        acid_ = owner->LayCarOverlay(PrefabsSkillName::AcidTexture, acidHolderPos);
}

void VehicleControl::MakeVines() {
    if (isCreatedVines) return;
    isCreatedVines = true;
    if (CarPart* owner = OverlayOwner(); owner && vinesHolderPos)
        vines_ = owner->LayCarOverlay(PrefabsSkillName::Vines, vinesHolderPos);
}

void VehicleControl::OnDisable() {
    // The overlays go back to their pools with the car, not along into its next life.
    if (CarPart* owner = OverlayOwner()) {
        owner->ReturnCarOverlay(vines_, true);
        owner->ReturnCarOverlay(acid_, false);
    }
    ObjBase::OnDisable();
}
