/*
 * Extends the steel block with a child field object that is active from each enable until burning
 * black, acid or melting switches it off.
 */
#include "weapons/field/magnet.hpp"

#include "frame/tolve_function.hpp"

using namespace eng;

void Magnet::InitInAwake() {
    SteelNode::InitInAwake();
    magneticHolder = TolveFunction::FindFirstChildWithName(transform(), "magneticHolder");
    Handle<Magnet> self(this);
    // The handle guards against a callback that outlives the magnet. It is added once per
    // InitInAwake, not per enable, so reuse does not pile up entries.
    onActionBlackByBurn.push_back([self] {
        if (self) self->LostMagnetic();
    });
}

void Magnet::OnEnable() {
    SteelNode::OnEnable();
    if (magneticHolder) magneticHolder->gameObject()->SetActive(true);
}

void Magnet::LostMagnetic() {
    if (magneticHolder) magneticHolder->gameObject()->SetActive(false);
}

void Magnet::IStartErosive(bool spreadAround) {
    SteelNode::IStartErosive(spreadAround);
    LostMagnetic();
}

void Magnet::IStartMelt(float duration, float delay) {
    SteelNode::IStartMelt(duration, delay);
    LostMagnetic();
}
