#pragma once

#include <memory>

#include "platform/io/Http.h"

namespace Engine {

/// Sends requests over the network, all on one worker thread that starts with the first of them.
///
/// It speaks http and https only, also after a redirect, and is never redirected from https to http. Certificates are
/// checked against the system's authorities and those in the file that the setting `EXTRA_CA_FILE` names.
class CurlTransport : public HttpTransport {
public:
    CurlTransport();
    /// Transfers still running end as connection errors.
    ~CurlTransport() override;

    void Send(HttpRequest request, HttpReply reply) override;
    /// True when the machine is on a network, or needs none because `API_HOST` is the machine itself.
    bool isReachable() const override;

private:
    class Worker;
    std::unique_ptr<Worker> worker;
};

} // namespace Engine
