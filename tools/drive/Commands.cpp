/*
 * Turns lines of a script into calls on the Driver. The constructor fills a table of patterns with
 * their actions, and Match returns the first entry that Fit accepts, bound to the words it took
 * from the step. Conditions are also kept in a list of their own, which the "if" step consults
 * when it runs.
 */
#include "tools/drive/Commands.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <sstream>

#include "platform/base/text/Culture.h"
#include "platform/base/text/NumberText.h"

namespace Drive {
namespace {

// Walks pattern and step word by word. A part in capitals takes any word as an argument, other
// parts must match exactly, and a part ending in "..." takes the rest of the line, which must not
// be empty. "if CHOICE..." on "if a then b" yields the one argument "a then b".
std::optional<Arguments> Fit(const std::string& pattern, const std::string& step) {
    std::istringstream wanted(pattern), given(step);
    Arguments arguments;
    std::string word;
    for (std::string part; wanted >> part;) {
        const bool takesRest = part.ends_with("...");
        if (takesRest ? !std::getline(given >> std::ws, word) : !(given >> word)) return std::nullopt;
        // Quotes around the rest are dropped, except for JSON, where they are part of the value.
        if (takesRest && part != "JSON..." && word.size() >= 2 && word.front() == '"' && word.back() == '"')
            word = word.substr(1, word.size() - 2);
        if (std::isupper(part[0]))
            arguments.words.push_back(word);
        else if (word != part)
            return std::nullopt;
    }
    if (given >> word) return std::nullopt;
    return arguments;
}

} // namespace

double Arguments::Number(size_t index) const {
    // The invariant culture reads "1.5" alike on every machine.
    const std::optional<double> number = Engine::TryParse<double>(words.at(index), Engine::Culture::Invariant());
    if (!number) throw Failure("\"" + words[index] + "\" is not a number");
    return *number;
}

Commands::Commands() {
    AddScreenCommands(*this);
    AddPanelCommands(*this);
    AddGameCommands(*this);
    AddDesktopCommands(*this);
    AddPlayCommands(*this);
    AddDiskCommands(*this);
    AddFrameCommands(*this);
    AddInputCommands(*this);
    AddFlowCommands(*this);
    AddChoice();
}

void Commands::Add(const std::string& pattern, Run run) {
    AddSetUp(pattern, [run](Driver& driver, const Arguments& arguments) {
        // The first ordinary step launches the game; steps from AddSetUp run without this.
        if (!driver.isLaunched()) driver.Launch();
        run(driver, arguments);
    });
}

void Commands::AddSetUp(const std::string& pattern, Run run) {
    table.emplace_back(pattern, std::move(run));
}

void Commands::AddCondition(const std::string& pattern, Check check) {
    const auto within = [&check](double limit) {
        // Holds its own copy of the check, which is moved away below.
        return [check, limit](Driver& driver, const Arguments& arguments) {
            driver.RunUntil([&] { return check(arguments); }, limit);
        };
    };
    Add("expect " + pattern, within(0));
    Add("wait " + pattern, within(Driver::LONGEST_WAIT));
    conditions.emplace_back(pattern, std::move(check));
}

void Commands::AddChoice() {
    // The table lives as long as the script, so the choice may consult it.
    Add("if CHOICE...", [this](Driver& driver, const Arguments& choice) {
        // Splits at the first " then ", so the step after it may be another "if".
        const size_t then = choice[0].find(" then ");
        if (then == std::string::npos) throw Failure("an if needs \"then\" and a step");
        const std::string condition = choice[0].substr(0, then);
        const auto known = std::ranges::find_if(
            conditions, [&](const auto& entry) { return Fit(entry.first, condition).has_value(); });
        if (known == conditions.end()) throw Failure("\"" + condition + "\" is no condition");
        const Bound step = Match(choice[0].substr(then + 6));
        if (!step) throw Failure("the step after \"then\" is unknown");
        // An empty result means that the condition holds; otherwise the step is skipped without
        // failing.
        if (known->second(*Fit(known->first, condition)).empty()) step(driver);
    });
}

Commands::Bound Commands::Match(const std::string& step) const {
    for (const auto& entry : table)
        if (const std::optional<Arguments> arguments = Fit(entry.first, step))
            return [run = entry.second, arguments](Driver& driver) { run(driver, *arguments); };
    return nullptr;
}

} // namespace Drive
