/*
 * Moves a creature by repeated hops in MoveAuto: choose a side, crouch by twisting the legs, leap,
 * strike with spikes, rest. The legs are driven through constant-force parts that InitCreature
 * looks up and ForgetLostParts drops, so each use checks for null. The spike effects and the
 * damage are separate steps around the same x, and the damage does not depend on a spike having
 * appeared.
 */
#include "creatures/elephactus_sandalino_brainrot_controller.hpp"

#include "engine/core/layers.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/physics/physics2d.hpp"
#include "frame/camera_shake.hpp"
#include "frame/pool_mgr.hpp"
#include "frame/tag_and_layer.hpp"
#include "frame/tolve_function.hpp"
#include "world/block_base.hpp"

using namespace eng;

void ElephactusSandalinoBrainrotController::InitCreature() {
    // Each tuple pairs a child's name with the two fields to fill; a leg that is not found leaves
    // both null.
    for (auto [name, cf, rb] : {std::tuple{"leg1", &leg1cf2, &leg1Rb2}, std::tuple{"leg2", &leg2cf2, &leg2Rb2}}) {
        if (Transform* t = TolveFunction::FindFirstChildWithName(transform(), name)) {
            *cf = t->gameObject()->GetComponent<ConstantForce2D>();
            *rb = t->gameObject()->GetComponent<Rigidbody2D>();
        }
    }
}

// A leg's force and body are forgotten together, so the leap does not push a leg whose crouch
// force is already gone.
void ElephactusSandalinoBrainrotController::ForgetLostParts() {
    if (IsLost(leg1cf2)) leg1cf2 = nullptr, leg1Rb2 = nullptr;
    if (IsLost(leg2cf2)) leg2cf2 = nullptr, leg2Rb2 = nullptr;
}

void ElephactusSandalinoBrainrotController::SetStart() {
    BrainrotCreatureControllerBase::SetStart();
    heal = kHealth;
    spikeAttacks = 0;
}

Routine ElephactusSandalinoBrainrotController::MoveAuto() {
    co_await Wait(kFirstWait);
    for (;;) {
        // The side is chosen before the crouch and kept between the edge zones, so the creature
        // crosses the view until it comes within 55 units of the far edge.
        if (CameraShake* cam = CameraShake::instance()) {
            const float x = transform()->position().x;
            if (x > cam->GetRightPosButOriginalSize().x - kTurnMargin) direction = -1;
            else if (x < cam->GetLeftPosButOriginalSize().x + kTurnMargin) direction = 1;
        }
        // Opposite torques bend the two legs against each other. A constant force keeps acting
        // until changed, which is why both are zeroed before the leap.
        if (leg1cf2) leg1cf2->torque = -kCrouchTorque;
        if (leg2cf2) leg2cf2->torque = kCrouchTorque;
        co_await Wait(kCrouchTime);
        const float d = static_cast<float>(direction);
        if (leg1cf2) leg1cf2->torque = 0;
        if (leg2cf2) leg2cf2->torque = 0;
        if (mainRb2) mainRb2->AddForce({d * kLeapForward, kLeapUp});
        // Each leg gets 0.65 of the forward push, 25000 * 0.65 = 16250, and no lift of its own.
        // The pointers are tested again because a leg may have been lost during the crouch.
        for (Rigidbody2D* leg : {leg1Rb2, leg2Rb2})
            if (leg) leg->AddForce({d * kLeapForward * kLegShare, 0});
        co_await Wait(kLeapTime);
        if (TolveFunction::GetRandom(100)) SummonSpikeAttack();
        co_await Wait(kSpikeRest);
    }
}

void ElephactusSandalinoBrainrotController::SummonSpikeAttack() {
    ++spikeAttacks;
    Play(audioEnum::IceRise);
    const float x = transform()->position().x;
    const int ground = Layers::Bit(Layers::NameToLayer(TagAndLayer::groundLayerMask));
    PoolMgr* pools = PoolMgr::instance();
    for (float dx : {-5.0f, -10.0f, -15.0f, 5.0f, 10.0f, 15.0f}) {
        // The ray covers y from -20.15 down to -30.15; where it meets no ground, that spike is
        // left out.
        RaycastHit2D hit = Physics2D::Raycast({x + dx, kSpikeRayStartY}, {0, -1}, kSpikeRayLength, ground);
        if (hit && pools) pools->SpawnObject(PrefabsEffectName::ElephactusSandalinoSpike, hit.point);
    }
    SpikeDame(x);
}

// The box is centred on x and 30 wide, so it reaches 15 to each side, as far as the outermost
// spikes. Colliders without a BlockBase are passed over, and the velocity is set rather than
// added, so blocks are thrown up at 32 whatever their motion was.
void ElephactusSandalinoBrainrotController::SpikeDame(float x) {
    for (Collider2D* c : Physics2D::OverlapBoxAll({x, kGroundY}, {kSpikeBoxWidth, kSpikeBoxHeight}, 0,
                                                  TagAndLayer::GetBuildingBlockLayer())) {
        BlockBase* block = c->gameObject()->GetComponent<BlockBase>();
        if (!block) continue;
        block->IDamage(kSpikeDamage, {0, 0});
        block->ISetVelocity({0, kSpikeThrow});
    }
}

void ElephactusSandalinoBrainrotController::StartVoiceSound() { Play(audioEnum::LiriliLarilaVoice, 1.0f); }

void ElephactusSandalinoBrainrotController::PlayVoiceSoundAutoDurationLife() { Play(audioEnum::ElephactusSandalinoVoice); }

void ElephactusSandalinoBrainrotController::HitVoice() {
    const float now = Time::time();
    // The spacing runs from the last voice played, so a stream of hits is still heard every 5 s.
    if (now < lastTimeHitSound + kHitSoundSpacing) return;
    lastTimeHitSound = now;
    Play(audioEnum::ElephactusSandalinoVoice);
}

void ElephactusSandalinoBrainrotController::DeadEffect() {
    PlayAt(PrefabsEffectName::ElephactusSandalinoDead, rootPos());
}
