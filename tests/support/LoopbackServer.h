#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

/// A real HTTP or HTTPS server on a free port of this machine, for as long as the object lives.
/// While it runs, the network counts as reachable even on a machine that has none.
class LoopbackServer {
public:
    enum class Scheme { Http, Https };

    struct Request {
        std::string method;
        std::string path;
        /// Names are in lower case.
        std::map<std::string, std::string> headers;
        /// Empty for a multipart form, whose parts are in `fields`.
        std::string body;
        /// The decoded fields of a URL-encoded or multipart form.
        std::map<std::string, std::string> fields;
    };

    struct Reply {
        int status = 200;
        std::string body;
        std::map<std::string, std::string> headers;
        /// Real seconds to stay silent first. Stopping the server cuts it short.
        double delay = 0;
    };

    /// An HTTPS server signs its own certificate, which clients refuse until `Trust` is called.
    explicit LoopbackServer(Scheme scheme = Scheme::Http);
    ~LoopbackServer();

    /// Answers GET and POST for `path`; other paths get 404. The handler runs on one of the server's threads.
    void On(const std::string& path, std::function<Reply(const Request&)> handler);
    void On(const std::string& path, Reply reply);

    std::string url(const std::string& path = "") const;
    /// Everything received so far, oldest first.
    std::vector<Request> requests() const;

    /// Names the server's certificate in the setting `EXTRA_CA_FILE`.
    void Trust() const;

private:
    struct State;
    std::unique_ptr<State> state;
};

/// Delivers the mailbox until `done` holds. False when ten real seconds were not enough.
bool DeliverUntil(const std::function<bool()>& done);
