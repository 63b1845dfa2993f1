#pragma once
// The winged valkyrie's template and its pictures (its gun's bolts are the striker's).
#include "engine/render/texture.hpp"

class ValkyrieTemplates {
public:
    static void Register();
    static eng::SpritePtr Paint(const char* path);
};
