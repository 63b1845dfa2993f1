/*
 * Drives the car by spinning its main wheel from the joystick and runs its two ways out: leaving,
 * or changing back into the robot. SetUI takes control and binds the buttons, while SetUpInAppeart
 * swaps the main UI for the titan panel. A form change plays the vehicle rig's dismantling, then
 * the robot rig's assembly, then creates the robot; these stages outlive the car and work from
 * positions and handles. The flags changing_ and gone_ keep the two exits apart, and changing_
 * also decides what OnDestroy gives back.
 */
#include "titans/v2/metalon/metalon_titanv2_car_form.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "frame/pool_ids.hpp"
#include "frame/pool_mgr.hpp"
#include "frame/tolve_function.hpp"
#include "titans/v2/metalon/metal_titan_v2_biological_launcher.hpp"
#include "titans/v2/metalon/metalon_titanv2.hpp"
#include "titans/v2/metalon/metalon_titanv2_prefabs.hpp"
#include "titans/v2/metalon/metalon_titanv2_robo_assembly.hpp"
#include "titans/v2/metalon/metalon_titanv2_vehicle_assembly.hpp"
#include "titans/titan_shots.hpp"
#include "titans/v2/titanv2_controls.hpp"
#include "weapons/titan_stats.hpp"

using eng::Vec2;
using eng::Vec3;

void MetalonTitanv2CarForm::InitInAwake() {
    ObjBase::InitInAwake();
    if (eng::Transform* w = TolveFunction::FindFirstChildWithName(transform(), "mainWheel"))
        mainWheelRb2_ = w->gameObject()->GetComponent<eng::Rigidbody2D>();
    if (!mainWheelRb2_) eng::Log::Warning("MetalonTitanv2CarForm: no \"mainWheel\" body; the car cannot drive");
    // The centre of mass sits at the child's place in the car (its offset from the root), low
    // between the wheels, so the car lands on its wheels and does not tip over on a slope.
    if (eng::Transform* c = TolveFunction::FindFirstChildWithName(transform(), "gravityEffectCenter"))
        if (eng::Rigidbody2D* body = GetComponent<eng::Rigidbody2D>()) {
            // The body takes its centre of mass in local coordinates, so the child's world
            // position is converted first.
            const Vec3 local = transform()->InverseTransformPoint(c->position());
            body->setCenterOfMass({local.x, local.y});
        }
    biologicalLauncher_ = GetComponent<MetalTitanV2BiologicalLauncher>();
    look_ = transform()->Find("look");
    TitanShots::JoinTitanGroup(gameObject());
    eng::Handle<MetalonTitanv2CarForm> self(this);
    Titanv2Controls::OnMapCleared(this, [self] {
        MetalonTitanv2CarForm* car = self.get();
        // During a change the controls belong to a rig, so the car must not release them here.
        if (!car || car->changing_) return;
        Titanv2Controls::ReleaseControl(car);
        if (!car->gameObject()->isDestroyPending()) eng::Destroy(car->gameObject());
    });
}

void MetalonTitanv2CarForm::OnDestroy() {
    // In a form change DismantleCar has already passed control on, so the car drops its own
    // bindings and leaves the new owner alone. The titan lives on in its other form, so it is not
    // recorded as gone either. After GoAway or a map clear, the release here is the second one for
    // the same car.
    if (changing_) Titanv2Controls::Unbind(this);
    else Titanv2Controls::ReleaseControl(this);
    if (!changing_) TitanStats::RecordGone(kKind);
    ObjBase::OnDestroy();
}

void MetalonTitanv2CarForm::SetUI() {
    Titanv2Controls::TakeControl(this);
    Titanv2Controls::OnOffControlButtons(true, false, true, true, true);
    eng::Handle<MetalonTitanv2CarForm> self(this);
    Titanv2Controls::BindClose(this, [self] {
        if (MetalonTitanv2CarForm* car = self.get()) car->GoAway();
    });
    Titanv2Controls::BindForm(this, [self] {
        if (MetalonTitanv2CarForm* car = self.get()) car->ChangerForm();
    });
    // The launcher is held by its own handle; if the car has none, or it is gone, the special
    // button does nothing.
    eng::Handle<MetalTitanV2BiologicalLauncher> launcher = biologicalLauncher_;
    Titanv2Controls::BindSpecial(this, [launcher] {
        if (MetalTitanV2BiologicalLauncher* l = launcher.get()) l->LaunchARocket();
    });
}

void MetalonTitanv2CarForm::SetUpInAppeart() {
    // The static ReleaseControl undoes this by hiding the panel and bringing the main UI back;
    // keep the two in step.
    Titanv2Controls::SetMainUIInGame(false);
    Titanv2Controls::CloseSelectingSkill();
    Titanv2Controls::ShowPanel();
}

void MetalonTitanv2CarForm::OnCollisionEnter2D(const eng::Collision2D& c) {
    (void)c;
    // The camera starts to follow at the first contact, normally the landing, and later bumps
    // leave it alone.
    if (collisionFirstTime_) return;
    collisionFirstTime_ = true;
    Titanv2Controls::CameraFollow(transform());
}

void MetalonTitanv2CarForm::Update() { MoveByJoystick(Titanv2Controls::MoveStick(this)); }

void MetalonTitanv2CarForm::MoveByJoystick(Vec2 dir) {
    // A centred stick writes nothing: the wheel keeps its spin and the car rolls on under physics,
    // still facing the same way.
    if (dir.x == 0) return;
    // Positive spin is anticlockwise, so rolling right needs the negative value. Just the sign of
    // the stick counts: 0.1 and 1 give the same wheel speed.
    if (eng::Rigidbody2D* w = mainWheelRb2_.get()) w->setAngularVelocity(dir.x > 0 ? -moveRotateForce : moveRotateForce);
    Face(dir.x > 0);
}

void MetalonTitanv2CarForm::Face(bool right) {
    if (right == facingRight_) return;
    facingRight_ = right;
    // Only the look turns (the body, its sprites and the rockets on it): the physics of the
    // car stays as built. The aim point in front turns with it.
    if (eng::Transform* l = look_.get()) {
        const Vec3 s = l->localScale();
        // Taking the absolute value first makes the result independent of the current sign: a
        // scale of 1.2 or -1.2 becomes 1.2 for right and -1.2 for left, and its size is kept.
        l->setLocalScale({right ? std::abs(s.x) : -std::abs(s.x), s.y, s.z});
    }
}

void MetalonTitanv2CarForm::IDamage(float dame, Vec2 pos) {
    (void)dame, (void)pos;
    // A hit takes no health here: both the amount and the place are ignored, and a blood effect
    // appears at a random offset from the car's root.
    const Vec3 p = transform()->position();
    const Vec2 at{p.x + eng::Random::Range(-kBloodSpread, kBloodSpread), p.y + eng::Random::Range(-kBloodSpread, kBloodSpread)};
    if (PoolMgr* pools = PoolMgr::instance()) pools->SpawnObject(PrefabsEffectName::SpeakerManBlood, at);
}

// Gives the screen back to the player. It is static because the robot's and the car's creation
// steps call it when they fail, with no car at hand.
void MetalonTitanv2CarForm::ReleaseControl() {
    Titanv2Controls::HidePanel();
    Titanv2Controls::SetMainUIInGame(true);
    Titanv2Controls::SetSkillsToggleActive(true);
    Titanv2Controls::CameraDrag();
}

void MetalonTitanv2CarForm::GoAway() {
    // Whichever exit is pressed first wins; the other is ignored until the car is destroyed.
    if (gone_ || changing_) return;
    gone_ = true;
    Titanv2Controls::ReleaseControl(this);
    TitanStats::RecordLeft();
    eng::Destroy(gameObject());
}

void MetalonTitanv2CarForm::ChangerForm() {
    if (changing_ || gone_) return;
    // Must be set before the Destroy below, because OnDestroy reads it to choose between unbinding
    // and releasing.
    changing_ = true;
    Titanv2Controls::HideAllControlButton();
    // Runs before Destroy, since it reads the car's position and hands the controls to the next
    // owner.
    DismantleCar();
    TitanStats::RecordFormChange();
    eng::Destroy(gameObject());
}

void MetalonTitanv2CarForm::DismantleCar() {
    const Vec3 p = transform()->position();
    const Vec2 carPos{p.x, p.y};
    auto buildRobot = [carPos] {
        // The robot stage starts no lower than kMinRobotY: a car below that height has its robot
        // lifted to it, a higher one keeps its own y, and x stays the same. The robot rig and the
        // finished robot share this point, while the vehicle rig plays at the car's real position.
        const Vec2 pos{carPos.x, std::max(carPos.y, kMinRobotY)};
        eng::GameObject* rigGo = MetalonTitanv2Prefabs::Create(MetalonTitanv2Prefabs::MetalonTitanRoboAssemblyPrefabs,
                                                               MetalonTitanv2Prefabs::kRoboRigPath, pos);
        MetalonTitanv2RoboAssembly* rig = rigGo ? rigGo->GetComponent<MetalonTitanv2RoboAssembly>() : nullptr;
        if (!rig) {
            if (rigGo) eng::Destroy(rigGo);
            CreateTitan(pos);
            return;
        }
        Titanv2Controls::TakeControl(rig);
        rig->carriesTitan = true;
        eng::Handle<eng::GameObject> rigHandle(rigGo);
        rig->SetUp([pos, rigHandle] {
            CreateTitan(pos);
            if (eng::GameObject* g = rigHandle.get()) eng::Destroy(g);
        });
    };
    eng::GameObject* rigGo = MetalonTitanv2Prefabs::Create(MetalonTitanv2Prefabs::MetalonTitanVehicleAssemblyPrefabs,
                                                           MetalonTitanv2Prefabs::kVehicleRigPath, carPos);
    MetalonTitanv2VehicleAssembly* rig = rigGo ? rigGo->GetComponent<MetalonTitanv2VehicleAssembly>() : nullptr;
    if (!rig) {
        if (rigGo) eng::Destroy(rigGo);
        buildRobot();
        return;
    }
    Titanv2Controls::TakeControl(rig);
    rig->carriesTitan = true;
    eng::Handle<eng::GameObject> rigHandle(rigGo);
    // buildRobot is copied into the completion and carries just the car's position, so it can run
    // after the car is gone. Here the finished rig is destroyed before the next stage starts.
    rig->Dismantle([buildRobot, rigHandle] {
        if (eng::GameObject* g = rigHandle.get()) eng::Destroy(g);
        buildRobot();
    });
}

void MetalonTitanv2CarForm::CreateTitan(Vec2 pos) {
    eng::GameObject* go = MetalonTitanv2Prefabs::Create(MetalonTitanv2Prefabs::MetalonTitanv2TitanPrefabs,
                                                        MetalonTitanv2Prefabs::kRobotPath, pos);
    MetalonTitanv2* robot = go ? go->GetComponent<MetalonTitanv2>() : nullptr;
    if (!robot) {
        if (go) eng::Destroy(go);
        // With no robot to steer, the panel would stay up without an owner, so the main UI and the
        // free camera come back.
        ReleaseControl();
        return;
    }
    // The same titan in its other form: it was counted when it was dropped.
    robot->countAsDrop = false;
    robot->SetUI();
    robot->SetUpInAppeart();
    // The robot is followed at once, unlike the car, which waits for its first contact.
    Titanv2Controls::CameraFollow(robot->transform());
}
