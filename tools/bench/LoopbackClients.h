#pragma once

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

/// Clients of a server on loopback, which gives each of them an address of its own in 127.0.0.0/8, and what the bench
/// reports of their times.
namespace LoopbackClients {

/// A socket connected to `port` on loopback from the address `from`, which waits at most `waitSeconds` for each send
/// or receive where that is above 0; -1 when it cannot be.
int ConnectFrom(const std::string& from, int port, int waitSeconds = 0);

/// Files for that many more connections, which take one on both ends.
void RoomForConnections(int count);

/// The p50, p95 and p99 of `milliseconds`, and the slowest, as counters whose names begin with `what`.
void Report(benchmark::State& state, const std::string& what, std::vector<double> milliseconds);

/// `count` connections, spread over `addresses` loopback addresses from 127.0.6.1 on, that each send one well-formed
/// `status` request with `form` after another, each as soon as the last is answered, until destroyed.
class FormCrowd {
public:
    FormCrowd(int port, int count, int addresses, const std::string& form);
    FormCrowd(const FormCrowd&) = delete;
    FormCrowd& operator=(const FormCrowd&) = delete;
    ~FormCrowd();

    std::atomic<uint64_t> answered = 0;

private:
    struct Sender {
        int socket;
        size_t sent = 0;
        std::string received;
    };

    std::vector<Sender> senders;
    std::jthread sender;
};

} // namespace LoopbackClients
