/*
 * Reads the command line, starts the server and its HTTP front, and then waits in the main thread
 * until SIGTERM or SIGINT arrives. The signals are blocked and the file limit is raised before the
 * server is built, and a standard exception from there on is printed and ends the process with 1.
 */
#include <sys/resource.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <iostream>

#include "backend/HttpFront.h"
#include "backend/Server.h"
#include "platform/base/Config.h"

int main(int argc, char** argv) {
    std::string database;
    std::string config;
    Backend::HttpFront::Options front;

    CLI::App options("The Slinkwell game server", "slinkwell-server");
    options.add_option("--db", database, "The SQLite file; it is made when missing")->type_name("FILE")->required();
    options.add_option("--config", config, "A JSON object laid over the packaged settings")->type_name("FILE");
    options.add_option("--listen", front.listen, "Where to listen; any host but this machine needs --cert")
        ->type_name("HOST:PORT")
        ->required();
    auto* certificate =
        options.add_option("--cert", front.certificate, "The certificate chain, as PEM")->type_name("FILE");
    // Each of the two options needs the other, so a certificate without a key, or a key alone, is
    // refused while parsing.
    certificate->needs(
        options.add_option("--key", front.key, "The private key, as PEM")->type_name("FILE")->needs(certificate));
    CLI11_PARSE(options, argc, argv);

    // Blocked before any thread starts, so that all of them inherit it and the signal reaches only the wait below.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    // Each connection takes a file, and the soft limit is often far below what the system allows.
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur < files.rlim_max) {
        files.rlim_cur = files.rlim_max;
        setrlimit(RLIMIT_NOFILE, &files);
    }

    try {
        // The overlay has to be laid before `FromConfig` builds the settings from the
        // configuration.
        if (!config.empty()) Engine::Config::Overlay(config);
        Backend::Server server(Backend::ServerSettings::FromConfig(database, false));
        const Backend::HttpFront http(server, front);
        std::cout << "Listening at " << http.address() << std::endl;
        int received = 0;
        // Leaving the block after this wait destroys the front first, then the server that it was
        // given.
        sigwait(&stopSignals, &received);
    } catch (const std::exception& error) {
        std::cerr << "slinkwell-server: " << error.what() << '\n';
        return 1;
    }
}
