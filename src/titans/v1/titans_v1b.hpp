#pragma once
// Five first-generation titans and what they wield:
//
//   TitanPC     a flier ringed with floating swords (TitanPcSwordsGroup, pooled) that follow it,
//               mirror at each turn, turn toward the move stick and leave one by one as
//               accelerating blades (TitanPcSwords, pooled) that fling what lies on their line.
//   TiviMan     a monitor-headed flier whose move stick, held still, starts an endless swing
//               loop: each swing throws a slash wave (TiviManSlashAttack, pooled) and the blade
//               in its hand (TiviManBlade) cuts what it meets while the loop runs.
//   TiviWomen   a screen-headed walker whose screens turn to the attack stick and light up in
//               cycling colours; each light (TiviWomenScreenLight) burns, hurts, unjoints and
//               jostles what lies in its cone about once a second.
//   ToiletEmperor a toilet flier whose move stick fires energy balls (ToiletEmperorBullet,
//               pooled) that roam within 50 units of their launch and blast what they cross.
//   Wukong      a monkey flier spinning an iron staff (IronStaff) under the attack stick; when it
//               takes off a cloud (SomersaultCloud, pooled) flies in from the view's edge.
//
// Everything fired goes through TitanShots::Fired, so it skips titan parts and is returned to
// its pool when the map is cleared.
#include <limits>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/core/routine.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "titans/titan_fly_base.hpp"
#include "weapons/bullet_base.hpp"
#include "world/interfaces/i_teleportable.hpp"

constexpr float kLowestTime = std::numeric_limits<float>::lowest();

// ---------------- sword ring ----------------

class TitanPcSwordsGroup : public eng::Component {
public:
    static constexpr float swordFollowSpeed = 2.75f;
    static constexpr float swordShootCd = 3.0f;
    static constexpr float kShotGap = 0.5f;
    static constexpr float kTurnRate = 3.3f;

    std::vector<eng::Transform*> swordAxis;
    std::vector<eng::Transform*> SwordsChildren;
    std::vector<eng::Vec2> swordsOriginalPos;
    std::vector<eng::Transform*> swordsEnable;
    eng::Handle<eng::GameObject> targetFollow;
    float lastTimeShoot = kLowestTime;

    void SetStart(eng::Transform* follow);
    void RotateAllSword(eng::Vec2 d);
    // One blade leaves, unless the last left under 0.5 s ago or every axis is out.
    eng::GameObject* ShootSword();
    void Update() override;
    void OnDisable() override;

private:
    void Jitter(eng::Transform* mesh);
    eng::Routine ReArm(eng::Transform* axis);
};

class TitanPcSwords : public eng::Component {
public:
    static constexpr float forceToTarget = 400;
    static constexpr float initialForce = 2000;
    static constexpr float acceleration = 8000;
    static constexpr float kSafeDistance = 10;
    static constexpr float kLifeSeconds = 5;
    static constexpr float kRayBack = 17, kRayLength = 25, kEffectBack = 20;

    eng::Rigidbody2D* rb2 = nullptr;
    eng::Collider2D* cl2 = nullptr;
    bool collisionFirstTime = false;
    eng::Vec2 spawnPos{};

    void Awake() override;
    void OnEnable() override;
    void FixedUpdate() override;
    void OnDisable() override;
    void OnTriggerEnter2D(eng::Collider2D* other) override;
    // Everything on the blade's line takes its flight direction at speed 400; nothing is hurt.
    int ContactDame(eng::Vec2 at);
    void HitEffect(eng::Vec2 at);
    eng::Vec2 Axis() const;

private:
    // A fast blade crosses a block between two steps: the path flown since the last step is
    // tested too, so it never passes through one without a hit.
    void SweepPath();
    void Hit(eng::Vec2 at);
    eng::Routine LifeAuto();
    eng::Vec2 lastPos_{};
};

class TitanPC : public TitanFlyBase {
public:
    static constexpr float kFirstShot = 0.3f, kShotEvery = 0.7f;
    eng::Transform* handMove = nullptr;
    eng::Transform* handMoveFromCenter = nullptr;
    eng::Handle<TitanPcSwordsGroup> swordsGroupScript;
    bool fireInLastFrame = false;

    void Update() override;
    void SetUpInAppeart() override;
    void GoAway() override;
    void OnDestroy() override;

protected:
    void InitComponents() override;
    void AttackWithJoystick() override;
    void StartAttack() override;
    void StopAttack() override;
    void CreateSwordsAround();
    void RotateHand();
    eng::Routine FireBulletAuto();
    eng::RoutineHandle fireBulletCorou;
};

// ---------------- blade monitor ----------------

class TiviManSlashAttack : public eng::Component {
public:
    static inline int hitLayer = -1;
    static inline float maxLifeTimeEffect = -1;
    static constexpr float damagerRadius = 14;
    static constexpr float force = 200;
    static constexpr int kMaxColliders = 22;
    static constexpr float kAhead = 20;

    void Awake() override;
    void OnDisable() override;
    void StartAttack();
    // Returns how many objects were pushed.
    int Damager(eng::Vec2 centre);

private:
    eng::Routine DespawnAuto();
};

class TiviManBlade : public eng::Component {
public:
    static inline int damagerLayer = -1;
    static constexpr float kCutGap = 0.5f;
    static constexpr float kRadius = 5;
    float lastTimeCollision = kLowestTime;
    eng::Handle<eng::ParticleSystem> slideEffect;
    eng::Transform* applyForceToBuildingPos = nullptr;
    std::vector<eng::Collider2D*> contactCl2;
    // The titan's swing loop runs: the blade cuts only then.
    bool swinging = false;

    void Awake() override;
    // The blade's edge sweeps with the swing turn, which moves no collider: each frame of the
    // loop the edge looks for something it touches.
    void Update() override;
    bool TryCut(eng::Collider2D* met);
    void DamagerInTarget(eng::Collider2D* met);
    int cuts() const { return cuts_; }

private:
    int cuts_ = 0;
};

class TiviMan : public TitanFlyBase {
public:
    eng::Transform* hand2 = nullptr;
    eng::Transform* handMove = nullptr;
    eng::Transform* Up_Arm2 = nullptr;
    eng::Transform* handAttackAxis = nullptr;
    eng::Transform* glowMornitor = nullptr;
    eng::Handle<TiviManBlade> blade;
    bool isBladeAttacking = false;
    bool attackStateInLastFrame = false;
    eng::Vec2 attackJoyStickLastFrame{};
    int slashes() const { return slashes_; }

protected:
    void InitComponents() override;
    void StartMove() override;
    void AttackWithJoystick() override;
    void StartAttack() override;
    void StopAttack() override;
    void TitanVoice() override;
    void BladeAttack();
    void CreateSlash();

private:
    int slashes_ = 0;
};

// ---------------- screen light ----------------

class TiviWomenScreenLight : public eng::Component {
public:
    static constexpr int kMaxHits = 20;
    static constexpr float kConeLength = 26, kConeHalfWidth = 7;
    void OnEnable() override;
    void OnDisable() override;
    // One strike on what lies in the cone; returns how many objects it struck.
    int Strike();
    // Whether a world point lies in the light's cone.
    bool InCone(eng::Vec2 p) const;
    int strikes() const { return strikes_; }

private:
    eng::Routine DamagerAuto();
    int strikes_ = 0;
};

class TiviWomen : public TitanBase {
public:
    float colorChangeSpeed = 1;
    eng::Transform* handMove = nullptr;
    eng::Transform* Up_Arm2 = nullptr;
    eng::Vec2 attackJoyStickLastFrame{};
    std::vector<eng::Transform*> screenAxis;
    std::vector<eng::SpriteRenderer*> screenLight;
    bool isAttack = false;
    bool colourRunning() const { return colorCorou_.running(); }
    // The angle the screens turn to for a stick (degrees, world).
    static float ScreenAngle(eng::Vec2 stick, bool facingLeft);

    void OnDisable() override;

protected:
    void InitComponents() override;
    void AttackWithJoystick() override;
    void StartAttack() override;
    void StopAttack() override;
    void TitanVoice() override;
    void RotateAllScreenAxis(eng::Vec2 stick);
    eng::Routine ChangeColorOverTime();

private:
    eng::RoutineHandle colorCorou_;
};

// ---------------- laser-ball toilet ----------------

class ToiletEmperorBullet : public BulletBase, public ITeleportable {
public:
    static inline int laserHitLayer = -1;
    static constexpr float maxDistance = 50;
    static constexpr float kKickMin = 400, kKickMax = 700;
    static constexpr float kBlastRadius = 7, kBlastForce = 3600;
    static constexpr int kBlastMax = 10;
    eng::Vec2 startPos{}, posInLastFrame{};
    float activeTime = 0;
    eng::Handle<eng::ParticleSystem> trail;

    void Update() override;
    void InitComponents() override;
    void InitData() override;
    void SetStart(eng::Vec2 spawnPos, eng::Vec2 direction, float multiplySpeed) override;
    void OnTriggerEnter2D(eng::Collider2D*) override {}
    void OnDisable() override;
    void ITeleport(eng::Vec2 exitPoint) override;
    // The velocity after one frame's wandering, from the given one.
    eng::Vec2 Wander(eng::Vec2 velocity) const;
    bool DamagerByRaycast();
    int ExplodeAround(eng::Vec2 p);
    void ExplodeEffect(eng::Vec2 p);
    int blasts() const { return blasts_; }

private:
    int blasts_ = 0;
};

class ToiletEmperor : public TitanFlyBase {
public:
    static constexpr float kShotEvery = 1.2f;
    eng::Vec2 attackJoyStickLastFrame{};
    eng::Transform* headAxis = nullptr;
    eng::Transform* laserSpawn = nullptr;
    eng::Handle<eng::ParticleSystem> laserSpawnEffect;
    bool isAttack = false;
    int shots() const { return shots_; }
    int voices() const { return voices_; }

protected:
    void InitComponents() override;
    void AttackWithJoystick() override;
    void StartAttack() override;
    void StopAttack() override;
    void TitanVoice() override;
    void HitByWater() override;
    void RotateHeadFollowJoystick(eng::Vec2 stick);
    void SpawnLaserBullet();
    eng::Routine ShootLaserAuto();

private:
    int shots_ = 0;
    int voices_ = 0;
};

// ---------------- staff monkey ----------------

class IronStaff : public eng::Component {
public:
    static inline int damagerLayer = -1;
    static constexpr float rotateForce = 15000;
    static constexpr float hitForce = 500;
    static constexpr float kStrikeGap = 0.05f;
    static constexpr float kRadius = 5;
    eng::Transform* damagerPos = nullptr;
    bool isRotate = false;
    eng::Rigidbody2D* rb2 = nullptr;
    eng::Handle<eng::GameObject> ironStaffTrail;
    std::vector<eng::Collider2D*> contactCl2;
    float lastTimeDamagerTarget = kLowestTime;
    // Where the staff is held (the hand), followed each step.
    eng::Transform* holder = nullptr;

    void Awake() override;
    void FixedUpdate() override;
    void StartRotate();
    void StopRotate();
    void OnTriggerEnter2D(eng::Collider2D* other) override;
    // Returns how many objects were struck.
    int DamagerInTarget();
    void HitEffect(eng::Vec2 p);
    int strikes() const { return strikes_; }
    int hitSounds() const { return hitSounds_; }

private:
    int strikes_ = 0;
    int hitSounds_ = 0;
};

class SomersaultCloud : public eng::Component {
public:
    static constexpr float kRate = 20;
    eng::Handle<eng::GameObject> target;
    std::function<void()> moveCompleteAction;
    bool hadTarget = false;
    void SetTarget(eng::Transform* to, std::function<void()> done);
    void Update() override;
    void OnDisable() override;
};

class Wukong : public TitanFlyBase {
public:
    eng::Transform* handMove = nullptr;
    eng::Transform* handMoveFromCenter = nullptr;
    eng::Handle<IronStaff> ironStaff;
    eng::Transform* somersaultCloud = nullptr;
    eng::Handle<SomersaultCloud> cloudCreate;
    eng::Transform* beardDirection1 = nullptr;
    eng::Transform* beardDirection2 = nullptr;
    bool fireInLastFrame = false;

    void OnDestroy() override;

protected:
    void InitComponents() override;
    void InitShortCircuitWithWater() override {}
    void AttackWithJoystick() override;
    void StopAttack() override;
    void Flip() override;
    void TitanVoice() override;
    void HitByWater() override;
    void StartFly() override;
    void StopFly() override;
    void CallSomersaultCloud();
};

// The templates of the five titans and of what they fire.
class TitanV1bTemplates {
public:
    static void Register();
};
