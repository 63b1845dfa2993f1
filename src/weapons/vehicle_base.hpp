#pragma once
// The base of the attacking vehicles a skill sends into the map (tank and wreck, launcher
// trucks, jet, helicopter, the fire dragon). A vehicle is damageable like a block; this class
// only forwards each operation to ObjBase so every vehicle can override the same set and still
// reach the shared behaviour.
#include "world/obj_base.hpp"

class VehicleBase : public ObjBase {
public:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void InitInAwake() override;
    void InitIndex() override;
    void IDamage(float damage, eng::Vec2 hitPoint) override;
    void IDamageByFire(float damage) override;
    void Dead() override;
    void IBurnBlackSprite(float seconds) override;
};
