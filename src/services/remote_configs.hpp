#pragma once
// STAND-IN: the services subsystem completes the remote configuration (values overridden by a
// local JSON file or URL). Here every value keeps its default, and "REMOTE_FEATCHED" is sent
// once the service has started, as the real one does after its fetch.
#include "frame/singletonn.hpp"

class RemoteConfigs : public Singletonn<RemoteConfigs> {
public:
    bool forceRemoveAds = false;
    bool use_native_open = false;

    void OnInitialize() override;
    void Start() override;

    bool fetched() const { return fetched_; }

private:
    bool fetched_ = false;
};
