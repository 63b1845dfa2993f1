#pragma once
// Screens: computers whose lines of text scroll in, and the air conditioner's display.
#include <string>
#include <vector>

#include "world/devices/device_node.hpp"

// The telling device: its screen shows lines of text one by one, again and again.
class TechnocomComputeNode : public DeviceNode {
public:
    static constexpr float kShowMin = 0.5f, kShowMax = 0.9f;
    static constexpr float kLineStep = 0.15f;
    static constexpr float kHoldMin = 3.5f, kHoldMax = 3.8f;

    eng::Transform* textOnScreenParent = nullptr;
    std::vector<eng::Transform*> textOnScreen;
    bool isTurnOffScreen = false;

    bool screenShown() const { return Shown(textOnScreenParent); }
    void TurnOffScreen();

protected:
    void FindChildren() override;
    void RestoreWorkingState() override;
    void StartDisplay() override;
    void OnTap() override;
    void OnCrack() override { TurnOffScreen(); }
    void OnBreak() override;
    void OnDestroyStep() override { TurnOffScreen(); }
    bool IsWreck() const override { return true; }

private:
    eng::Routine TextRoutine();
    eng::ParticleSystem* electricEffect_ = nullptr;
};

class TeleprompterNode : public TechnocomComputeNode {};
class TelevisionWallNode : public TechnocomComputeNode {};

class AirConditionerNode : public DeviceNode {
public:
    static constexpr int kColdest = 5, kWarmest = 119;  // shown as minus degrees

    eng::Transform* temperatureCanvas = nullptr;
    eng::Transform* temperatureText = nullptr;
    eng::Transform* coverScreen = nullptr;
    bool isTurnOffScreen = false;
    const std::string& temperature() const { return temperature_; }

    void TurnOffScreen();

    // Sets up to `count` of the readings not yet in type, coldest first, and gives how many are
    // left (0 also when no font can set them). A city's conditioners wake in the frame it
    // appears, each with a reading drawn then: set ahead while it is hidden, none waits on type.
    static int SetReadingsInType(int count);
    // The picture of a reading ("-42*C"), set in type on first use and shared; null without a font.
    static eng::SpritePtr ReadingSprite(const std::string& reading);

protected:
    void FindChildren() override;
    void RestoreWorkingState() override;
    void OnTap() override;
    void OnCrack() override { TurnOffScreen(); }
    void OnBreak() override { TurnOffScreen(); }

private:
    void NewTemperature();
    std::string temperature_;
};
