#pragma once

#include <string>
#include <vector>

#include "backend/data/Account.h"
#include "backend/data/JsonFields.h"
#include "backend/data/PlayLimits.h"
#include "backend/data/Product.h"

namespace Backend {

/// Every number that the server plays by.
struct Rules {
    /// Reads the packaged "server-rules.json" and lays `changes` over it: objects merge, lists are replaced. Throws
    /// `std::runtime_error` for an unknown key or a number that cannot work.
    static Rules Load(const Json& changes = nullptr);

    struct Refill {
        int upTo = 0;
        int seconds = 0;
        BACKEND_FIELDS(upTo, seconds)
    };

    struct Stages {
        int count = 0;
        /// Food beyond this earns nothing.
        int mostFood = 0;
        int coinsPerFood = 0;
        int firstClearCoins = 0;
        /// The first clear of every so many stages pays `rubies` in place of coins.
        int rubyEvery = 0;
        int rubies = 0;
        BACKEND_FIELDS(count, mostFood, coinsPerFood, firstClearCoins, rubyEvery, rubies)
    };

    struct Endless {
        int opensAfterStage = 0;
        int coinsPerFood = 0;
        BACKEND_FIELDS(opensAfterStage, coinsPerFood)
    };

    /// After an endless run or a repeated clear, a video pays `factor` times the run's coins on top.
    struct Bonus {
        int stagePid = 0;
        int endlessPid = 0;
        int factor = 0;
        BACKEND_FIELDS(stagePid, endlessPid, factor)
    };

    struct Seasons {
        struct Tier {
            int upToRank = 0;
            int rubies = 0;
            BACKEND_FIELDS(upToRank, rubies)
        };
        /// The day on which season 1 began, as yyyy-MM-dd.
        std::string firstDay;
        int days = 0;
        /// Best ranks first.
        std::vector<Tier> rewards;
        BACKEND_FIELDS(firstDay, days, rewards)
    };

    /// How much of what would otherwise grow for ever is stored. The oldest go first.
    struct Keep {
        int tokensPerAccount = 0;
        int playLogs = 0;
        /// Those of refused finishes, and of each season's best scores, are kept apart from the rest.
        int refusedPlayLogs = 0;
        int topPlayLogsPerSeason = 0;
        int playLogBytes = 0;
        int errorReports = 0;
        int errorReportBytes = 0;
        BACKEND_FIELDS(tokensPerAccount, playLogs, refusedPlayLogs, topPlayLogsPerSeason, playLogBytes, errorReports,
                       errorReportBytes)
    };

    /// An older client is told to update.
    std::string minimumVersion;
    Account newAccount;
    Refill lifeRefill;
    Refill ticketRefill;

    Stages stages;
    Endless endless;
    Bonus bonus;
    int continuesPerRun = 0;
    Products continues;
    /// Seconds by which a play log may outlast its run as the server's clock saw it, for a clock that is set back a
    /// little while the run lasts. The latency of the replies, pauses and slow frames only shorten the log.
    int finishLatitude = 0;

    Products coinShop;
    Products lifeShop;
    Products ticketShop;
    Product noAds;

    /// These are offered one at a time, in this order.
    Products snakeShop;
    Products decorations;
    Products prizes;
    Reward snakeCollectionReward;
    Reward decoCollectionReward;

    /// One entry for each day attended; after the last it starts again.
    std::vector<std::vector<Reward>> attendance;
    Seasons seasons;
    Keep keep;
    /// From "play-limits.json", which no configuration changes.
    PlayLimits play;

    /// How many prizes an endless score reaches.
    int Level(int score) const;

    BACKEND_FIELDS(minimumVersion, newAccount, lifeRefill, ticketRefill, stages, endless, bonus, continuesPerRun,
                   continues, finishLatitude, coinShop, lifeShop, ticketShop, noAds, snakeShop, decorations, prizes,
                   snakeCollectionReward, decoCollectionReward, attendance, seasons, keep)
};

} // namespace Backend
