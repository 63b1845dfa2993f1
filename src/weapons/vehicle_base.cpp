/*
 * Every body here is a single call to the ObjBase method of the same name with the same arguments
 * and no state of its own, so a step added to one of them reaches each vehicle whose override
 * calls up to VehicleBase.
 */
#include "weapons/vehicle_base.hpp"

void VehicleBase::Awake() { ObjBase::Awake(); }
void VehicleBase::Start() { ObjBase::Start(); }
void VehicleBase::OnEnable() { ObjBase::OnEnable(); }
void VehicleBase::OnDisable() { ObjBase::OnDisable(); }
void VehicleBase::OnDestroy() { ObjBase::OnDestroy(); }
void VehicleBase::InitInAwake() { ObjBase::InitInAwake(); }
void VehicleBase::InitIndex() { ObjBase::InitIndex(); }
void VehicleBase::IDamage(float damage, eng::Vec2 hitPoint) { ObjBase::IDamage(damage, hitPoint); }
void VehicleBase::IDamageByFire(float damage) { ObjBase::IDamageByFire(damage); }
void VehicleBase::Dead() { ObjBase::Dead(); }
void VehicleBase::IBurnBlackSprite(float seconds) { ObjBase::IBurnBlackSprite(seconds); }
