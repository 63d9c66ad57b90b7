/*
 * Steps that reach behind the screen. Some stage faults, accounts and rivals on the embedded
 * server, and the others read the game's own data, to check it or to print it. The staging steps
 * run no frames themselves, so a journey has to let the game run on before it can meet their
 * effect.
 */
#include <algorithm>
#include <iostream>

#include "backend/EmbeddedTransport.h"
#include "backend/Staging.h"
#include "framework/ui/binding/DataContext.h"
#include "game/model/GameData.h"
#include "game/server/AuthService.h"
#include "platform/base/text/Format.h"
#include "tools/drive/Commands.h"

using namespace Engine;

namespace Drive {
namespace {

/// A value of the game's data context, as text.
std::optional<std::string> DataText(const std::string& key) {
    // A missing context is answered like an unknown key, so a condition can wait for the data to
    // appear.
    const Tavrin::IDataProvider* data =
        Tavrin::DataContext<>::context ? Tavrin::DataContext<>::context->GetData(key) : nullptr;
    if (!data) return std::nullopt;
    return std::visit(
        []<class T>(const T& value) -> std::string {
            // A key that holds nothing yet is empty text, which differs from the null of an
            // unknown key.
            if constexpr (std::same_as<T, std::monostate>)
                return "";
            else
                return ToInvariantText(value);
        },
        data->Value());
}

// Needs a launched game, since the driver's program is dereferenced unchecked; `Add` sees to that
// for the commands that come here.
Backend::EmbeddedTransport& ServerOf(Driver& driver) {
    if (!driver.program().embeddedServer()) throw Failure("this needs the embedded server");
    return *driver.program().embeddedServer();
}

} // namespace

void AddGameCommands(Commands& commands) {
    commands.Add("fault PATH KIND",
                 [](Driver& driver, const Arguments& fault) { ServerOf(driver).AddFault(fault[0], fault[1]); });
    commands.Add("account CHANGES...", [](Driver& driver, const Arguments& changes) {
        // The change is addressed by player id, which is empty until someone has signed in.
        if (AuthService::playerId().empty()) throw Failure("nobody has signed in yet");
        Backend::Staging::Change(ServerOf(driver).server(), AuthService::playerId(), Json::parse(changes[0]));
    });
    commands.Add("rivals COUNT BEST", [](Driver& driver, const Arguments& rivals) {
        // Scores fall by one as `n` rises and stop at 1: with a BEST of 3, an `n` of 1, 2, 3 and 4
        // gives 3, 2, 1 and 1.
        Backend::Staging::AddRivals(ServerOf(driver).server(), int(rivals.Number(0)),
                                    [&](int n) { return std::max(1, int(rivals.Number(1)) + 1 - n); });
    });
    commands.AddCondition("data KEY VALUE...", [](const Arguments& arguments) -> Complaint {
        const std::optional<std::string> text = DataText(arguments[0]);
        // Compared as text, so a number has to be written just as the game's data prints it. An
        // unknown key matches no value, not even an empty one.
        return text == arguments[1] ? "" : arguments[0] + " is " + text.value_or("not a key of the game's data");
    });
    commands.AddCondition("cleared COUNT", [](const Arguments& arguments) -> Complaint {
        const GameData& data = GameData::instance();
        int cleared = 0;
        // Stages count from 1, and the last one is included.
        for (int stage = 1; stage <= data.stageMax; ++stage) cleared += data.IsClearedStage(stage);
        return cleared == int(arguments.Number(0)) ? "" : std::to_string(cleared) + " stages are cleared";
    });
    commands.Add("print data KEY", [](Driver&, const Arguments& key) {
        const std::optional<std::string> text = DataText(key[0]);
        if (!text) throw Failure(key[0] + " is not a key of the game's data");
        // At once, so that whoever reads it learns each value even if the game is killed right after.
        std::cout << key[0] << ' ' << *text << std::endl;
    });
    // One line of names, each followed by its value, flushed at once like the single value above.
    // The stages are counted as in "cleared", so the two agree.
    commands.Add("print holdings", [](Driver&, const Arguments&) {
        const GameData& data = GameData::instance();
        int cleared = 0;
        for (int stage = 1; stage <= data.stageMax; ++stage) cleared += data.IsClearedStage(stage);
        std::cout << "HOLDINGS coins " << data.GetCoin() << " lives " << data.GetLife() << " cleared " << cleared
                  << " snakes " << data.GetSnakes().size() << " wearing " << data.GetSelectedSnake() << " no-ads "
                  << data.IsPurchasedNoAds() << std::endl;
    });
}

} // namespace Drive
