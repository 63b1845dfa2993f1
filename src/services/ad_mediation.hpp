#pragma once
// What the ad facade talks to. This base is also the stand-in until a network client is set:
// it shows nothing and answers every rewarded request at once with "not earned", so no caller
// ever waits on it.
#include <functional>

#include "engine/core/game_object.hpp"

class AdMediation : public eng::Component {
public:
    std::function<void(bool)> rewardSuccess;

    virtual void Initialize() {}
    virtual void ShowInterstitial() {}
    virtual void ShowAoa() {}
    virtual void ShowBanner() {}
    virtual void HideBanner() {}
    virtual void ShowReward(std::function<void(bool)> callback) {
        rewardSuccess = nullptr;
        if (callback) callback(false);
    }
};
