#pragma once
// STAND-IN: the services subsystem completes the ad facade (the simulated ad network, its
// banner, interstitial, rewarded and app-open controllers). Until then ads are off: the
// banner is never shown and a rewarded unlock is granted at once.
#include <functional>

#include "frame/singletonn.hpp"

class AdManager : public Singletonn<AdManager> {
public:
    bool ShouldShowAds = false;

    void ShowBanner();
    // Reports whether the reward was earned. No ad network exists yet, so it reports success
    // at once (as when ads are removed by the remote configuration).
    void ShowReward(const std::function<void(bool)>& onDone);

    int bannerRequests() const { return bannerRequests_; }

private:
    int bannerRequests_ = 0;
};
