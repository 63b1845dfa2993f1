#pragma once
// The object templates of the aircraft, the trucks and the tank, their rounds and bombs, with
// their generated sprites. Every sprite is painted facing right (noses and barrels along +x),
// except the rounds and missiles, which fly along their local +y.
#include "engine/render/texture.hpp"

class VehicleTemplates {
public:
    // Idempotent; run at start-up after the layers are named.
    static void Register();
    // Paints one of the sprites by its resource path (tests and the contact sheet).
    static eng::SpritePtr Paint(const char* path);
};
