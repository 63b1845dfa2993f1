#pragma once
// The winter goblin's templates: the titan, its icy bolt, its thrown turkey and their pictures.
#include "engine/render/texture.hpp"

class KrampuselTemplates {
public:
    static void Register();
    static eng::SpritePtr Paint(const char* path);
};
