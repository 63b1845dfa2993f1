#pragma once
// A parked car, truck or police car: a root over a few jointed parts. Weapons throw it with
// its launch speed limited, the first broken part sets the whole car burning, and it can
// start locked in a vehicle cage. Cars are map blocks, so they come from and go back to the
// block pools: every take from the pool starts a clean car.
#include <vector>

#include "engine/physics/rigidbody2d.hpp"
#include "engine/ui/ui_event.hpp"
#include "world/obj_base.hpp"

class CarPart;

class VehicleControl : public ObjBase {
public:
    // Held weakly: a weapon may destroy or carry off a part while the car lives on.
    std::vector<eng::Handle<eng::Rigidbody2D>> childsRb2;
    std::vector<eng::Handle<CarPart>> childsPart;
    // The parts and bodies that still exist, in hierarchy order.
    std::vector<CarPart*> parts() const;
    std::vector<eng::Rigidbody2D*> bodies() const;
    bool getDamageFirstTime = false;
    eng::UIEvent<> outCageAction;
    bool isInCage = false;
    bool isErosiveByAcid = false;
    bool isCreatedVines = false;
    eng::Transform* vinesHolderPos = nullptr;

    eng::Transform* acid() const { return acid_.get(); }
    eng::Transform* vines() const { return vines_.get(); }
    bool isBurningAny() const;

    void InitInAwake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

    void StuffInCage();
    void OutCage();
    // The car's answer to its first broken part: everything burns and it leaves its cage.
    void GetDamage();
    // Overlays, once per car.
    void MakeAcid();
    void MakeVines();

private:
    // Caged or free, from the ancestors; done after every part's enable has made it static.
    void SetUpCage();
    CarPart* OverlayOwner() const;

    bool setUpPending_ = false;
    eng::Handle<eng::Transform> acid_, vines_;
};
