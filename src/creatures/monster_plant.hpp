#pragma once
// The monster plant: a pooled carnivorous plant that rises out of the ground under the touch
// for 4 s looking up, idles 2 s, bites three times to one side, turns, bites three times to the
// other, idles 1 s and sinks for 4 s back into its pool: 17.3 s in all. Its mouth is a trigger,
// live from the first bite to 1 s after the last, that hurts badly what it catches.
#include "engine/anim/bone_animator.hpp"
#include "engine/core/routine.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "creatures/summoned_kit.hpp"

class HeadOfMonsterPlant : public eng::Component {
public:
    static constexpr float kBiteDamage = 500;
    static constexpr int kBiteChance = 40;
    static constexpr float kDirtEvery = 0.3f;

    eng::Collider2D* cl2 = nullptr;
    bool isEating = true;
    float lastTimeCreateDirtEffect = 0;
    // Entries it took a bite of, and those that were hurt (tests read them).
    int entries = 0, bites = 0;

    void Awake() override;
    void OnDisable() override;
    void OnTriggerEnter2D(eng::Collider2D* other) override;
    void FixedUpdate() override;
    void ShowMounthColider();
    void HideMounthCollider();
    void ExtrusionAuto(float duration);

private:
    void Eat(eng::Collider2D* other);
    OverlapEntries entries_;
    // The plant this mouth belongs to (a pooled plant hangs under the pools' holder with every
    // other pooled thing: the holder is not "itself").
    eng::Transform* owner_ = nullptr;
};

class MonsterPlant : public eng::Component {
public:
    static constexpr std::string_view kKind = "MonsterPlant";
    static constexpr float kGrowTime = 4;
    static constexpr float kDepth = 40;
    static inline int objectIndex = 0;

    eng::BoneAnimator* skeletonAnimation = nullptr;
    eng::Transform* mouth = nullptr;
    HeadOfMonsterPlant* headOfMonsterPlant = nullptr;
    eng::Rigidbody2D* rb2 = nullptr;
    eng::Collider2D* headCollider = nullptr;
    eng::Vec2 startPos{};
    int biteCount = 0;
    // Steps of the act reached, in order (tests read them).
    std::vector<const char*> timeline;

    void Awake() override;
    void OnDisable() override;
    void StartAttack();
    void PlayIdle();
    void PlayAtk();
    void PlayLookUp();

private:
    eng::Routine AttackAuto();
    void MoveBodyY(float y, float seconds);
    bool out_ = false;
};
