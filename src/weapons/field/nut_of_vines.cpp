/*
 * Collects the children of "rootParent" on waking and gives them a random turn and size on
 * request.
 */
#include "weapons/field/nut_of_vines.hpp"

#include "engine/core/random.hpp"
#include "frame/tolve_function.hpp"

using namespace eng;

void NutOfVines::Awake() {
    roots.clear();
    if (Transform* parent = TolveFunction::FindFirstChildWithName(transform(), "rootParent"))
        for (Transform* r : parent->children()) roots.emplace_back(r);
}

void NutOfVines::RootSpearAround() {
    for (auto& r : roots) {
        if (!r) continue;
        const Vec3 e = r->localEulerAngles();
        // The turn is added to the current angle, but the scale is set outright, so repeated calls
        // never make the roots creep larger.
        r->setLocalEulerAngles({0, 0, e.z + Random::Range(0.0f, 360.0f)});
        const float s = Random::Range(kRootScaleMin, kRootScaleMax);
        r->setLocalScale({s, s, s});
    }
}
