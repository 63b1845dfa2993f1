#pragma once
// The templates of the field weapons ("Object/BlackHole", "Object/TeleportGate",
// "Object/ShockWaveExplode", "Object/GravityWeapon", "Object/Magnet", "Object/NutOfVines",
// "Object/Yo_Yo", the vine overlay "Object/Vines"), the black hole's two effects, their
// generated sprites, and the collision row of the black hole's own layer: its pull field and
// core meet only the layers it pulls, never the ground, the map limits, water or titans.
#include "engine/core/game_object.hpp"

class FieldTemplates {
public:
    // The black hole's layer: a slot the named game layers leave free.
    static constexpr int kBlackHoleLayer = 26;
    static constexpr const char* kBlackHoleLayerName = "blackHole";

    // Idempotent; run at start-up after the layers are named.
    static void Register();
    static void SetCollisionRows();
};

// Turns its object about z at a steady rate (the hole's disc, the portals).
class FieldSpin : public eng::Component {
public:
    float degreesPerSecond = -90;
    void Update() override;
};
