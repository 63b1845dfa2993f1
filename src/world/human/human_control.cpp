/*
 * Moves a jointed person by constant forces and torques on its parts. Awake collects parts and
 * joints and settles the cage state, Start picks a skin, and OnEnable starts the Supervisor
 * routine. Supervisor starts Walk while a foot has contact, and Walk starts CheckWall, which calls
 * Flip at an obstacle. Flip ends both routines, and Supervisor later starts the walk again.
 * FixedUpdate handles take-off and landing from the foot contact count.
 */
#include "world/human/human_control.hpp"

#include "engine/core/layers.hpp"
#include "engine/core/random.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/physics2d.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/resources/resources.hpp"
#include "frame/pool_mgr.hpp"
#include "frame/tag_and_layer.hpp"
#include "frame/tolve_function.hpp"
#include "world/cage/human_cage.hpp"
#include "world/human/human_part.hpp"

using namespace eng;

namespace {
// How long a part counts as bleeding after a hit, for the report.
constexpr float kBleedingShownSeconds = 2.0f;

struct SkinName {
    const char* name;
    BodyType type;
};
// Sprite names differ from the BodyType names: "LowLeg" feeds midLeg, "Arm" feeds upArm and "Hand"
// feeds lowArm.
constexpr SkinName kSkinNames[] = {{"Head", BodyType::head},       {"UpBody", BodyType::upBody}, {"MidBody", BodyType::midBody},
                                   {"LowBody", BodyType::lowBody}, {"UpLeg", BodyType::upLeg},   {"LowLeg", BodyType::midLeg},
                                   {"Foot", BodyType::foot},       {"Arm", BodyType::upArm},     {"Hand", BodyType::lowArm}};

struct PartChild {
    const char* name;
    BodyType type;
};
constexpr PartChild kPartChildren[] = {
    {"Up_Body", BodyType::upBody}, {"Mid_Body", BodyType::midBody}, {"Low_Body", BodyType::lowBody},
    {"Up_Leg1", BodyType::upLeg},  {"Up_Leg2", BodyType::upLeg},    {"Mid_leg1", BodyType::midLeg},
    {"Mid_leg2", BodyType::midLeg}, {"Foot1", BodyType::foot},      {"Foot2", BodyType::foot},
    {"Up_Arm1", BodyType::upArm},  {"Up_Arm2", BodyType::upArm},    {"Low_Arm1", BodyType::lowArm},
    {"Low_Arm2", BodyType::lowArm}};
}  // namespace

std::array<std::vector<SpritePtr>, kBodyTypeCount>& HumanControl::skin() {
    static std::array<std::vector<SpritePtr>, kBodyTypeCount> table;
    return table;
}

void HumanControl::LoadSkins() {
    auto& table = skin();
    // The table is shared by all people; a filled head list marks it as loaded.
    if (!table[0].empty()) return;
    for (const char* folder : {"Texture/Human/Zunder", "Texture/Human/People"})
        for (const std::string& path : Resources::SpritePaths(folder)) {
            SpritePtr s = Resources::LoadSprite(path);
            if (!s) continue;
            // Names must match exactly. Sprites are appended in load order and SetUpInStart uses
            // one index for all lists, so the lists must line up for a person's parts to match.
            for (const SkinName& n : kSkinNames)
                if (s->name() == n.name) table[static_cast<size_t>(n.type)].push_back(s);
        }
}

// Null when the child or its constant force is missing; the callers' results are checked before
// use.
ConstantForce2D* HumanControl::ForceOf(const char* child) {
    Transform* t = TolveFunction::FindFirstChildWithName(transform(), child);
    return t ? t->gameObject()->GetComponent<ConstantForce2D>() : nullptr;
}

void HumanControl::Awake() {
    // A person's parts never collide with each other nor with other people.
    const int human = Layers::NameToLayer(TagAndLayer::humanLayerMask);
    const int caged = Layers::NameToLayer(TagAndLayer::humanInCage);
    Physics2D::IgnoreLayerCollision(human, human);
    Physics2D::IgnoreLayerCollision(caged, caged);
    Physics2D::IgnoreLayerCollision(human, caged);

    LoadSkins();
    parts = gameObject()->GetComponentsInChildren<HumanPart>(true);
    for (HumanPart* p : parts) p->humanControl = this;
    head = GetComponent<ConstantForce2D>();
    if (head) headForce = head->force;
    upLeg1 = ForceOf("Up_Leg1");
    upLeg2 = ForceOf("Up_Leg2");
    midLeg1 = ForceOf("Mid_leg1");
    midLeg2 = ForceOf("Mid_leg2");
    Foot1 = ForceOf("Foot1");
    Foot2 = ForceOf("Foot2");
    partsHj = gameObject()->GetComponentsInChildren<HingeJoint2D>(true);
    originalPartsHjPos.clear();
    // Kept index for index with partsHj, as Flip puts joint j back to entry j.
    for (HingeJoint2D* j : partsHj) originalPartsHjPos.push_back(j->transform()->localPosition());
    bool inCage = false;
    for (Transform* p = transform()->parent(); p && !inCage; p = p->parent())
        inCage = p->gameObject()->GetComponent<HumanCage>() != nullptr;
    if (inCage) PushInCage();
    else OutCage();
    // Without a foot contact the person starts as airborne, so its first contact is handled as a
    // landing.
    inAir = totalFootCollision == 0;
}

void HumanControl::OnEnable() {
    if (dontWalk) return;
    SetFeet(footForce1, footForce1);
    checkMoveCorou_ = StartRoutine(Supervisor());
}

void HumanControl::Start() { SetUpInStart(); }

void HumanControl::SetUpInStart() {
    const auto& heads = skin()[static_cast<size_t>(BodyType::head)];
    if (!heads.empty()) {
        skinIndex_ = Random::Range(0, static_cast<int>(heads.size()));
        for (HumanPart* p : parts) {
            const auto& list = skin()[static_cast<size_t>(p->bodyType)];
            // The index was drawn from the heads, and another list may be shorter: with 12 heads
            // and 10 feet, index 11 leaves the foot's sprite as it was.
            if (p->mainSprite && static_cast<size_t>(skinIndex_) < list.size()) p->mainSprite->setSprite(list[skinIndex_]);
        }
    }
    if (flipInStart) Flip();
}

Routine HumanControl::Supervisor() {
    while (true) {
        co_await Wait(Random::Range(kSupervisorMin, kSupervisorMax));
        // This is also the way back to walking after StopMoveAuto, at a later pass that finds a
        // foot in contact.
        if (totalFootCollision > 0 && !walkCoroutine_.running()) walkCoroutine_ = StartRoutine(Walk());
    }
}

void HumanControl::SetFeet(float f1, float f2) {
    if (Foot1) Foot1->force = {0, f1};
    if (Foot2) Foot2->force = {0, f2};
}

void HumanControl::SetLegTorques(float up1, float mid1, float up2, float mid2) {
    // Torques are given for a person facing right; facing left, 5 becomes -5.
    const float s = isMoveToRight ? 1.0f : -1.0f;
    if (upLeg1) upLeg1->torque = up1 * s;
    if (midLeg1) midLeg1->torque = mid1 * s;
    if (upLeg2) upLeg2->torque = up2 * s;
    if (midLeg2) midLeg2->torque = mid2 * s;
}

Routine HumanControl::Walk() {
    co_await Wait(Random::Range(kWalkDelayMin, kWalkDelayMax));
    if (!checkWallCorou_.running()) checkWallCorou_ = StartRoutine(CheckWall());
    SetFeet(footForce2, footForce2);
    while (true) {
        // The halves of a stride swap the legs: the one given the first pair of torques has
        // footForce2 on its foot, while the other foot gets the scaled footForce1. The loop has no
        // exit of its own; StopMoveAuto ends it.
        SetLegTorques(upLegForce1, midLegForce1, upLegForce2, midLegForce2);
        SetFeet(footForce2, footForce1 * kPlantedFootFactor);
        co_await Wait(kStrideSeconds);
        SetLegTorques(upLegForce2, midLegForce2, upLegForce1, midLegForce1);
        SetFeet(footForce1 * kPlantedFootFactor, footForce2);
        co_await Wait(kStrideSeconds);
    }
}

Routine HumanControl::CheckWall() {
    // Furniture, machines and parked cars stand in the way as much as walls do: a person who
    // only looked for walls kept kicking them, walking in place.
    static const int freeMask =
        Layers::GetMask(TagAndLayer::buildingLayerMask, TagAndLayer::buildingIronLayerMask,
                        TagAndLayer::limitColliderLayerMask, TagAndLayer::decorateLayerMask,
                        TagAndLayer::vehicleLayerMask, TagAndLayer::vehicleInCageLayerMask);
    static const int cageMask = Layers::GetMask(TagAndLayer::humanCage);
    while (true) {
        co_await Wait(Random::Range(kWallCheckMin, kWallCheckMax));
        const Vec3 p = transform()->position();
        const Vec2 dir{isMoveToRight ? 1.0f : -1.0f, 0};
        if (isInCage) {
            // Flip may stop this very routine through StopMoveAuto. If its time limits refuse the
            // turn, the loop tries again at the next check.
            if (Physics2D::Raycast({p.x, p.y}, dir, kWallLookCaged, cageMask)) Flip();
            continue;
        }
        // The head's ray passes over what stands lower than a person; the shins' ray sees it.
        bool blocked = static_cast<bool>(Physics2D::Raycast({p.x, p.y}, dir, kWallLookFree, freeMask));
        if (!blocked && Foot1) {
            const Vec3 f = Foot1->transform()->position();
            blocked = static_cast<bool>(Physics2D::Raycast({f.x, f.y + kShinRayAboveFoot}, dir, kWallLookLow, freeMask));
        }
        if (blocked) Flip();
    }
}

void HumanControl::StopMoveAuto() {
    StopRoutine(walkCoroutine_);
    StopRoutine(checkWallCorou_);
    walkCoroutine_.Clear();
    checkWallCorou_.Clear();
    // A constant force acts until it is changed, so the last stride's torques would go on turning
    // the legs.
    SetLegTorques(0, 0, 0, 0);
    SetFeet(footForce1, footForce1);
}

void HumanControl::Flip() {
    const float now = Time::time();
    // Both the last accepted flip and the last damage must be long enough ago; a refused call
    // changes nothing.
    if (now - lastTimeFlip < kFlipInterval || now - lastTimeGetDame < kNoFlipAfterDamage) return;
    lastTimeFlip = now;
    isMoveToRight = !isMoveToRight;
    // The hinge limits mirror with the person: the physics mirrors a joint's limits on a
    // mirrored body, so negating the scale below is what turns them.
    if (!dontWalk) StopMoveAuto();
    for (size_t j = 0; j < partsHj.size(); ++j) {
        HingeJoint2D* hj = partsHj[j];
        if (!hj) continue;
        // Disabled while the part goes back to its starting pose, so the joint does not pull
        // against the move.
        hj->setEnabled(false);
        hj->transform()->setLocalPosition(originalPartsHjPos[j]);
        // Each joint's own part: the root need not carry a hinge, so list positions differ.
        hj->transform()->setLocalRotation(Quat::identity());
        hj->setEnabled(true);
    }
    // StopMoveAuto clears only the legs' torque and is skipped for a dontWalk person, so force and
    // torque are both cleared here.
    for (auto* f : {upLeg1.get(), upLeg2.get(), midLeg1.get(), midLeg2.get()})
        if (f) f->force = {}, f->torque = 0;
    Vec3 s = transform()->localScale();
    s.x = -s.x;
    transform()->setLocalScale(s);
}

// Acts only when contact changes, found by comparing it with inAir from the previous step. Losing
// the last contact clears the forces; regaining one restores the head's and feet's. Once hasStop
// is set, later landings no longer stop the walk.
void HumanControl::FixedUpdate() {
    const bool touching = totalFootCollision > 0;
    if (!touching && !inAir) {
        for (auto* f : {head.get(), upLeg1.get(), upLeg2.get(), midLeg1.get(), midLeg2.get(), Foot1.get(), Foot2.get()})
            if (f) f->force = {}, f->torque = 0;
    } else if (touching && inAir) {
        if (head) head->force = headForce;
        SetFeet(footForce1, footForce1);
        if (!hasStop) {
            hasStop = true;
            StopMoveAuto();
        }
    }
    inAir = !touching;
}

void HumanControl::SetLayerOfParts(int layer) {
    for (HumanPart* p : parts) p->gameObject()->setLayer(layer);
}

void HumanControl::PushInCage() {
    if (isInCage) return;
    isInCage = true;
    SetLayerOfParts(Layers::NameToLayer(TagAndLayer::humanInCage));
}

// A person not in a cage returns early, so the action does not fire twice for one release. Flag
// and layers are settled before outCageAction runs, so its listeners find the person already free.
void HumanControl::OutCage() {
    if (!isInCage) return;
    isInCage = false;
    SetLayerOfParts(Layers::NameToLayer(TagAndLayer::humanLayerMask));
    outCageAction.Invoke();
}

void HumanControl::Teleport(Vec2 p) {
    const float now = Time::time();
    // A call too soon after the last accepted one is dropped silently and does not extend the
    // wait.
    if (now - lastTimeTeleport < kTeleportInterval) return;
    lastTimeTeleport = now;
    transform()->setPosition({p.x, p.y, 0});
}

void HumanControl::CreateBloodEffect(Vec2 p) {
    const float now = Time::time();
    // The limit is drawn anew for each call: when a quarter of kBloodIntervalMax has passed, about
    // one call in four goes through.
    if (now - lastTimeCreateBloodEffect < Random::Range(0.0f, kBloodIntervalMax)) return;
    lastTimeCreateBloodEffect = now;
    lastBleedTime_ = now;
    if (PoolMgr* pools = PoolMgr::instance()) pools->SpawnObject(PrefabsEffectName::HumanBloodEffect, p);
}

void HumanControl::OnPartDamaged() { lastTimeGetDame = Time::time(); }

void HumanControl::ForgetPart(HumanPart* part) {
    std::erase(parts, part);
    // Runs backwards so an erase does not shift entries still to be visited, and erases from both
    // lists to keep Flip's indexes paired. The part is read here, so it must still be alive.
    for (size_t j = partsHj.size(); j-- > 0;)
        if (partsHj[j] && partsHj[j]->gameObject() == part->gameObject()) {
            partsHj.erase(partsHj.begin() + static_cast<std::ptrdiff_t>(j));
            originalPartsHjPos.erase(originalPartsHjPos.begin() + static_cast<std::ptrdiff_t>(j));
        }
}

// Counts from the last call that passed CreateBloodEffect's time limit, not from every hit: one
// accepted at 10 s reports true until just before 12 s.
bool HumanControl::isBleeding() const { return Time::time() - lastBleedTime_ < kBleedingShownSeconds; }
