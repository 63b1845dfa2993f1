#pragma once
// A wheel of the car form: the car rides on its wheels' own bodies, so the car's first contact
// with the ground is a wheel's. The wheel tells the car.
#include "engine/core/game_object.hpp"

class MetalonTitanv2CarForm;

class MetalonTitanv2CarWheel : public eng::Component {
public:
    void OnCollisionEnter2D(const eng::Collision2D& c) override;
};
