#pragma once
// The berserker's templates: the titan and its pictures.
#include "engine/render/texture.hpp"

class TRexTemplates {
public:
    static void Register();
    static eng::SpritePtr Paint(const char* path);
};
