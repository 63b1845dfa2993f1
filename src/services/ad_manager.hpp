#pragma once
// STAND-IN: the services subsystem completes the ad facade (the simulated ad network, its
// banner, interstitial, rewarded and app-open controllers). Until then no ad shows: the banner
// is never drawn and a rewarded unlock is granted at once. The remote configuration already
// sets the facade's switch and clock here.
#include <functional>

#include "frame/singletonn.hpp"

class AdManager : public Singletonn<AdManager> {
public:
    bool ShouldShowAds = false;
    // The interstitial clock the configuration asks for (seconds between ads, before the first).
    float interInterval = 45;
    float firstInterOffset = 15;
    bool configured = false;

    void ShowBanner();
    // Reports whether the reward was earned. No ad network exists yet, so it reports success
    // at once (as when ads are removed by the remote configuration).
    void ShowReward(const std::function<void(bool)>& onDone);
    // Called once the remote configuration is applied: switches interstitials, banners and
    // native ads on or off and sets their clock.
    void SetupIEnumerator(bool show, float interval, float offset);

    int bannerRequests() const { return bannerRequests_; }

private:
    int bannerRequests_ = 0;
};
