#pragma once
// The roof lamps of a police car: they chase one after another until their part dies.
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/routine.hpp"

class CarPart;

class PoliceLight : public eng::Component {
public:
    static constexpr float kStepSeconds = 0.5f;

    std::vector<eng::Handle<eng::Transform>> lightList;
    bool isStopLight = false;
    CarPart* carPartHoldLight = nullptr;

    void Awake() override;
    void OnEnable() override;
    void StopLight();
    // The lamp lit now (-1 when none).
    int litLamp() const;

private:
    eng::Routine Chase();
    uint64_t listener_ = 0;
};
