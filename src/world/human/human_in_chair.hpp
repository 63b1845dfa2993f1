#pragma once
// A person sitting on a chair: it watches the chair and notes when it starts to move.
#include "engine/core/game_object.hpp"
#include "engine/core/routine.hpp"
#include "engine/physics/rigidbody2d.hpp"

class HumanControl;

class HumanInChair : public eng::Component {
public:
    static constexpr float kChairReach = 2.0f;
    static constexpr float kPollSeconds = 0.1f;

    HumanControl* human = nullptr;
    eng::Handle<eng::Rigidbody2D> chairRb2;
    bool chairMoved = false;

    // After the batch's creation steps, so the chair near the seat can be found.
    void Start() override;

private:
    eng::Routine WatchChair();
};
