#pragma once
// The acid rain cloud: for fifteen seconds a drop now and then falls from a random point of
// the cloud and starts corroding the first thing below it (ground and water stop a drop too),
// sometimes raising dust where it lands; then the rain stops and the cloud goes.
#include <array>

#include "engine/core/game_object.hpp"
#include "engine/core/routine.hpp"
#include "engine/render/particle_system.hpp"
#include "frame/audio_enum.hpp"

class AcidRain : public eng::Component {
public:
    static constexpr float kRainSeconds = 15;
    static constexpr float kGatherSeconds = 0.5f;
    static constexpr float kCloudHalfWidth = 7.5f;
    static constexpr float kDropLength = 100;
    static constexpr int kSpreadPercent = 20;
    static constexpr int kDustPercent = 35;
    static constexpr float kClearSeconds = 3.55f;

    static constexpr std::array<audioEnum, 3> acidRainSounds{audioEnum::AcidRain1, audioEnum::AcidRain2,
                                                             audioEnum::AcidRain3};
    static inline int CorrosiveLayer = -1;

    eng::Handle<eng::ParticleSystem> RainEffect, cloudParticle;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void PlayRainSound();
    // One drop; true when it hit something.
    bool CorrosiveBellowBlocksByRaycast();
    void CreateDuskEffect(eng::Vec2 at);

    int drops() const { return drops_; }

private:
    eng::Routine RainProcess();
    int drops_ = 0;
};
