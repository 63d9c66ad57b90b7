#include "framework/storage/device/ProcessUtil.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <system_error>
#include <vector>

#include "platform/base/Log.h"
#include "platform/base/text/Format.h"
#include "platform/base/text/Text.h"

namespace Tavrin::ProcessUtil {
namespace {

namespace Log = Engine::Log;

std::vector<std::string> SplitArguments(std::string_view line) {
    std::vector<std::string> words;
    bool inWord = false;
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        const bool separates = !quoted && std::isspace(static_cast<unsigned char>(line[i]));
        if (!separates && !inWord) words.emplace_back();
        inWord = !separates;
        if (line.substr(i).starts_with("\\\""))
            words.back() += line[++i];
        else if (line[i] == '"')
            quoted = !quoted;
        else if (inWord)
            words.back() += line[i];
    }
    return words;
}

/// Takes one output of a program into a nameless file. Unlike a pipe, that never fills up and stalls the program.
class CapturedOutput {
public:
    CapturedOutput() {
        if (!file) throw std::system_error(errno, std::generic_category(), "Cannot capture the program's output");
    }

    int descriptor() const { return fileno(file.get()); }

    std::string TrimmedText() const {
        std::rewind(file.get());
        std::string text;
        for (int c; (c = std::fgetc(file.get())) != EOF;) text += static_cast<char>(c);
        return std::string(Engine::Text::Trim(text));
    }

private:
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file{std::tmpfile(), std::fclose};
};

void Run(std::string program, std::vector<std::string> arguments, int output, int errors) {
    std::vector<char*> argv{program.data()};
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, errors, STDERR_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    pid_t child = 0;
    const int error = posix_spawnp(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) throw std::system_error(error, std::generic_category(), "Cannot start " + program);

    while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
    }
}

} // namespace

void CallExternalProgram(const std::string& program, std::string_view arguments) {
    Log::Warning(Engine::Format("[CALL External Program] {0} {1}", program, arguments));
    try {
        const CapturedOutput output;
        const CapturedOutput errors;
        Run(program, SplitArguments(arguments), output.descriptor(), errors.descriptor());

        if (const std::string text = errors.TrimmedText(); !text.empty()) Log::Error(text + "\n\n");
        const std::string result = output.TrimmedText();
        Log::Warning(result == "1" ? "SUCCESS" : "FAIL\n\n" + result + "\n\n");
    } catch (const std::exception& error) {
        Log::Error(error.what());
    }
}

} // namespace Tavrin::ProcessUtil
