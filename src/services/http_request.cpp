/*
 * Runs each request with libcurl on its own detached thread and hands the result back through a
 * state block that the request object and the thread share. Get and Post pack their arguments into
 * a Job, Launch checks the address and starts the thread, and Perform does the blocking transfer.
 * The owner polls done() and then copies the answer; destroying the owner does not cancel the
 * transfer.
 */
#include "services/http_request.hpp"

#include <curl/curl.h>

#include <atomic>
#include <mutex>
#include <thread>

// `answer` is written before `done` is set, so a reader who sees `done` finds a complete answer.
struct HttpRequest::Shared {
    std::atomic<bool> done{false};
    mutable std::mutex mutex;
    HttpAnswer answer;
};

namespace {

// libcurl's global setup must come before its use on worker threads, so Launch calls this before
// starting one.
void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

size_t Collect(char* data, size_t size, size_t count, void* user) {
    static_cast<std::string*>(user)->append(data, size * count);
    // Returning any other count would make libcurl abort the transfer with a write error.
    return size * count;
}

// Get and Post fill this by position, so a change in field order must be made there too.
struct Job {
    std::string url;
    bool post = false;
    std::string body;
    std::string contentType;
    double timeout = 0;
    HttpRequest::Headers headers;
};

HttpAnswer Perform(const Job& job) {
    HttpAnswer a;
    CURL* curl = curl_easy_init();
    if (!curl) {
        a.error = "the HTTP library could not start a request";
        return a;
    }
    std::string body;
    curl_slist* list = nullptr;
    for (const auto& [k, v] : job.headers) list = curl_slist_append(list, (k + ": " + v).c_str());
    if (job.post) list = curl_slist_append(list, ("Content-Type: " + job.contentType).c_str());
    curl_easy_setopt(curl, CURLOPT_URL, job.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects are held to the same schemes, or a server could send the client on to another
    // protocol.
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);  // worker threads must not get SIGALRM
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Collect);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
    if (job.timeout > 0) curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(job.timeout * 1000));
    if (list) curl_easy_setopt(curl, CURLOPT_HTTPHEADER, list);
    if (job.post) {
        // libcurl keeps only this pointer, so job.body must stay alive and unchanged until the
        // transfer ends. The explicit size lets the body contain zero bytes.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, job.body.c_str());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(job.body.size()));
    }
    const CURLcode rc = curl_easy_perform(curl);
    // Any completed exchange counts, a 404 too; after redirects the status is that of the last
    // response. On failure a partly received body is dropped.
    if (rc == CURLE_OK) {
        a.ok = true;
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &a.status);
        a.body = std::move(body);
    } else {
        a.error = curl_easy_strerror(rc);
    }
    curl_slist_free_all(list);
    curl_easy_cleanup(curl);
    return a;
}

}  // namespace

bool HttpRequest::IsFetchable(const std::string& url) {
    auto rest = [&](const char* scheme) -> std::string {
        const std::string s(scheme);
        return url.compare(0, s.size(), s) == 0 ? url.substr(s.size()) : std::string();
    };
    std::string r = rest("http://");
    if (r.empty()) r = rest("https://");
    return !r.empty() && r[0] != '/';
}

HttpRequest::HttpRequest(std::string url, std::shared_ptr<Shared> shared)
    : url_(std::move(url)), shared_(std::move(shared)) {}

HttpRequest::~HttpRequest() = default;  // the worker keeps its own share of the state

std::unique_ptr<HttpRequest> HttpRequest::Launch(const std::string& url, std::function<HttpAnswer()> work) {
    auto shared = std::make_shared<Shared>();
    std::unique_ptr<HttpRequest> r(new HttpRequest(url, shared));
    // A refused address still gives a request object, already done and with an error, so callers
    // need no separate path. No thread exists yet, hence no lock.
    if (!IsFetchable(url)) {
        shared->answer.error = "not an http or https address";
        shared->done = true;
        return r;
    }
    GlobalInit();
    std::thread([work = std::move(work), shared] {
        HttpAnswer a = work();
        std::lock_guard<std::mutex> lock(shared->mutex);
        shared->answer = std::move(a);
        shared->done = true;
    }).detach();
    return r;
}

std::unique_ptr<HttpRequest> HttpRequest::Get(const std::string& url, double timeoutSeconds, Headers headers) {
    Job job{url, false, {}, {}, timeoutSeconds, std::move(headers)};
    return Launch(url, [job = std::move(job)] { return Perform(job); });
}

std::unique_ptr<HttpRequest> HttpRequest::Post(const std::string& url, std::string body, std::string contentType,
                                               double timeoutSeconds) {
    Job job{url, true, std::move(body), std::move(contentType), timeoutSeconds, {}};
    return Launch(url, [job = std::move(job)] { return Perform(job); });
}

bool HttpRequest::done() const { return shared_->done.load(); }

HttpAnswer HttpRequest::answer() const {
    // An unfinished request gives the same `ok == false` as a failed one, so check done() first.
    if (!done()) return {};
    std::lock_guard<std::mutex> lock(shared_->mutex);
    return shared_->answer;
}
