#pragma once
// The hammer titan's templates: the titan, its energy ball and their pictures.
#include "engine/render/texture.hpp"

class OptiTemplates {
public:
    static void Register();
    static eng::SpritePtr Paint(const char* path);
};
