#pragma once
// The managers of the disasters that rise from the ground or fall from the sky, and of the
// fire brush. Each turns a click (a drag for the fire) into its pooled object or, for the
// tornado, the earthquake and lightning, into the whole effect itself.
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "engine/core/routine.hpp"
#include "engine/render/particle_system.hpp"
#include "skills/skill_manager_base.hpp"

class BlockBase;
class Tornado;

class TornadoManager final : public SkillManagerBase<TornadoManager> {
public:
    static constexpr float moveSpeed = 15;
    static constexpr float kStartBeyondLeft = 16;
    static constexpr float kBackOff = 13;
    static constexpr float kSweep = 26;
    static constexpr int kSweepLoops = 4;
    static constexpr float kSlowSpeed = 0.7f * moveSpeed;
    static constexpr float kBackOffDelay = 0.2f;

    eng::Handle<eng::GameObject> currentTornado;
    eng::Handle<eng::ParticleSystem> TornadoEffect1, TornadoEffect2;

    bool HasLiveTornado() const { return currentTornado && currentTornado->activeSelf(); }
    void CallATornado(float targetX);

protected:
    void ReleaseSkill() override;
    void OnDestroy() override;

private:
    static void RunLeg(eng::Handle<Tornado> tornado, int route, int leg);
};

class QuakeManager final : public SkillManagerBase<QuakeManager> {
public:
    static constexpr float kCooldown = 3;
    static constexpr float kShakeSeconds = 6.6f;
    static constexpr float kBoxAboveGround = 15;
    static constexpr float kGroundSurfaceY = -22.15f;
    static constexpr float kSpeedMin = 250, kSpeedMax = 500;
    static constexpr int kSpinMin = 100, kSpinMax = 150;

    float lastTimeQuake = std::numeric_limits<float>::lowest();
    std::vector<eng::Handle<BlockBase>> buildingsNearGround;

    // How many blocks this step may fling in all, drawn afresh before each step: a whole
    // number from n/7 up to but not including n/4 (n/7 when they are equal).
    static int DrawFlingLimit(int n);

    void CallQuake();
    void GetBuildingsNearGround();
    void StopCurrenEarthquake();

    bool running() const { return running_; }
    int flung() const { return flung_; }

protected:
    void InitInStart() override;
    void ReleaseSkill() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    eng::Routine EarthquakeAuto();
    bool running_ = false;
    int flung_ = 0;
    bool subscribed_ = false;
};

class VolcanoManager final : public SkillManagerBase<VolcanoManager> {
public:
    static constexpr float kCooldown = 4;
    float lastTimeVolcano = std::numeric_limits<float>::lowest();
    void CallAVolcano(float x);

protected:
    void ReleaseSkill() override;
};

class ThunderManager final : public SkillManagerBase<ThunderManager> {
public:
    static constexpr float kCooldown = 0.3f;
    static constexpr int kTwoBoltPercent = 10;
    static constexpr float kProbeDistance = 50;
    static constexpr float kGroundRayLength = 70;
    static constexpr float kStrikeRadius = 3;
    static constexpr float kStrikeSpeed = 70;
    static constexpr eng::Vec2 dameToBlock{40, 51};
    static constexpr float kBoltSizePerUnit = 0.2f;

    float lastTimeSpawnThunder = std::numeric_limits<float>::lowest();

    // The point a bolt from start strikes, or nothing when neither the probes nor the ground
    // ray below find anything (such a bolt does not strike at all).
    static std::optional<eng::Vec2> GetTarget(eng::Vec2 start, float distance);
    void CallAThunder(eng::Vec2 start);
    // One bolt; false when it found nothing to strike.
    bool Strike(eng::Vec2 start);
    int PhysicExplode(eng::Vec2 at);
    void EffectExplode(eng::Vec2 at);

    int strikes() const { return strikes_; }

protected:
    void InitInAwake() override;
    void ReleaseSkill() override;

private:
    int strikes_ = 0;
};

class IceManager final : public SkillManagerBase<IceManager> {
public:
    static constexpr float kCooldown = 0.1f;
    float lastTimeCallIce = 0;
    void CallIceColumn(float x);

protected:
    void ReleaseSkill() override;
};

class FireManager final : public SkillManagerBase<FireManager> {
public:
    static constexpr float overlapFireCountDown = 0.05f;
    static constexpr float burnRadius = 2;

    float remainFireCountDown = 0;
    int burnableLayer = 0;
    eng::Handle<eng::ParticleSystem> fireEffect;

    eng::ParticleSystem* GetFireFromPool();
    void UpdateFireInMousePos();
    int passes() const { return passes_; }

    void OnEnable() override;
    void OnDisable() override;

protected:
    void InitInAwake() override;
    void StartDragSkillProcess() override;
    void UpdateDragSkillOnMouseDrag() override;
    void ReleaseDragSkill() override;

private:
    int passes_ = 0;
};

class AcidRainManager final : public SkillManagerBase<AcidRainManager> {
public:
    static constexpr float kBelowTopUnit = 4;
    void PlaySound();

protected:
    void ReleaseSkill() override;
};

class GeysersManager final : public SkillManagerBase<GeysersManager> {
public:
    static constexpr float kRayLength = 70;
    // The manager node's height: where the ground ray starts, above every map's ground.
    static constexpr float kNodeHeight = 20;
    eng::Vec2 GetGroundPos(float x) const;

protected:
    void InitInAwake() override;
    void ReleaseSkill() override;
};

class LightingBallManager final : public SkillManagerBase<LightingBallManager> {
public:
    static inline float lastTimeDrop = std::numeric_limits<float>::lowest();
    static constexpr float delayTimeDrop = 0.02f;
    static eng::Vec2 SpawnPoint(eng::Vec2 touch);

protected:
    void ReleaseSkill() override;
};
