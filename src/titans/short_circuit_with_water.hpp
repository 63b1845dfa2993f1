#pragma once
// Makes a titan part sensitive to water: its first entry crackles and raises the event its
// titan listens to (the titan itself reacts once, however many parts get wet).
#include "engine/core/game_object.hpp"
#include "engine/ui/ui_event.hpp"
#include "world/interfaces/i_impact_by_water.hpp"

class ShortCircuitWithWater : public eng::Component, public IImpactByWater {
public:
    eng::UIEvent<> OnShortCircuitWithWater;

    void IEnterWater(eng::Vec2 point) override;
    void IExitWater(eng::Vec2 point) override { (void)point; }
    bool brokenByWater() const { return brokenByWater_; }

private:
    void BreakByWater();
    bool brokenByWater_ = false;
};
