#pragma once
// The winged striker's templates: the titan, its bolt, its fade material and its pictures.
#include "engine/render/texture.hpp"

class NovaTemplates {
public:
    static void Register();
    static eng::SpritePtr Paint(const char* path);
};
