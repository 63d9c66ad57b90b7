/*
 * Sends HTTP requests through libcurl on one worker thread, so that `Send` does not wait for the
 * network. `Send` checks the request, wraps it in a `CurlTransfer` and puts it in the worker's
 * `arrivals`; the worker moves it to `running`, drives all transfers with one multi handle and
 * finishes each reply that was not cancelled. The mutex guards `arrivals`, while `running` belongs
 * to the worker thread until that has been joined. A transfer leaves the multi handle before it is
 * destroyed, as libcurl requires.
 */
#include "platform/io/CurlTransport.h"

#include <curl/curl.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/base/Config.h"
#include "platform/io/Url.h"

namespace Engine {
namespace {

// A body is held in memory, up to 268,435,456 bytes; `Receive` breaks the transfer off beyond
// that.
constexpr size_t MAX_BODY_BYTES = 256 << 20;
constexpr long MAX_REDIRECTS = 10;
/// How soon a cancelled transfer is noticed.
constexpr int BUSY_POLL_MS = 100;
// With nothing running only a wake-up matters, so the wait can be long.
constexpr int IDLE_POLL_MS = 3'600'000;

void StartCurl() {
    [[maybe_unused]] static const int once = [] {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        // Registered after the TLS library's own clean-up, so the worker is gone before that runs.
        return std::atexit([] { Http::SetTransport(nullptr); });
    }();
}

bool BreaksHeaderLine(const std::pair<const std::string, std::string>& header) {
    return (header.first + header.second).find_first_of("\r\n") != std::string::npos;
}

/// The connection broke once the request had gone out, before the whole answer came.
bool IsLostReply(CURLcode code) {
    return code == CURLE_GOT_NOTHING || code == CURLE_RECV_ERROR || code == CURLE_PARTIAL_FILE ||
           code == CURLE_HTTP2_STREAM;
}

/// One request on its way.
class CurlTransfer {
public:
    // libcurl keeps pointers to this object, the body and the header list, so a transfer stays at
    // one address and keeps them until its handle is gone.
    CurlTransfer(HttpRequest sent, const Url& url, HttpReply reply)
        : reply(std::move(reply)), request(std::move(sent)) {
        Set(CURLOPT_URL, request.url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        // A request that began with https is not redirected to plain http.
        Set(CURLOPT_REDIR_PROTOCOLS_STR, url.scheme == "https" ? "https" : "http,https");
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, MAX_REDIRECTS);
        // Seconds become whole milliseconds, 2.5 giving 2500, for the transfer as a whole. libcurl
        // takes 0 as no limit.
        Set(CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout * 1000));
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_ACCEPT_ENCODING, "");
        Set(CURLOPT_WRITEFUNCTION, &CurlTransfer::Receive);
        Set(CURLOPT_WRITEDATA, this);
        // A proxy's own loopback is not ours.
        if (url.isLoopback()) Set(CURLOPT_PROXY, "");
        // This replaces only the bundle: the system's folder of authorities is still searched.
        if (const std::string file = Config::Text("EXTRA_CA_FILE"); !file.empty()) Set(CURLOPT_CAINFO, file.c_str());

        if (request.method == HttpRequest::Method::Post) {
            // The size is given because the body may hold zero bytes, where libcurl would
            // otherwise stop counting.
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
            Set(CURLOPT_POSTFIELDS, request.body.data());
        }
        headers = curl_slist_append(headers, "Expect:"); // No 100-continue round trip.
        // To libcurl "Name:" means leaving a header out, and "Name;" sending it with an empty
        // value.
        for (const auto& [name, value] : request.headers)
            headers = curl_slist_append(headers, (value.empty() ? name + ";" : name + ": " + value).c_str());
        Set(CURLOPT_HTTPHEADER, headers);
    }
    CurlTransfer(const CurlTransfer&) = delete;
    ~CurlTransfer() {
        curl_easy_cleanup(handle);
        curl_slist_free_all(headers);
    }

    // Moves the body out, so it is called once for each transfer. A status such as 404 is still an
    // answer; only a transfer that broke is a failure.
    HttpResponse TakeResponse(CURLcode code) {
        if (code == CURLE_OPERATION_TIMEDOUT) return HttpResponse::TimedOut();
        if (code == CURLE_WRITE_ERROR || code == CURLE_BAD_CONTENT_ENCODING)
            return HttpResponse::Failure(curl_easy_strerror(code), HttpResponse::Result::DataProcessingError);
        if (IsLostReply(code)) return HttpResponse::Lost(curl_easy_strerror(code));
        if (code != CURLE_OK) return HttpResponse::Failure(curl_easy_strerror(code));
        long status = 0;
        curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
        return HttpResponse::Answer(static_cast<int>(status), std::move(received));
    }

    CURL* const handle = curl_easy_init();
    const HttpReply reply;

private:
    template <class T>
    void Set(CURLoption option, T value) {
        // `curl_easy_setopt` is variadic and converts nothing, so `T` must be the exact type the
        // option expects, such as `long` or `curl_off_t` for a number.
        curl_easy_setopt(handle, option, value);
    }

    static size_t Receive(char* bytes, size_t, size_t count, void* self) {
        std::string& received = static_cast<CurlTransfer*>(self)->received;
        // Returning less than `count` makes libcurl stop with `CURLE_WRITE_ERROR`, which
        // `TakeResponse` reports as a processing error.
        if (received.size() + count > MAX_BODY_BYTES) return 0;
        received.append(bytes, count);
        return count;
    }

    const HttpRequest request;
    curl_slist* headers = nullptr;
    std::string received;
};

} // namespace

class CurlTransport::Worker {
public:
    Worker() : thread([this](std::stop_token stop) { Run(stop); }) {}

    ~Worker() {
        // The wake-up ends a long poll. After the join this thread may touch `running`; waiting
        // arrivals are moved there first, so that they get a reply too.
        thread.request_stop();
        curl_multi_wakeup(multi);
        thread.join();
        StartArrivals();
        while (!running.empty()) Finish(running.begin()->first, CURLE_ABORTED_BY_CALLBACK);
        curl_multi_cleanup(multi);
    }

    void Add(std::unique_ptr<CurlTransfer> transfer) {
        const std::lock_guard lock(mutex);
        arrivals.push_back(std::move(transfer));
        // If the worker is not polling yet, its next poll returns at once, so the arrival is not
        // left waiting.
        curl_multi_wakeup(multi);
    }

private:
    void Run(const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            StartArrivals();
            DropCancelled();
            int count = 0;
            curl_multi_perform(multi, &count);
            while (const CURLMsg* message = curl_multi_info_read(multi, &count))
                if (message->msg == CURLMSG_DONE) Finish(message->easy_handle, message->data.result);
            // Cancellation is looked at once a round, so running transfers shorten the wait.
            curl_multi_poll(multi, nullptr, 0, running.empty() ? IDLE_POLL_MS : BUSY_POLL_MS, nullptr);
        }
    }

    void StartArrivals() {
        const std::lock_guard lock(mutex);
        for (auto& transfer : arrivals) {
            if (curl_multi_add_handle(multi, transfer->handle) == CURLM_OK)
                running.emplace(transfer->handle, std::move(transfer));
            else
                transfer->reply.Finish(transfer->TakeResponse(CURLE_FAILED_INIT));
        }
        arrivals.clear();
    }

    void DropCancelled() {
        // No reply is finished for a cancelled transfer. The handle is removed first, because
        // erasing the entry destroys it.
        std::erase_if(running, [this](const auto& entry) {
            if (!entry.second->reply.isCancelled()) return false;
            curl_multi_remove_handle(multi, entry.first);
            return true;
        });
    }

    void Finish(CURL* handle, CURLcode code) {
        // Taken out of the map first, so the transfer is owned here and destroyed on return, after
        // its reply.
        const std::unique_ptr<CurlTransfer> transfer = std::move(running.extract(handle).mapped());
        curl_multi_remove_handle(multi, handle);
        transfer->reply.Finish(transfer->TakeResponse(code));
    }

    CURLM* const multi = curl_multi_init();
    std::mutex mutex;
    std::vector<std::unique_ptr<CurlTransfer>> arrivals;
    std::map<CURL*, std::unique_ptr<CurlTransfer>> running;
    // Declared last, because the thread starts in the constructor and uses the members above at
    // once.
    std::jthread thread;
};

CurlTransport::CurlTransport() = default;
CurlTransport::~CurlTransport() = default;

void CurlTransport::Send(HttpRequest request, HttpReply reply) {
    const std::optional<Url> url = Url::Parse(request.url);
    // This check and the next answer on the caller's thread, before any curl set-up.
    if (!url || !url->isWeb()) return reply.Finish(HttpResponse::Failure("Not an http or https address"));
    if (std::ranges::any_of(request.headers, BreaksHeaderLine))
        return reply.Finish(HttpResponse::Failure("A request header holds a line break"));

    StartCurl();
    if (!worker) worker = std::make_unique<Worker>();
    worker->Add(std::make_unique<CurlTransfer>(std::move(request), *url, std::move(reply)));
}

bool CurlTransport::isReachable() const {
    if (const auto server = Url::Parse(Config::Text("API_HOST")); server && server->isLoopback()) return true;

    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return true; // Unknown: let the request find out.
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> owner(first, freeifaddrs);
    for (const ifaddrs* link = first; link; link = link->ifa_next) {
        const int family = link->ifa_addr ? link->ifa_addr->sa_family : AF_UNSPEC;
        // The mask picks links that are running and not loopback. One with an IP address is
        // enough; whether the server answers is not tested.
        if ((family == AF_INET || family == AF_INET6) &&
            (link->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING)
            return true;
    }
    return false;
}

} // namespace Engine
