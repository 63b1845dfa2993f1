#pragma once
// The giant worm: made from its template for each touch (not pooled). It rises out of the
// ground under the touch for 3 s and digs a hole, sweeps its head to and fro, swings it across,
// strikes down twelve times at the touched point and dives away out of sight, and is then
// destroyed; clearing the map destroys it in mid-attack. Its body is a chain of segments that
// trails its head; the head is a trigger that hurts badly and swallows bombs whole.
#include <vector>

#include "engine/anim/tail_chain.hpp"
#include "engine/core/routine.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/resources/resources.hpp"
#include "creatures/summoned_kit.hpp"

class HeadOfWormEating : public eng::Component {
public:
    static constexpr float kDamage = 500;
    static constexpr float kDirtEvery = 0.3f;
    eng::Collider2D* cl2 = nullptr;
    bool isEating = true;
    float lastTimeCreateDirtEffect = 0;
    int swallowed = 0, hurt = 0;

    void Awake() override;
    void OnDisable() override;
    void OnTriggerEnter2D(eng::Collider2D* other) override;
    void FixedUpdate() override;
    void Extrusion();

private:
    void Eat(eng::Collider2D* other);
    OverlapEntries entries_;
    eng::Transform* owner_ = nullptr;
};

class CreateWormBody : public eng::Component {
public:
    const eng::Prefab* SegmentModel = nullptr;
    const eng::Prefab* HeadModel = nullptr;
    int SegmentsCount = 10;
    eng::Vec3 SegmentSeparation{0, 0, 1};
    bool DetachForOptimization = false;
    float segmentSpacing = 4.2f;
    eng::TailChain* TailWithSettings = nullptr;
    std::vector<eng::Transform*> neckSegments;
    eng::Transform* head = nullptr;
    eng::Vec3 referenceOffset{};

    void Start() override;
    // Builds the chain now (Start does it when it has not been done).
    void Build();

private:
    bool built_ = false;
};

class Worm : public eng::Component {
public:
    static constexpr std::string_view kKind = "Worm";
    static constexpr float kStartDepth = -120;
    static constexpr float kDiveDepth = -200;

    eng::Transform* prey = nullptr;
    eng::Vec2 attackPos{};
    bool isAttackLeft = false;
    float lastTimeDust = 0;
    std::vector<const char*> timeline;
    int sweeps = 0;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void AttackThis(eng::Vec2 p);
    // Where the body leaves the ground: its chain is held there, so it rises out of its hole.
    eng::Transform* holeAnchor = nullptr;
    eng::Vec2 holePos{};
    void CreateDirtOnHole();
    void DestroyThis();

private:
    void Rise();
    void Dig();
    void Swing();
    void Strike();
    void Dive();
    void Subscribe();
    uint64_t clearListener_ = 0;
    bool subscribed_ = false;
    bool counted_ = false;
};
