#pragma once
// The field-effect skills: each click places one pooled object at the touched point (the
// gravity weapon on the ground line, the shock wave on touch-down, the teleport gate over two
// touches); the object's own class does the rest.
#include <limits>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "frame/pool_ids.hpp"
#include "skills/skill_manager_base.hpp"

class TeleportGate;

// Shared by the field managers: the touched point in the world, and a skill object taken
// there from the pool, unrotated and active.
struct FieldPlace {
    static eng::Vec2 TouchPoint();
    static eng::GameObject* Take(PrefabsSkillName id, eng::Vec2 at);
};

class BlackHoleManager final : public SkillManagerBase<BlackHoleManager> {
public:
    eng::GameObject* CallABlackHole(eng::Vec2 at);

protected:
    void ReleaseSkill() override;
};

class TeleportGateManager final : public SkillManagerBase<TeleportGateManager> {
public:
    static constexpr const char* kFirstTimeKey = "TeleportActiveFirstTime";
    // The gate whose second touch has not come yet.
    eng::Handle<TeleportGate> currenTeleportGate;

    void ActiveSkill() override;
    // One touch: the first places a new gate's entry, the second its exit and opens it.
    void PlaceAt(eng::Vec2 at);
    void OnDisable() override;
    void OnDestroy() override;

protected:
    void ReleaseSkill() override;
};

class GravityWeaponManager final : public SkillManagerBase<GravityWeaponManager> {
public:
    static constexpr float kCooldown = 0.7f;
    static constexpr float kGroundLine = -22.15f;
    float lastTimeCreateGravity = 0;

    eng::GameObject* CreateGravityArea(float x);

protected:
    void ReleaseSkill() override;
};

class NutOfVinesManager final : public SkillManagerBase<NutOfVinesManager> {
public:
    static inline int vineGrowOnLayer = -1;
    static constexpr float minSpaceBetweenNuts = 2.0f;
    static constexpr float kBlockUnderTouchRadius = 0.5f;
    static constexpr float kLeafPuffScale = 1.41f;
    static constexpr float kNutTilt = 10.0f;

    std::vector<eng::Handle<eng::GameObject>> nutOfVineExited;

    // The planting at P. Returns the nut drawn (null when none was).
    eng::GameObject* SetNutOfVines(eng::Vec2 p);
    bool CheckDistanceToOthersNut(eng::Vec2 p);
    eng::GameObject* SetNutOfVinesImageToBlock(eng::Collider2D* block, eng::Vec2 p);

protected:
    void InitInAwake() override;
    void ReleaseSkill() override;
};

// The wave goes off at the touch itself, so a click leaves no circle.
class ShockWaveManager final : public SkillManagerBase<ShockWaveManager> {
public:
    eng::GameObject* FireAt(eng::Vec2 at);

protected:
    void StartClick() override;
    void DrawCircleOnClick() override {}
};

class MagnetManager final : public SkillManagerBase<MagnetManager> {
protected:
    void ReleaseSkill() override;
};

class Yo_YoManager final : public SkillManagerBase<Yo_YoManager> {
public:
    eng::GameObject* HangAt(eng::Vec2 at);

protected:
    void ReleaseSkill() override;
};
