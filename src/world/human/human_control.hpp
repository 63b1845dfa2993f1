#pragma once
// A ragdoll person, on its head. It walks by itself on constant forces and leg torques that
// alternate every stride, turns back at walls, goes limp in the air and stands up again on
// landing, can wait locked in a cage, and never dies.
#include <array>
#include <limits>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/routine.hpp"
#include "engine/physics/constant_force2d.hpp"
#include "engine/physics/hinge_joint2d.hpp"
#include "engine/render/texture.hpp"
#include "engine/ui/ui_event.hpp"
#include "world/human/body_type.hpp"

class HumanPart;

class HumanControl : public eng::Component {
public:
    static constexpr float kStrideSeconds = 0.75f;
    static constexpr float kSupervisorMin = 0.4f, kSupervisorMax = 0.65f;
    static constexpr float kWalkDelayMin = 0.75f, kWalkDelayMax = 1.25f;
    static constexpr float kWallCheckMin = 0.02f, kWallCheckMax = 0.04f;
    static constexpr float kWallLookFree = 4.0f, kWallLookCaged = 1.0f;
    // The low look, from the shins: close enough that a person turns only at what it would walk into.
    static constexpr float kWallLookLow = 1.5f, kShinRayAboveFoot = 0.45f;
    static constexpr float kFlipInterval = 1.75f;
    static constexpr float kNoFlipAfterDamage = 3.0f;
    static constexpr float kTeleportInterval = 0.05f;
    static constexpr float kBloodIntervalMax = 4.0f;
    static constexpr float kPlantedFootFactor = 1.3f;

    // Template data.
    eng::Vec2 headForce{};
    float footForce1 = 0, footForce2 = 0;
    float upLegForce1 = 0, upLegForce2 = 0;
    float midLegForce1 = 0, midLegForce2 = 0;
    bool flipInStart = false;
    bool dontWalk = false;

    std::vector<HumanPart*> parts;
    std::vector<eng::HingeJoint2D*> partsHj;
    std::vector<eng::Vec3> originalPartsHjPos;
    int totalFootCollision = 0;
    bool isInCage = false;
    bool isMoveToRight = false;
    bool inAir = true;
    bool hasStop = false;
    float lastTimeFlip = std::numeric_limits<float>::lowest();
    float lastTimeGetDame = std::numeric_limits<float>::lowest();
    float lastTimeTeleport = std::numeric_limits<float>::lowest();
    float lastTimeCreateBloodEffect = 0;
    eng::UIEvent<> outCageAction;

    // Skin pictures by body type; entry k of every list belongs to skin k.
    static std::array<std::vector<eng::SpritePtr>, kBodyTypeCount>& skin();
    static void LoadSkins();
    int skinIndex() const { return skinIndex_; }
    bool walking() const { return walkCoroutine_.running(); }
    bool isBleeding() const;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void FixedUpdate() override;

    void PushInCage();
    void OutCage();
    // Turns back; refused shortly after a turn or a hit.
    void Flip();
    void Teleport(eng::Vec2 p);
    void CreateBloodEffect(eng::Vec2 p);
    void StopMoveAuto();
    // Called by a part when it is hit.
    void OnPartDamaged();
    // Called by a part destroyed on its own.
    void ForgetPart(HumanPart* part);

private:
    eng::Routine Supervisor();
    eng::Routine Walk();
    eng::Routine CheckWall();
    void SetUpInStart();
    void SetLayerOfParts(int layer);
    void SetFeet(float f1, float f2);
    void SetLegTorques(float up1, float mid1, float up2, float mid2);
    eng::ConstantForce2D* ForceOf(const char* child);

    eng::Handle<eng::ConstantForce2D> head, upLeg1, upLeg2, midLeg1, midLeg2, Foot1, Foot2;
    eng::RoutineHandle walkCoroutine_, checkWallCorou_, checkMoveCorou_;
    int skinIndex_ = 0;
    float lastBleedTime_ = std::numeric_limits<float>::lowest();
};
