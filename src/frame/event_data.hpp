#pragma once
// The payload record of the event bus. Object references are handles, so a payload kept past
// the dispatch never dangles.
#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/render/texture.hpp"

struct EventData {
    eng::Handle<eng::Transform> E_Transform;
    eng::Handle<eng::GameObject> E_GameObject;
    int E_Int = 0;
    eng::Vec3 E_Vector3{};
    eng::Vec3 E_Vector3Rotation{};
    std::string E_String;
    eng::SpritePtr E_Sprite;
    bool E_Bool = false;
    std::vector<eng::Handle<eng::GameObject>> E_ListGO;

    // The argument order is not the field order: rotation comes after the sprite.
    explicit EventData(eng::Transform* transform = nullptr, eng::GameObject* gameObject = nullptr,
                       int intValue = 0, eng::Vec3 vector3Value = {}, std::string stringValue = {},
                       eng::SpritePtr spriteValue = nullptr, eng::Vec3 rotationValue = {},
                       bool boolValue = false, std::vector<eng::Handle<eng::GameObject>> listGO = {})
        : E_Transform(transform),
          E_GameObject(gameObject),
          E_Int(intValue),
          E_Vector3(vector3Value),
          E_Vector3Rotation(rotationValue),
          E_String(std::move(stringValue)),
          E_Sprite(std::move(spriteValue)),
          E_Bool(boolValue),
          E_ListGO(std::move(listGO)) {}
};
