/*
 * Runs the plant's whole act as one timed routine and lets its mouth hurt what touches it.
 * StartAttack counts the plant as out and starts AttackAuto, which finds the ground, moves the
 * body up, opens the mouth's collider for the bites, closes it and sinks the body to where it
 * began. The mouth gets colliders from the trigger callback and from its own physics step, and
 * both end in Eat. Both classes clean up in OnDisable, since the pool hands the same objects out
 * again.
 */
#include "creatures/monster_plant.hpp"

#include "creatures/creature_stats.hpp"
#include "creatures/summoned_kit.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/tween/body_tweens.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tweens.hpp"
#include "frame/camera_shake.hpp"
#include "frame/pool_mgr.hpp"
#include "frame/tag_and_layer.hpp"
#include "frame/tolve_function.hpp"
#include "world/ground/ground_layer.hpp"
#include "world/obj_base.hpp"

using namespace eng;
using K = SummonedKit;

// ---------------- mouth ----------------

void HeadOfMonsterPlant::Awake() {
    cl2 = GetComponent<Collider2D>();
    MonsterPlant* plant = GetComponentInParent<MonsterPlant>();
    // Without a plant above it the mouth counts as its own owner, so owner_ is set either way
    // before Eat compares against it.
    owner_ = plant ? plant->transform() : transform();
}

void HeadOfMonsterPlant::OnDisable() {
    StopAllRoutines();
    entries_.Clear();
}

void HeadOfMonsterPlant::FixedUpdate() {
    if (!isEating) return;
    for (Collider2D* c : entries_.Step(cl2, owner_)) Eat(c);
}

void HeadOfMonsterPlant::ShowMounthColider() {
    if (cl2) cl2->setEnabled(true);
}
void HeadOfMonsterPlant::HideMounthCollider() {
    if (cl2) cl2->setEnabled(false);
    // Cleared together with the collider, so that entries recorded in one opening are not carried
    // into the next.
    entries_.Clear();
}

void HeadOfMonsterPlant::ExtrusionAuto(float duration) {
    if (duration <= 0) return;
    isEating = false;
    HideMounthCollider();
}

void HeadOfMonsterPlant::OnTriggerEnter2D(Collider2D* other) {
    if (!other || !entries_.Enter(other)) return;
    Eat(other);
}

void HeadOfMonsterPlant::Eat(Collider2D* other) {
    if (!isEating || !other || !other->gameObject()->activeInHierarchy()) return;
    // Its own stem and head are not food.
    if (K::IsUnder(other->transform(), owner_)) return;
    // Counts what reached the mouth; bites below counts only those that passed the draw and had an
    // ObjBase to hurt.
    ++entries;
    if (TolveFunction::GetRandom(kBiteChance))
        if (ObjBase* o = other->gameObject()->GetComponent<ObjBase>()) {
            ++bites;
            o->IDamage(kBiteDamage, Vec2{});
        }
    // Dirt is limited by time, not by bites: after a puff at 10.0 s the next can come only past
    // 10.3 s, whether or not the target was hurt.
    if (Time::time() > lastTimeCreateDirtEffect + kDirtEvery) {
        lastTimeCreateDirtEffect = Time::time();
        K::Effect(PrefabsEffectName::DirtFromBuildingBreak3, K::Pos2(other->transform()));
    }
}

// ---------------- plant ----------------

void MonsterPlant::Awake() {
    Transform* r = transform();
    if (Transform* s = TolveFunction::FindFirstChildWithName(r, "skeletonAnimation")) skeletonAnimation = s->gameObject()->GetComponent<BoneAnimator>();
    mouth = TolveFunction::FindFirstChildWithName(r, "mouth");
    if (mouth) headOfMonsterPlant = mouth->gameObject()->GetComponent<HeadOfMonsterPlant>();
    rb2 = GetComponent<Rigidbody2D>();
    if (Transform* h = TolveFunction::FindFirstChildWithName(r, "head3")) headCollider = h->gameObject()->GetComponent<Collider2D>();
}

void MonsterPlant::OnDisable() {
    StopAllRoutines();
    Tweens::Kill(transform());
    // MoveBodyY tweens the body when there is one and the transform otherwise, so both targets are
    // cleared.
    if (rb2) Tweens::Kill(rb2);
    if (out_) CreatureStats::RecordGone(kKind);
    out_ = false;
}

void MonsterPlant::StartAttack() {
    if (!out_) CreatureStats::RecordSpawned(kKind);
    out_ = true;
    StartRoutine(AttackAuto());
}

void MonsterPlant::PlayIdle() {
    if (skeletonAnimation) skeletonAnimation->SetAnimation("idle", true);
}
void MonsterPlant::PlayLookUp() {
    if (skeletonAnimation) skeletonAnimation->SetAnimation("look_Up", false);
}
void MonsterPlant::PlayAtk() {
    if (!skeletonAnimation) return;
    static constexpr const char* kBites[] = {"atk", "atk2", "atk3"};
    skeletonAnimation->SetAnimation("", false);
    // The upper bound of the integer range is left out: 1 to 3 less one gives the indices 0 to 2.
    skeletonAnimation->SetAnimation(kBites[Random::Range(1, 4) - 1], false);
}

void MonsterPlant::MoveBodyY(float y, float seconds) {
    if (rb2) DOMoveY(rb2, y, seconds);
    else DOMoveY(transform(), y, seconds);
}

Routine MonsterPlant::AttackAuto() {
    timeline.clear();
    timeline.push_back("rise");
    K::Play(audioEnum::MonsterPlant);
    Transform* t = transform();
    Vec3 s = t->localScale();
    s.x *= static_cast<float>(TolveFunction::RandomNegativeOrPositiveNumber());
    t->setLocalScale(s);
    if (skeletonAnimation) {
        // Gives each act its own band of 20 sorting orders so that plants do not interleave. The
        // remainder recovers a part's place from an earlier band: order 67 in act 5 becomes 5 * 20
        // + 7 = 107. This relies on the parts' own orders lying between 0 and 19.
        for (SpriteRenderer* sr : skeletonAnimation->gameObject()->GetComponentsInChildren<SpriteRenderer>(true))
            sr->setSortingOrder(objectIndex * 20 + sr->sortingOrder() % 20);
        skeletonAnimation->ResetPose();
    }
    ++objectIndex;
    if (headCollider) headCollider->setEnabled(true);
    if (headOfMonsterPlant) headOfMonsterPlant->HideMounthCollider();
    // Taken before the rise, because this height is where the plant sinks back to.
    startPos = K::Pos2(t);
    biteCount = 0;

    const float x = startPos.x;
    const float g = GroundLayer::instance() ? GroundLayer::instance()->GetGroundYpos(x) : GroundLayer::kSurfaceY;
    // The ray starts one unit above the estimated ground and looks down 100 units, so the plant
    // stops at the surface really hit; with no hit it uses the fixed surface height.
    const RaycastHit2D hit = Physics2D::Raycast({x, g + 1}, {0, -1}, 100, K::LayerMaskOf(TagAndLayer::groundLayerMask));
    const float targetY = hit ? hit.point.y : GroundLayer::kSurfaceY;

    PlayLookUp();
    MoveBodyY(targetY, kGrowTime);
    if (CameraShake* cam = CameraShake::instance()) cam->ShakeByEarthquake(4);
    co_await Wait(kGrowTime);

    timeline.push_back("idle");
    PlayIdle();
    co_await Wait(2);

    timeline.push_back("bite");
    if (headOfMonsterPlant) headOfMonsterPlant->ShowMounthColider();
    // Two sides of three one-second bites and the 0.3 s turn keep the mouth open for 6.3 s, with
    // biteCount ending at 6.
    for (int side = 0; side < 2; ++side) {
        for (int i = 0; i < 3; ++i) {
            PlayAtk();
            ++biteCount;
            K::Play(audioEnum::MonsterPlantAttack);
            co_await Wait(1);
        }
        if (side == 0) {
            timeline.push_back("turn");
            PlayIdle();
            Vec3 sc = t->localScale();
            // Negating the current scale turns the plant away from whichever side the random sign
            // chose at the start.
            sc.x = -sc.x;
            t->setLocalScale(sc);
            co_await Wait(0.3f);
        }
    }
    if (headOfMonsterPlant) headOfMonsterPlant->HideMounthCollider();
    timeline.push_back("rest");
    PlayIdle();
    co_await Wait(1);

    timeline.push_back("sink");
    MoveBodyY(startPos.y, kGrowTime);
    if (CameraShake* cam = CameraShake::instance()) cam->ShakeByEarthquake(4);
    co_await Wait(kGrowTime);
    timeline.push_back("gone");
    // Must stay last: once the plant is disabled, OnDisable stops this very routine.
    PoolMgr::Despawn(gameObject());
}
