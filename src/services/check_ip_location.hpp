#pragma once
// Asks a location service for the country of this machine's network address, when the store
// key "ip_check_url" names one (nothing is sent otherwise), and asks again 120 s after every
// answer that is not a 200. A request that hangs counts as failed after 15 s.
#include <memory>
#include <string>

#include "engine/core/game_object.hpp"
#include "services/http_request.hpp"

class CheckIpLocation final : public eng::Component {
public:
    static constexpr const char* kUrlKey = "ip_check_url";
    static constexpr const char* kPath = "/api/client/info";
    static constexpr double kTimeoutSeconds = 15;
    static constexpr float kRetrySeconds = 120;
    double timeoutSeconds = kTimeoutSeconds;

    struct FormLocationData {
        std::string country;
    };

    static CheckIpLocation* instance;
    // The stored flag "ipcountrycn"; nothing in the game reads it.
    static bool IsChinaCountry();
    static void SetIsChinaCountry(bool value);

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    void GetCurrrentIpLocation();
    int requestsSent() const { return requestsSent_; }
    bool finished() const { return finished_; }

private:
    void OnResult(const FormLocationData* record);

    std::string url_;
    std::unique_ptr<HttpRequest> request_;
    float retryIn_ = -1;  // seconds of game time until the next try; < 0 when none is due
    int requestsSent_ = 0;
    bool finished_ = false;
};
