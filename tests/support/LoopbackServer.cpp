/*
 * Runs a small HTTP or HTTPS server on the loopback address, so that the real transport can be
 * tested without a network. The constructor binds a free port and starts a listening thread;
 * requests are then recorded and answered from the handlers set by On. Handlers, recorded requests
 * and the stop flag are shared between threads under the mutex in State. The destructor wakes
 * delayed replies before it stops the server and joins the thread.
 */
#include "tests/support/LoopbackServer.h"

#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>

#include "platform/base/Config.h"
#include "platform/base/Mailbox.h"
#include "platform/io/CurlTransport.h"
#include "tests/support/TempFolder.h"

using namespace std::chrono_literals;

namespace {

/// The real transport, on a machine that may have no network but its loopback.
class LoopbackTransport : public Engine::CurlTransport {
public:
    bool isReachable() const override { return true; }
};

/// An HTTPS server for 127.0.0.1 with a fresh self-signed certificate, which is also written to `certificateFile`.
std::unique_ptr<httplib::Server> MakeSecureServer(const std::filesystem::path& certificateFile) {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    X509* x509 = certificate.get();
    X509_set_version(x509, X509_VERSION_3);
    ASN1_INTEGER_set(X509_get_serialNumber(x509), 1);
    // Valid from an hour before now until an hour after.
    X509_gmtime_adj(X509_getm_notBefore(x509), -3600);
    X509_gmtime_adj(X509_getm_notAfter(x509), 3600);
    X509_NAME_add_entry_by_txt(X509_get_subject_name(x509), "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("Loopback"), -1, -1, 0);
    // Issuer and subject are the same name, as self-signing requires; the subject has to be filled
    // in first.
    X509_set_issuer_name(x509, X509_get_subject_name(x509));
    // Clients compare the address they connect to with this entry, not with the common name.
    X509_EXTENSION* address = X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1");
    X509_add_ext(x509, address, -1);
    // X509_add_ext stored a copy, so this one is still ours to free.
    X509_EXTENSION_free(address);
    X509_set_pubkey(x509, key.get());
    // The signature covers the fields set above, so it has to come last.
    X509_sign(x509, key.get(), EVP_sha256());

    const std::unique_ptr<BIO, decltype(&BIO_free)> file(BIO_new_file(certificateFile.c_str(), "w"), BIO_free);
    PEM_write_bio_X509(file.get(), x509);
    // The server's TLS context takes its own references to certificate and key, so the local
    // owners may release theirs on return. The file is closed then too, and is complete before a
    // client reads it.
    return std::make_unique<httplib::SSLServer>(x509, key.get());
}

/// Reads the body by hand, since the server would otherwise refuse a form of over 8 KB.
LoopbackServer::Request ReadRequest(const httplib::Request& incoming, const httplib::ContentReader* reader) {
    LoopbackServer::Request request{incoming.method, incoming.path};
    for (const auto& [name, value] : incoming.headers) {
        // Lower case lets tests look up a header whatever the client's spelling. Of repeated
        // headers one value remains.
        std::string lowerName = name;
        for (char& letter : lowerName) letter = static_cast<char>(std::tolower(letter));
        request.headers[lowerName] = value;
    }
    if (!reader) return request;

    // Points to where incoming bytes go: the body at first, then the field of the part that began
    // last. Parts of the same name are joined in one field.
    std::string* target = &request.body;
    const auto append = [&](const char* bytes, size_t count) {
        target->append(bytes, count);
        return true;
    };
    const auto beginPart = [&](const httplib::MultipartFormData& part) {
        target = &request.fields[part.name];
        return true;
    };
    // A multipart body ends up in the fields and leaves `body` empty; any other body is kept whole
    // and also parsed as a form below.
    incoming.is_multipart_form_data() ? (*reader)(beginPart, append) : (*reader)(append);
    const Engine::HttpForm form = Engine::HttpForm::Parse(request.body);
    for (const auto& field : form.fields()) request.fields[field.name] = field.value;
    return request;
}

} // namespace

struct LoopbackServer::State {
    void Serve(const Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex);
        requests.push_back(request);
        // Copies the handler, so that On may replace it during the call. An unknown path yields an
        // empty function and so a 404, but its request is recorded all the same.
        const auto handler = handlers[request.path];
        // The handler runs without the lock, because it may call On or requests(), which take the
        // same mutex.
        lock.unlock();
        const Reply reply = handler ? handler(request) : Reply{404};
        lock.lock();
        // Waits out the reply's delay with the mutex released; `stopping` cuts it short, and a
        // delay of 0 passes at once.
        stopped.wait_for(lock, std::chrono::duration<double>(reply.delay), [this] { return stopping; });

        response.status = reply.status;
        response.body = reply.body;
        response.headers.insert(reply.headers.begin(), reply.headers.end());
    }

    TempFolder folder;
    // Uses `folder`, which therefore has to be declared before it.
    std::filesystem::path certificateFile = folder.path() / "certificate.pem";
    std::unique_ptr<httplib::Server> server;
    std::string origin;
    std::thread thread;

    std::mutex mutex;
    std::condition_variable stopped;
    bool stopping = false;
    std::map<std::string, std::function<Reply(const Request&)>> handlers;
    std::vector<Request> requests;
};

LoopbackServer::LoopbackServer(Scheme scheme) : state(std::make_unique<State>()) {
    const bool secure = scheme == Scheme::Https;
    state->server = secure ? MakeSecureServer(state->certificateFile) : std::make_unique<httplib::Server>();
    httplib::Server& server = *state->server;
    server.set_keep_alive_max_count(1); // An idle connection would hold up the server's end.
    server.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
        state->Serve(ReadRequest(request, nullptr), response);
    });
    server.Post(
        ".*", [this](const httplib::Request& request, httplib::Response& response,
                     const httplib::ContentReader& reader) { state->Serve(ReadRequest(request, &reader), response); });

    // Binding here rather than in the thread makes the port known for the origin, and lets a
    // failure throw before there is a thread to join.
    const int port = server.bind_to_any_port("127.0.0.1");
    if (port < 0) throw std::runtime_error("Cannot listen on the loopback address");
    state->origin = (secure ? "https://127.0.0.1:" : "http://127.0.0.1:") + std::to_string(port);
    state->thread = std::thread([&server] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::sleep_for(1ms);

    // A transport that already reports a network is kept. Otherwise the replacement stays in place
    // after this server has ended.
    if (!Engine::Http::isReachable()) Engine::Http::SetTransport(std::make_shared<LoopbackTransport>());
}

LoopbackServer::~LoopbackServer() {
    {
        // Setting the flag under the mutex keeps a reply from missing the wake-up between testing
        // the flag and going to sleep.
        const std::lock_guard lock(state->mutex);
        state->stopping = true;
    }
    state->stopped.notify_all();
    // Comes after the wake-up, since the listening thread ends only when replies in progress are
    // done. The join then has to precede the release of State, which those replies use.
    state->server->stop();
    state->thread.join();
}

void LoopbackServer::On(const std::string& path, std::function<Reply(const Request&)> handler) {
    const std::lock_guard lock(state->mutex);
    // A second call for the same path replaces the first.
    state->handlers[path] = std::move(handler);
}

void LoopbackServer::On(const std::string& path, Reply reply) {
    // The reply is captured by value and given again for each request.
    On(path, [reply](const Request&) { return reply; });
}

std::string LoopbackServer::url(const std::string& path) const {
    return state->origin + path;
}

std::vector<LoopbackServer::Request> LoopbackServer::requests() const {
    // Returns a copy, so the caller can read it while further requests arrive.
    const std::lock_guard lock(state->mutex);
    return state->requests;
}

void LoopbackServer::Trust() const {
    // The file exists only for an Https server, as the plain one makes no certificate.
    Engine::Config::Set("EXTRA_CA_FILE", state->certificateFile.string());
}

// Delivers at least once and tests `done` after each delivery, so it sees what that delivery
// changed. Gives up with false after ten seconds on a clock that changes of the system time do not
// affect.
bool DeliverUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    for (; std::chrono::steady_clock::now() < deadline; std::this_thread::sleep_for(1ms)) {
        Engine::Mailbox::Deliver();
        if (done()) return true;
    }
    return false;
}
