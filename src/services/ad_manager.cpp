#include "services/ad_manager.hpp"

#include "engine/core/log.hpp"

void AdManager::ShowBanner() {
    if (!ShouldShowAds) return;
    ++bannerRequests_;
    eng::Log::Debug("AdManager: no banner controller in this build");
}

void AdManager::ShowReward(const std::function<void(bool)>& onDone) {
    if (onDone) onDone(true);
}

void AdManager::SetupIEnumerator(bool show, float interval, float offset) {
    ShouldShowAds = show;
    interInterval = interval;
    firstInterOffset = offset;
    configured = true;
}
