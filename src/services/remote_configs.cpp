#include "services/remote_configs.hpp"

#include "frame/event_data.hpp"
#include "frame/event_dispatcher.hpp"
#include "frame/event_names.hpp"
#include "services/ad_manager.hpp"

void RemoteConfigs::OnInitialize() {
    // The ad facade follows the configuration: with ads removed it shows none.
    if (AdManager::Exists())
        if (AdManager* ads = AdManager::Instance()) ads->ShouldShowAds = ads->ShouldShowAds && !forceRemoveAds;
}

void RemoteConfigs::Start() {
    fetched_ = true;
    EventDispatcher<EventData>::DispatchEvent(EventNames::REMOTE_FEATCHED, EventData{});
}
