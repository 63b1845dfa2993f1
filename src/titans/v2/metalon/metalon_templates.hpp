#pragma once
// The transforming titan's object templates with their generated art: the robot (a front-view
// mech with a laser in each arm), the car (a side-view armoured launcher truck, painted facing
// right), the two rigs that play the changes between them, and the biological rocket.
#include "engine/render/texture.hpp"

class MetalonTemplates {
public:
    // Idempotent; run at start-up after the layers are named.
    static void Register();
    // Paints one of the sprites by its resource path (tests and the contact sheet).
    static eng::SpritePtr Paint(const char* path);
};
