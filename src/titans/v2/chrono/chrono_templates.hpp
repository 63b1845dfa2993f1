#pragma once
// The chrono mage's templates: the titan, its energy bolt, its shuriken and their pictures.
#include "engine/render/texture.hpp"

class ChronoTemplates {
public:
    static void Register();
    static eng::SpritePtr Paint(const char* path);
};
