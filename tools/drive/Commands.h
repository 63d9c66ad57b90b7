#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tools/drive/Driver.h"

namespace Drive {

/// The words of a step that stand where its command's pattern has capitals.
class Arguments {
public:
    const std::string& operator[](size_t index) const { return words.at(index); }
    /// Throws `Failure` for a word that is no number.
    double Number(size_t index) const;

    std::vector<std::string> words;
};

/// The table of everything that a journey can say. docs/journeys.md describes each line of it.
///
/// A pattern such as "wait scene NAME" has fixed words, then placeholders in capitals. The last may end in "..." to
/// take the rest of the line, as it stands or in double quotes. The first pattern that fits a step is the one meant.
class Commands {
public:
    using Run = std::function<void(Driver&, const Arguments&)>;
    using Check = std::function<Complaint(const Arguments&)>;
    /// A step with its arguments filled in.
    using Bound = std::function<void(Driver&)>;

    /// Holds every group below.
    Commands();

    /// The game is launched first, if it has not been.
    void Add(const std::string& pattern, Run run);
    /// For a command that does not need a running game.
    void AddSetUp(const std::string& pattern, Run run);
    /// Adds both "expect <pattern>", which checks now, and "wait <pattern>", which runs frames until it holds.
    void AddCondition(const std::string& pattern, Check check);

    /// Empty when no pattern fits.
    Bound Match(const std::string& step) const;

private:
    /// "if CONDITION then STEP" takes the step only when the condition holds at once, for dialogs that come by chance.
    void AddChoice();

    std::vector<std::pair<std::string, Run>> table;
    std::vector<std::pair<std::string, Check>> conditions;
};

void AddFlowCommands(Commands& commands);
void AddInputCommands(Commands& commands);
void AddPanelCommands(Commands& commands);
void AddScreenCommands(Commands& commands);
void AddGameCommands(Commands& commands);
void AddDesktopCommands(Commands& commands);
void AddPlayCommands(Commands& commands);
void AddDiskCommands(Commands& commands);
void AddFrameCommands(Commands& commands);

} // namespace Drive
