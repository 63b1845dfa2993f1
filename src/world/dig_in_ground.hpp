#pragma once
// STAND-IN: the world subsystem completes this class (the diggable ground sprite and its
// stamps). The game controller only asks it to restore the intact ground before each map.
#include "frame/singleton.hpp"

class DigInGround : public Singleton<DigInGround> {
public:
    // Restores the intact ground; nothing to restore until the ground exists.
    void RefreshGround() {}
};
