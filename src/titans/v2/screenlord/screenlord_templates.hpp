#pragma once
// The screen-headed lord's template and its pictures.
#include "engine/render/texture.hpp"

class ScreenlordTemplates {
public:
    static void Register();
    static eng::SpritePtr Paint(const char* path);
};
