// The tests share the engine's process-wide state: the world, the settings, the services and the stand-ins. Each
// therefore runs in a process of its own, as ctest runs them. Started with more than one test selected, a test
// program runs each of them in a child process, several at a time, and reports them as one run; with one test
// selected, it runs that test itself, which is what a debugger wants.

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

/// Set in the children, so that they run what they are given.
constexpr const char* ALONE = "SLINKWELL_TEST_ALONE";
constexpr int MOST_AT_ONCE = 8;

struct Child {
    std::string test;
    std::filesystem::path output;
    std::chrono::steady_clock::time_point start;
};

std::string Slurp(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

/// Starts this program again with the given arguments, its output going to `output`.
pid_t Spawn(const std::vector<std::string>& args, const std::filesystem::path& output) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    std::vector<char*> argv;
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    pid_t pid = -1;
    const int failed = posix_spawn(&pid, "/proc/self/exe", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed) {
        std::cerr << "Could not start a test process: " << std::strerror(failed) << "\n";
        std::exit(2);
    }
    return pid;
}

int WaitFor(pid_t pid) {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return status;
}

/// The full names of the tests that the filter selects, in the order the program lists them.
std::vector<std::string> SelectedTests(std::vector<std::string> args, const std::filesystem::path& scratch) {
    args.push_back("--gtest_list_tests");
    const std::filesystem::path listing = scratch / "list";
    if (const int status = WaitFor(Spawn(args, listing)); !WIFEXITED(status) || WEXITSTATUS(status)) {
        std::cerr << Slurp(listing) << "Could not list the tests.\n";
        std::exit(2);
    }
    std::vector<std::string> tests;
    std::istringstream lines(Slurp(listing));
    std::string suite;
    for (std::string line; std::getline(lines, line);) {
        const std::string name = line.substr(0, line.find_first_of(" #", line.find_first_not_of(' ')));
        if (line.empty() || name.empty()) continue;
        if (line[0] != ' ')
            suite = name;
        else
            tests.push_back(suite + name.substr(name.find_first_not_of(' ')));
    }
    return tests;
}

std::string Describe(int status) {
    if (WIFSIGNALED(status)) return std::string("signal: ") + strsignal(WTERMSIG(status));
    return "exit code " + std::to_string(WEXITSTATUS(status));
}

/// Runs each test in a process of its own; true if all passed.
bool RunEachAlone(const std::vector<std::string>& args, const std::vector<std::string>& tests,
                  const std::filesystem::path& scratch) {
    const int atOnce = std::clamp(int(std::thread::hardware_concurrency()), 1, MOST_AT_ONCE);
    std::cout << "[==========] Running " << tests.size() << " tests, each in its own process, " << atOnce
              << " at a time.\n";
    const auto start = std::chrono::steady_clock::now();
    std::map<pid_t, Child> running;
    std::vector<std::string> failed;
    size_t next = 0;
    while (next < tests.size() || !running.empty()) {
        while (next < tests.size() && int(running.size()) < atOnce) {
            std::vector<std::string> childArgs = args;
            childArgs.push_back("--gtest_filter=" + tests[next]);
            Child child{tests[next], scratch / std::to_string(next), std::chrono::steady_clock::now()};
            running.emplace(Spawn(childArgs, child.output), std::move(child));
            ++next;
        }
        int status = 0;
        const pid_t pid = wait(&status);
        if (pid < 0) {
            if (errno == EINTR) continue;
            break;
        }
        const auto found = running.find(pid);
        if (found == running.end()) continue;
        const Child child = std::move(found->second);
        running.erase(found);
        const auto took =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - child.start);
        if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
            std::cout << "[       OK ] " << child.test << " (" << took.count() << " ms)\n";
        } else {
            std::cout << Slurp(child.output) << "[  FAILED  ] " << child.test << " (" << Describe(status) << ", "
                      << took.count() << " ms)\n";
            failed.push_back(child.test);
        }
        std::filesystem::remove(child.output);
    }
    const auto took =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
    std::cout << "[==========] " << tests.size() << " tests ran (" << took << " ms total)\n"
              << "[  PASSED  ] " << tests.size() - failed.size() << " tests.\n";
    if (failed.empty()) return true;
    std::cout << "[  FAILED  ] " << failed.size() << " tests, listed below:\n";
    for (const std::string& test : failed) std::cout << "[  FAILED  ] " << test << "\n";
    return false;
}

} // namespace

int main(int argc, char** argv) {
    // The arguments as given, less the filter, for the children.
    std::vector<std::string> args;
    bool listing = false;
    for (int i = 0; i < argc; ++i) {
        const std::string_view arg = argv[i];
        listing |= arg == "--gtest_list_tests";
        if (!arg.starts_with("--gtest_filter=")) args.emplace_back(arg);
    }
    const std::string filter = [&] {
        for (int i = 1; i < argc; ++i)
            if (std::string_view(argv[i]).starts_with("--gtest_filter=")) return std::string(argv[i]);
        return std::string();
    }();

    // A filter that names one test, as ctest gives, selects at most that test.
    const bool namesOne =
        !filter.empty() && filter.find_first_of("*?:-", std::strlen("--gtest_filter=")) == std::string::npos;

    testing::InitGoogleMock(&argc, argv);
    if (std::getenv(ALONE) || listing || namesOne) return RUN_ALL_TESTS();

    setenv(ALONE, "1", 1);
    std::error_code error;
    const std::filesystem::path scratch =
        std::filesystem::temp_directory_path() / ("slinkwell-tests-" + std::to_string(getpid()));
    std::filesystem::create_directories(scratch, error);
    if (error) {
        std::cerr << "Could not make " << scratch << ": " << error.message() << "\n";
        return 2;
    }
    std::vector<std::string> listArgs = args;
    if (!filter.empty()) listArgs.push_back(filter);
    const std::vector<std::string> tests = SelectedTests(listArgs, scratch);
    std::filesystem::remove_all(scratch, error);
    if (tests.size() <= 1) {
        unsetenv(ALONE);
        return RUN_ALL_TESTS();
    }
    std::filesystem::create_directories(scratch, error);
    const bool passed = RunEachAlone(args, tests, scratch);
    std::filesystem::remove_all(scratch, error);
    return passed ? 0 : 1;
}
