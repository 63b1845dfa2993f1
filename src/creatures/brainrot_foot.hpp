#pragma once
// A creature's foot: its first contact with anything in a life tells the controller, which
// then starts the creature's movement.
#include "creatures/brainrot_part_base.hpp"
#include "engine/physics/collision2d.hpp"

class BrainrotFoot : public BrainrotPartBase {
public:
    bool firstTimeTouchSomething = false;
    eng::UIEvent<> OnFirstTimeTouchSomethingAction;

    void OnCollisionEnter2D(const eng::Collision2D& c) override;
    // Lets the next contact count as the first again.
    void ResetFoot() { firstTimeTouchSomething = false; }
};
