#pragma once
// The start-up cover with its spinner. It stays until the app-open ad has loaded, or the ad
// facade was set up with ads off (no app-open ad will ever load then), or openTime seconds
// have passed; two seconds later the cover goes and the app-open ad, if one loaded, shows.
#include "engine/core/routine.hpp"
#include "frame/singletonn.hpp"

struct EventData;

class Loading : public Singletonn<Loading> {
public:
    static constexpr float kOpenTime = 15;
    static constexpr float kCoverAfterEnd = 2;
    static constexpr float kSpinDegreesPerSecond = 360;

    eng::Handle<eng::GameObject> StartCover;
    eng::Handle<eng::GameObject> ImageLoading;
    float openTime = kOpenTime;
    bool isLoadingOpen = true;

    void OnInitialize() override;
    void Start() override;
    void OnDestroy() override;

    // The app-open ad has loaded: the wait ends on the next frame.
    void OnAOALoaded();
    // Seconds the spinner has turned; the game is under the cover while this runs.
    float elapsed() const { return elapsed_; }
    // The spinner's angle in degrees, unwrapped (one clockwise turn a second).
    float spinAngle() const { return spinAngle_; }
    bool waiting() const { return waiting_; }
    bool finished() const { return finished_; }

private:
    void OnAOALoadedEvent(const EventData&) { OnAOALoaded(); }
    void OnRemoteFetched(const EventData&);
    void EndIfAdsOff();
    eng::Routine LoadingRoutine();

    float elapsed_ = 0;
    float spinAngle_ = 0;
    bool waiting_ = false;
    bool finished_ = false;
    bool listening_ = false;
};
