#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <random>
#include <vector>

#include "backend/data/Store.h"
#include "tests/support/TempFolder.h"

namespace {

using Backend::Ranking;

/// The order that a ranking must keep, found the slow way: best score first, and of equal scores whoever got there
/// first.
class PlainRanking {
public:
    bool Submit(int season, int64_t account, int score) {
        auto [place, isNew] = best[season].try_emplace(account, Best{score, ++clock});
        if (isNew) return true;
        if (score <= place->second.score) return false;
        place->second = {score, clock};
        return true;
    }

    /// Accounts in rank order.
    std::vector<int64_t> Order(int season) {
        std::vector<std::pair<Best, int64_t>> entries;
        for (const auto& [account, entry] : best[season]) entries.push_back({entry, account});
        std::ranges::sort(entries, [](const auto& a, const auto& b) {
            return a.first.score != b.first.score ? a.first.score > b.first.score : a.first.when < b.first.when;
        });
        std::vector<int64_t> order;
        for (const auto& entry : entries) order.push_back(entry.second);
        return order;
    }

    int ScoreOf(int season, int64_t account) { return best[season].at(account).score; }

private:
    struct Best {
        int score;
        long when;
    };
    std::map<int, std::map<int64_t, Best>> best;
    long clock = 0;
};

class Rankings : public testing::Test {
protected:
    static constexpr int ACCOUNTS = 60;
    static constexpr int SEASONS[] = {3, 4};

    Rankings() {
        Reopen();
        for (int n = 0; n < ACCOUNTS; ++n) accounts.push_back(store->Create("player-" + std::to_string(n), {}).id);
    }

    void Reopen() {
        store.reset();
        store = std::make_unique<Backend::Store>(folder.path() / "server.db");
    }

    /// Each player, and the top and the ranks around a few of them, as the plain ranking has them.
    void ExpectTheSameAs(PlainRanking& plain) {
        for (const int season : SEASONS) {
            const std::vector<int64_t> order = plain.Order(season);
            EXPECT_EQ(store->ranking.Total(season), int(order.size()));
            for (const int64_t account : accounts) {
                const auto at = std::ranges::find(order, account);
                const Ranking::Standing standing = store->ranking.StandingOf(season, account);
                if (at == order.end()) {
                    EXPECT_EQ(standing.rank, 0);
                    continue;
                }
                const int rank = int(at - order.begin()) + 1;
                ASSERT_EQ((std::pair{standing.rank, standing.score}), (std::pair{rank, plain.ScoreOf(season, account)}))
                    << "season " << season << ", account " << account;
            }
            const std::vector<Ranking::Row> top = store->ranking.Top(season, 10);
            for (size_t i = 0; i < top.size(); ++i)
                EXPECT_EQ((std::pair{top[i].rank, top[i].account}), (std::pair{int(i) + 1, order[i]}));
            for (size_t i = 0; i < order.size(); i += 7)
                for (const Ranking::Row& row : store->ranking.Around(season, order[i], 3))
                    EXPECT_EQ(row.account, order.at(row.rank - 1)) << "around rank " << i + 1;
        }
    }

    TempFolder folder;
    std::unique_ptr<Backend::Store> store;
    std::vector<int64_t> accounts;
};

TEST_F(Rankings, AgreeWithAPlainSortThroughTiesBettersRestartsAndARecount) {
    std::mt19937 random(11);
    // Most scores fall on a few values, so that ties are common and players leave a tie and join another; a few are
    // far apart, up to the largest score there is.
    const auto score = [&] {
        const int kind = int(random() % 10);
        if (kind < 7) return 1 + int(random() % 12);
        if (kind < 9) return 1 + int(random() % 5000);
        return int(random() % 3 == 0 ? INT32_MAX - random() % 3 : random() % INT32_MAX + 1);
    };
    PlainRanking plain;
    for (int step = 1; step <= 1500; ++step) {
        const int season = SEASONS[random() % 2];
        const int64_t account = accounts[random() % accounts.size()];
        const int points = score();
        ASSERT_EQ(store->ranking.Submit(season, account, points), plain.Submit(season, account, points))
            << "step " << step;
        if (step % 250 == 0) ExpectTheSameAs(plain);
        if (step == 500) Reopen();
        if (step == 1000) {
            // A file from before the counts were kept has only its entries.
            store->db.Execute("DROP TABLE score_count; DROP TABLE tie_count");
            Reopen();
        }
    }
    EXPECT_FALSE(store->ranking.Submit(SEASONS[0], accounts[0], 0));
}

} // namespace
