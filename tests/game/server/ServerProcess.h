#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>

/// `slinkwell-server` as a child process, for as long as the object lives.
class ServerProcess {
public:
    explicit ServerProcess(const std::string& arguments) {
        const auto program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("slinkwell-server");
        output = popen(("echo $$; exec '" + program.string() + "' " + arguments).c_str(), "r");
        char text[200] = "";
        if (std::fscanf(output, "%d Listening at %199s", &id, text) == 2) address = text;
    }
    ServerProcess(const ServerProcess&) = delete;
    ~ServerProcess() { Stop(); }

    /// Sends the signal, SIGTERM unless told otherwise, and answers the wait status.
    int Stop(int signal = SIGTERM) {
        if (!output) return 0;
        if (id > 0) kill(id, signal);
        return pclose(std::exchange(output, nullptr));
    }
    /// Safe from another thread while this one talks to the server.
    void Kill() const { kill(id, SIGKILL); }

    /// Empty when it did not start.
    std::string address;

private:
    FILE* output;
    int id = 0;
};
