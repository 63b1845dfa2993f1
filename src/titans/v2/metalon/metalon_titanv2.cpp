/*
 * Runs the robot's two arm weapons and starts its change into the car. Awake finds the guns by
 * child name, SetUI binds the form button, and a press runs TransfomationToCar, which plays the
 * robot rig's dismantling. When that ends, SetUpCar plays the vehicle rig's assembly, then creates
 * the car and hands it the screen. Control passes from the robot to each rig in turn and then to
 * the car; a rig that cannot be created is skipped and the next stage starts at once.
 */
#include "titans/v2/metalon/metalon_titanv2.hpp"

#include "engine/core/log.hpp"
#include "frame/audio.hpp"
#include "frame/tolve_function.hpp"
#include "titans/v2/metalon/metalon_titanv2_car_form.hpp"
#include "titans/v2/metalon/metalon_titanv2_prefabs.hpp"
#include "titans/v2/metalon/metalon_titanv2_robo_assembly.hpp"
#include "titans/v2/metalon/metalon_titanv2_vehicle_assembly.hpp"
#include "titans/titan_shots.hpp"
#include "titans/v2/titanv2_controls.hpp"
#include "weapons/titan_stats.hpp"

using eng::Vec2;

namespace {
// The weapon on a child and the component carrying it (to tell when it is gone).
ITitanv2Weapon* WeaponOf(eng::Transform* root, const char* child, eng::Handle<eng::Component>& owner) {
    eng::Transform* t = TolveFunction::FindFirstChildWithName(root, child);
    ITitanv2Weapon* w = t ? t->gameObject()->GetComponent<ITitanv2Weapon>() : nullptr;
    // A cross-cast from the interface to the component base. Casting a null weapon gives null, so
    // a missing gun leaves the handle empty as well.
    owner = dynamic_cast<eng::Component*>(w);
    if (!w) eng::Log::Warning(std::string("MetalonTitanv2: no weapon on \"") + child + "\"; that arm stays idle");
    return w;
}
}  // namespace

void MetalonTitanv2::Awake() {
    // Assigned ahead of the base Awake, so code run from there already sees this kind.
    kind = kKind;
    Titanv2FlyBase::Awake();
    gun1_ = WeaponOf(transform(), "gun1", gun1Owner_);
    gun2_ = WeaponOf(transform(), "gun2", gun2Owner_);
    TitanShots::JoinTitanGroup(gameObject());
    maxTimeShowUIControlInStart = 0;
}

void MetalonTitanv2::SetUI() {
    Titanv2FlyBase::SetUI();
    Titanv2Controls::OnOffControlButtons(true, true, true, false, true);
    eng::Handle<MetalonTitanv2> self(this);
    Titanv2Controls::BindForm(this, [self] {
        if (MetalonTitanv2* robot = self.get()) robot->TransfomationToCar();
    });
}

void MetalonTitanv2::TitanVoice() {
    if (Audio* a = Audio::instance()) a->PlaySound(audioEnum::MetalonTitanv2Voice);
}

void MetalonTitanv2::StartGun1() {
    // gun1_ is a raw pointer that would dangle once its component is destroyed, so the handle is
    // tested before the call. The other three gun methods keep the same rule.
    if (gun1Owner_) gun1_->StartAttack();
}
void MetalonTitanv2::EndGun1() {
    if (gun1Owner_) gun1_->StopAttack();
}
void MetalonTitanv2::StartGun2() {
    if (gun2Owner_) gun2_->StartAttack();
}
void MetalonTitanv2::EndGun2() {
    if (gun2Owner_) gun2_->StopAttack();
}

void MetalonTitanv2::TransfomationToCar() {
    // A repeated press must not start a second rig and, through it, a second car.
    if (changing_) return;
    changing_ = true;
    Titanv2Controls::HideAllControlButton();
    const eng::Vec3 p = transform()->position();
    const Vec2 pos{p.x, p.y};
    eng::GameObject* rigGo = MetalonTitanv2Prefabs::Create(MetalonTitanv2Prefabs::MetalonTitanRoboAssemblyPrefabs,
                                                           MetalonTitanv2Prefabs::kRoboRigPath, pos);
    MetalonTitanv2RoboAssembly* rig = rigGo ? rigGo->GetComponent<MetalonTitanv2RoboAssembly>() : nullptr;
    if (!rig) {
        // Without a rig there is nothing to carry the change: the car comes at once.
        if (rigGo) eng::Destroy(rigGo);
        SetUpCar(pos);
    } else {
        Titanv2Controls::TakeControl(rig);
        rig->carriesTitan = true;
        eng::Handle<eng::GameObject> rigHandle(rigGo);
        // The completion can run after this robot is gone, so it captures the position by value
        // and not this; SetUpCar is static for the same reason. The next stage is created before
        // the finished rig is destroyed.
        rig->Dismantle([pos, rigHandle] {
            SetUpCar(pos);
            if (eng::GameObject* g = rigHandle.get()) eng::Destroy(g);
        });
    }
    TitanStats::RecordFormChange();
    HandOn();
    eng::Destroy(gameObject());
}

void MetalonTitanv2::SetUpCar(Vec2 pos) {
    // Shared by both paths below: called at once when there is no vehicle rig, otherwise from the
    // rig's completion. It holds pos by value because it can outlive this call.
    auto makeCar = [pos] {
        eng::GameObject* carGo = MetalonTitanv2Prefabs::Create(MetalonTitanv2Prefabs::MetalonTitanv2TitanCarFormPrefabs,
                                                               MetalonTitanv2Prefabs::kCarPath, pos);
        MetalonTitanv2CarForm* car = carGo ? carGo->GetComponent<MetalonTitanv2CarForm>() : nullptr;
        if (!car) {
            // Nothing to steer: give the screen back rather than leave a panel with no controls.
            if (carGo) eng::Destroy(carGo);
            MetalonTitanv2CarForm::ReleaseControl();
            return;
        }
        car->SetUI();
        car->SetUpInAppeart();
    };
    eng::GameObject* rigGo = MetalonTitanv2Prefabs::Create(MetalonTitanv2Prefabs::MetalonTitanVehicleAssemblyPrefabs,
                                                           MetalonTitanv2Prefabs::kVehicleRigPath, pos);
    MetalonTitanv2VehicleAssembly* rig = rigGo ? rigGo->GetComponent<MetalonTitanv2VehicleAssembly>() : nullptr;
    if (!rig) {
        if (rigGo) eng::Destroy(rigGo);
        makeCar();
        return;
    }
    Titanv2Controls::TakeControl(rig);
    rig->carriesTitan = true;
    eng::Handle<eng::GameObject> rigHandle(rigGo);
    rig->SetUp([makeCar, rigHandle] {
        makeCar();
        if (eng::GameObject* g = rigHandle.get()) eng::Destroy(g);
    });
}
