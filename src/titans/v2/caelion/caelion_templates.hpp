#pragma once
// The winged sentinel's templates: the titan, its tracer, its wing-shine material and its
// pictures.
#include "engine/render/texture.hpp"

class CaelionTemplates {
public:
    static void Register();
    static eng::SpritePtr Paint(const char* path);
};
