/*
 * Lights the child lamps in turn and puts them out when the part carrying them dies. Awake
 * collects the lamps and the parent's CarPart; OnEnable darkens the lamps, listens to that part's
 * onDead and starts Chase, which runs until StopLight ends it.
 */
#include "world/vehicle/police_light.hpp"

#include "world/vehicle/car_part.hpp"

using namespace eng;

void PoliceLight::Awake() {
    lightList.clear();
    for (Transform* c : transform()->children()) lightList.emplace_back(c);
    carPartHoldLight = transform()->parent() ? transform()->parent()->gameObject()->GetComponent<CarPart>() : nullptr;
}

void PoliceLight::OnEnable() {
    // Every life of the car starts with its lamps running again.
    isStopLight = false;
    for (auto& l : lightList)
        if (l) l->gameObject()->SetActive(false);
    if (carPartHoldLight) {
        // listener_ outlives a disable, so the old one goes first; otherwise a reused car would
        // listen twice.
        if (listener_) carPartHoldLight->onDead.RemoveListener(listener_);
        listener_ = carPartHoldLight->onDead.AddListener(this, [this] { StopLight(); });
    }
    if (!lightList.empty()) StartRoutine(Chase());
}

Routine PoliceLight::Chase() {
    const size_t n = lightList.size();
    // Starting at 1 keeps i - 1 from wrapping below zero; with two lamps the second lights first.
    for (size_t i = 1;; ++i) {
        if (Transform* on = lightList[i % n].get()) on->gameObject()->SetActive(true);
        if (n > 1)
            if (Transform* off = lightList[(i - 1) % n].get()) off->gameObject()->SetActive(false);
        co_await Wait(kStepSeconds);
    }
}

void PoliceLight::StopLight() {
    if (isStopLight) return;
    isStopLight = true;
    StopAllRoutines();
    for (auto& l : lightList)
        if (l) l->gameObject()->SetActive(false);
    if (carPartHoldLight && listener_) carPartHoldLight->onDead.RemoveListener(listener_);
    listener_ = 0;
}

int PoliceLight::litLamp() const {
    for (size_t i = 0; i < lightList.size(); ++i)
        if (lightList[i] && lightList[i]->gameObject()->activeSelf()) return static_cast<int>(i);
    return -1;
}
