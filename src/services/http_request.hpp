#pragma once
// One HTTP request carried out on a worker thread, so a slow or dead server never stalls a
// frame. The owner polls `done()` from its update and reads the answer on the main thread.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

struct HttpAnswer {
    bool ok = false;       // the transfer completed (any status code)
    long status = 0;       // HTTP status; 0 when nothing came back
    std::string body;      // empty unless `ok`
    std::string error;     // what went wrong when not `ok` (timeout, refused, bad address)
};

class HttpRequest {
public:
    using Headers = std::vector<std::pair<std::string, std::string>>;

    // `timeoutSeconds` <= 0 means the library's own limits only. Only http and https addresses
    // are fetched: the address comes from the settings store or the command line, and a file or
    // other scheme there must not make the game read local files or talk other protocols.
    static std::unique_ptr<HttpRequest> Get(const std::string& url, double timeoutSeconds, Headers headers = {});
    static std::unique_ptr<HttpRequest> Post(const std::string& url, std::string body, std::string contentType,
                                             double timeoutSeconds);

    ~HttpRequest();
    HttpRequest(const HttpRequest&) = delete;
    HttpRequest& operator=(const HttpRequest&) = delete;

    bool done() const;
    // The answer once `done()`; an empty answer before.
    HttpAnswer answer() const;
    const std::string& url() const { return url_; }

    // Whether `url` is an address this client fetches (http:// or https:// with a host).
    static bool IsFetchable(const std::string& url);

private:
    struct Shared;
    HttpRequest(std::string url, std::shared_ptr<Shared> shared);
    static std::unique_ptr<HttpRequest> Launch(const std::string& url, std::function<HttpAnswer()> work);
    std::string url_;
    std::shared_ptr<Shared> shared_;
};
