#include "services/check_ip_location.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/storage/player_prefs.hpp"

using eng::Log;
using eng::PlayerPrefs;

CheckIpLocation* CheckIpLocation::instance = nullptr;

bool CheckIpLocation::IsChinaCountry() { return PlayerPrefs::GetInt("ipcountrycn", 0) == 1; }
void CheckIpLocation::SetIsChinaCountry(bool value) { PlayerPrefs::SetInt("ipcountrycn", value ? 1 : 0); }

void CheckIpLocation::Awake() {
    if (instance && instance != this) {
        eng::Destroy(gameObject());
        return;
    }
    instance = this;
    url_ = PlayerPrefs::GetString(kUrlKey, "");
    if (url_.empty()) return;
    if (!HttpRequest::IsFetchable(url_)) {
        Log::Warning("CheckIpLocation: \"" + url_ + "\" is not an http or https address; no check is made");
        url_.clear();
        return;
    }
    // An address with no path names the service's host: the check's own path goes after it.
    const size_t host = url_.find("://") + 3;
    if (url_.find('/', host) == std::string::npos) url_ += kPath;
    GetCurrrentIpLocation();
}

void CheckIpLocation::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void CheckIpLocation::GetCurrrentIpLocation() {
    if (url_.empty() || request_) return;
    // A desktop is taken as online; a machine with no network answers as a failed request and
    // is retried like any other failure.
    request_ = HttpRequest::Get(url_, timeoutSeconds);
    ++requestsSent_;
}

void CheckIpLocation::Update() {
    if (retryIn_ >= 0) {
        retryIn_ -= eng::Time::deltaTime();
        if (retryIn_ < 0) GetCurrrentIpLocation();
    }
    if (!request_ || !request_->done()) return;
    const HttpAnswer a = request_->answer();
    request_.reset();
    if (!a.ok || a.status != 200) {
        Log::Debug("CheckIpLocation: no answer (" + (a.ok ? "HTTP " + std::to_string(a.status) : a.error) +
                   "); asking again in 120 s");
        OnResult(nullptr);
        return;
    }
    // A 200 ends the checks for the run. Its body is not turned into a record, so the stored
    // flag keeps whatever value it had.
    finished_ = true;
}

void CheckIpLocation::OnResult(const FormLocationData* record) {
    if (!record) {
        retryIn_ = kRetrySeconds;
        return;
    }
    SetIsChinaCountry(record->country == "CN");
    Log::Debug("CheckIpLocation: country " + record->country);
}
