#pragma once
// The sonar sentinel's templates: the titan, its dart and its pictures.
#include "engine/render/texture.hpp"

class SonarTemplates {
public:
    static void Register();
    static eng::SpritePtr Paint(const char* path);
};
