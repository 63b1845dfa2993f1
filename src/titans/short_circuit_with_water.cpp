/*
 * Turns a part's first water contact into one sound and one event; the flag makes later entries do
 * nothing.
 */
#include "titans/short_circuit_with_water.hpp"

#include "frame/audio.hpp"

void ShortCircuitWithWater::IEnterWater(eng::Vec2 point) {
    (void)point;
    if (brokenByWater_) return;
    brokenByWater_ = true;
    BreakByWater();
}

void ShortCircuitWithWater::BreakByWater() {
    if (Audio* audio = Audio::instance()) audio->PlaySound(audioEnum::AstroToiletShortCircuit);
    OnShortCircuitWithWater.Invoke();
}
