#include "frontend/loading.hpp"

#include "engine/core/time.hpp"
#include "frame/event_data.hpp"
#include "frame/event_dispatcher.hpp"
#include "frame/event_names.hpp"
#include "frame/tolve_function.hpp"
#include "services/ad_manager.hpp"
#include "services/ad_network_client.hpp"

using namespace eng;

namespace {
AdManager* Facade() { return AdManager::Exists() ? AdManager::Instance() : nullptr; }
}  // namespace

void Loading::OnInitialize() {
    if (!StartCover)
        if (Transform* t = TolveFunction::FindFirstChildWithName(transform(), "StartCover")) StartCover = t->gameObject();
    if (!ImageLoading)
        if (Transform* t = TolveFunction::FindFirstChildWithName(transform(), "ImageLoading")) ImageLoading = t->gameObject();
    if (!StartCover) Log::Error("Loading: the loading screen has no \"StartCover\"");
    // Through the facade: before the remote settings arrive it has no controller yet.
    if (AdManager* ads = Facade()) {
        ads->HideBanner();
        ads->SetStartCover(true);
    }
    using D = EventDispatcher<EventData>;
    D::AddListener(EventNames::AOA_LOADED, this, &Loading::OnAOALoadedEvent);
    D::AddListener(EventNames::REMOTE_FEATCHED, this, &Loading::OnRemoteFetched);
    listening_ = true;
}

void Loading::Start() {
    Initialize();
    waiting_ = true;
    StartRoutine(LoadingRoutine());
}

void Loading::OnDestroy() {
    if (!finished_)
        if (AdManager* ads = Facade()) ads->SetStartCover(false);
    if (listening_) {
        using D = EventDispatcher<EventData>;
        D::RemoveListener(EventNames::AOA_LOADED, this, &Loading::OnAOALoadedEvent);
        D::RemoveListener(EventNames::REMOTE_FEATCHED, this, &Loading::OnRemoteFetched);
        listening_ = false;
    }
    Singletonn<Loading>::OnDestroy();
}

void Loading::OnAOALoaded() { isLoadingOpen = false; }

void Loading::OnRemoteFetched(const EventData&) { EndIfAdsOff(); }

void Loading::EndIfAdsOff() {
    // The app-open ad is only ever requested while ads are on; with them off, waiting for it
    // would hold the cover for the whole open time.
    const AdManager* ads = Facade();
    if (ads && ads->Isset && (!ads->ShouldShowAds || ads->forceRemoveAds())) isLoadingOpen = false;
}

Routine Loading::LoadingRoutine() {
    EndIfAdsOff();
    Transform* spinner = ImageLoading ? ImageLoading->transformPtr() : nullptr;
    auto turn = [this, spinner](float dt) {
        spinAngle_ -= kSpinDegreesPerSecond * dt;
        if (spinner && ImageLoading) spinner->setLocalEulerAngles({0, 0, spinAngle_});
    };
    while (elapsed_ < openTime && isLoadingOpen) {
        co_await NextFrame();
        const float dt = Time::unscaledDeltaTime();
        elapsed_ += dt;
        turn(dt);
    }
    waiting_ = false;
    // The cover stays two seconds more, and a spinner standing still on it would look hung.
    for (float after = 0; after < kCoverAfterEnd;) {
        co_await NextFrame();
        const float dt = Time::unscaledDeltaTime();
        after += dt;
        turn(dt);
    }
    if (StartCover) StartCover->SetActive(false);
    finished_ = true;
    if (AdManager* ads = Facade()) ads->SetStartCover(false);
    // With ads off no app-open ad was asked for, so there is nothing to show or to miss.
    if (AdManager* ads = Facade())
        if (ads->networkClient && ads->ShouldShowAds && !ads->forceRemoveAds()) ads->networkClient->appOpenAds.ShowAd();
}
