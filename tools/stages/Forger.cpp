#include "tools/stages/Forger.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>
#include <random>
#include <stdexcept>

#include "PlayLog_generated.h"
#include "backend/operations/PlayCheck.h"
#include "backend/wire/PlayEvidence.h"
#include "backend/wire/Refusal.h"
#include "platform/base/Math.h"
#include "platform/io/Base64.h"

using Backend::PlayLimits;

namespace {

constexpr double INFEASIBLE = 1e9;
/// Kept back from each bound that the check is found to hold, for the rounding of the log's hundredths.
constexpr double SAFETY_PIXELS = 1;
constexpr double SAFETY_REACH = 0.05;

struct Vec {
    double x = 0, y = 0;
};

double Distance(Vec a, Vec b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

Vec Along(Vec from, Vec to, double share) {
    return {from.x + (to.x - from.x) * share, from.y + (to.y - from.y) * share};
}

Vec At(const std::array<float, 2>& at) {
    return {at[0], at[1]};
}

/// Where the head may be to take something: within `reach` of a ring of radius `orbit` round `at`.
struct Region {
    Vec at;
    double orbit = 0, reach = 0;

    Vec Project(Vec point) const {
        const double from = Distance(point, at);
        const double least = std::max(0.0, orbit - reach), most = orbit + reach;
        if (from >= least && from <= most) return point;
        if (from < 1e-9) return {at.x + least, at.y};
        return Along(at, point, (from < least ? least : most) / from);
    }

    bool Contains(Vec point) const {
        const double from = Distance(point, at);
        return from >= std::max(0.0, orbit - reach) - 1e-6 && from <= orbit + reach + 1e-6;
    }
};

using Forger::Margins;

/// One thing that the forged run does, in order.
struct Token {
    enum Kind { FOOD, ITEM, DEATH, TOUCH } kind;
    /// The food, the item, or the checkpoint touched on the way to the next place; a death's comeback: -1 for the
    /// start, else a checkpoint.
    int index = 0;
    /// Where it happens; a touch has none.
    Vec at;
};

struct Plan {
    std::vector<Token> tokens;
};

struct Event {
    Backend::PlayEvidence::Type type;
    Vec at;
    double time = 0;
};

struct Outcome {
    double seconds = INFEASIBLE;
    std::vector<Event> events;
    std::vector<int> comebacks;
};

class Search {
public:
    Search(const PlayLimits& limits, const PlayLimits::Stage& stage, const Margins& margins, int mostDeaths,
           double safety)
        : stage(stage),
          speed(limits.stageSnake.topSpeed),
          radius(limits.stageSnake.turnRadius),
          margins(margins),
          mostDeaths(mostDeaths),
          safety(safety) {
        for (const PlayLimits::Pickup& item : stage.magnets) items.push_back({item, true});
        for (const PlayLimits::Pickup& item : stage.bigFoods) items.push_back({item, false});
        const double margin = radius;
        box = {stage.extent[0] - margin, stage.extent[1] - margin, stage.extent[2] + margin, stage.extent[3] + margin};
    }

    /// Nearest first from the start, each food taken where it is nearest.
    Plan Greedy() const {
        Plan plan;
        std::vector<bool> taken(stage.foods.size());
        Vec head{0, -radius};
        for (size_t n = 0; n < stage.foods.size(); ++n) {
            std::optional<size_t> best;
            Vec place;
            for (size_t food = 0; food < stage.foods.size(); ++food) {
                if (taken[food]) continue;
                const Vec there = FoodRegion(int(food), false, false).Project(head);
                if (!best || Distance(head, there) < Distance(head, place)) best = food, place = there;
            }
            taken[*best] = true;
            plan.tokens.push_back({Token::FOOD, int(*best), place});
            head = place;
        }
        return plan;
    }

    /// The clear's time on the log's clock, and the events that make it.
    Outcome Schedule(const Plan& plan) const {
        Outcome outcome;
        // Where the check lets the head come back after a death, in the order in which it tries them.
        std::vector<Vec> centres{{}};
        std::vector<bool> touched(stage.checkpoints.size());
        Vec from{};
        double fromLeeway = radius, fromTime = 0, segmentStart = 0, ground = 0;
        double gain = margins.gainAtStart - safety;
        int touch = -1, deaths = 0;
        bool cameBack = false, big = false, pulling = false;
        for (const Token& token : plan.tokens) {
            if (token.kind == Token::TOUCH) {
                touch = token.index;
                continue;
            }
            if (token.kind == Token::FOOD && !FoodRegion(token.index, big, pulling).Contains(token.at)) return {};
            if (token.kind == Token::ITEM && !ItemRegion(token.index).Contains(token.at)) return {};
            const auto timeOf = [&](double leg) { return segmentStart + std::max(0.0, ground + leg - gain) / speed; };
            double leg = Leg(from, fromLeeway, token.at, touch);
            double time = timeOf(leg);
            if (std::exchange(cameBack, false)) {
                // The check goes on from the first place that the head may have come back to from which it could
                // reach this one, which need not be the one meant.
                for (bool moved = true; std::exchange(moved, false);)
                    for (const Vec centre : centres) {
                        if (Leg(centre, radius, token.at, -1) > speed * (time - segmentStart) + gain + 2 * safety + 1)
                            continue;
                        moved = centre.x != from.x || centre.y != from.y;
                        from = centre;
                        leg = Leg(from, fromLeeway, token.at, touch);
                        time = timeOf(leg);
                        break;
                    }
            }
            ground += leg;
            for (size_t i = 0; i < stage.checkpoints.size(); ++i) {
                const PlayLimits::Checkpoint& checkpoint = stage.checkpoints[i];
                const Vec at = At(checkpoint.at);
                const double most = speed * (time - fromTime) + gain + fromLeeway;
                if (touched[i] || Distance(from, at) + Distance(at, token.at) - 2 * checkpoint.reach > most ||
                    Through(from, token.at, at, checkpoint.reach) > most)
                    continue;
                touched[i] = true;
                centres.push_back(at);
            }
            from = token.at;
            fromLeeway = 0;
            fromTime = time;
            touch = -1;
            if (token.kind == Token::FOOD) outcome.events.push_back({Backend::PlayEvidence::HIT_FOOD, token.at, time});
            if (token.kind == Token::ITEM) {
                const bool magnet = items[size_t(token.index)].magnet;
                (magnet ? pulling : big) = true;
                outcome.events.push_back(
                    {magnet ? Backend::PlayEvidence::HIT_MAGNET : Backend::PlayEvidence::HIT_SCALE, token.at, time});
            }
            if (token.kind == Token::DEATH) {
                if (++deaths > mostDeaths) return {};
                if (token.index >= 0 && !touched[size_t(token.index)]) return {};
                outcome.events.push_back({Backend::PlayEvidence::DEAD, token.at, time});
                outcome.comebacks.push_back(token.index);
                from = token.index < 0 ? Vec{} : At(stage.checkpoints[size_t(token.index)].at);
                fromLeeway = radius;
                segmentStart = time;
                ground = 0;
                gain = margins.gainAfterComeback - safety;
                big = pulling = false;
                cameBack = true;
            }
        }
        if (outcome.events.empty() || outcome.events.back().type == Backend::PlayEvidence::DEAD) return {};
        outcome.seconds = outcome.events.back().time;
        return outcome;
    }

    double Seconds(const Plan& plan) const { return Schedule(plan).seconds; }

    /// Moves each place to where it shortens the way most, given its neighbours, until none moves. Quickly, a place
    /// only moves, if that is shorter, to where the straight way between its neighbours passes nearest its middle.
    void Settle(Plan& plan, int passes, bool quickly = false) const {
        for (int pass = 0; pass < passes; ++pass) {
            double moved = 0;
            Vec from{};
            double fromLeeway = radius;
            int touch = -1;
            bool big = false, pulling = false;
            for (size_t k = 0; k < plan.tokens.size(); ++k) {
                Token& token = plan.tokens[k];
                if (token.kind == Token::TOUCH) {
                    touch = token.index;
                    continue;
                }
                // The next place, unless this one ends its stretch.
                std::optional<Vec> next;
                int touchOut = -1;
                if (token.kind != Token::DEATH)
                    for (size_t n = k + 1; n < plan.tokens.size(); ++n) {
                        if (plan.tokens[n].kind == Token::TOUCH) {
                            touchOut = plan.tokens[n].index;
                            continue;
                        }
                        next = plan.tokens[n].at;
                        break;
                    }
                const auto cost = [&](Vec at) {
                    return Leg(from, fromLeeway, at, touch) + (next ? Leg(at, 0, *next, touchOut) : 0);
                };
                std::optional<Region> region;
                if (token.kind == Token::FOOD) region = FoodRegion(token.index, big, pulling);
                if (token.kind == Token::ITEM) region = ItemRegion(token.index);
                const Vec best = quickly ? QuickPlace(region, cost, token.at, from, next)
                                         : BestPlace(region, cost, token.at, from, next);
                moved = std::max(moved, Distance(best, token.at));
                token.at = best;
                touch = -1;
                from = token.at;
                fromLeeway = 0;
                if (token.kind == Token::ITEM) (items[size_t(token.index)].magnet ? pulling : big) = true;
                if (token.kind == Token::DEATH) {
                    from = token.index < 0 ? Vec{} : At(stage.checkpoints[size_t(token.index)].at);
                    fromLeeway = radius;
                    big = pulling = false;
                }
            }
            if (moved < 0.01) break;
        }
    }

    /// Puts each place back inside its region, as the items taken before it make it.
    void Fit(Plan& plan) const {
        bool big = false, pulling = false;
        for (Token& token : plan.tokens) {
            if (token.kind == Token::FOOD) token.at = FoodRegion(token.index, big, pulling).Project(token.at);
            if (token.kind == Token::ITEM) {
                token.at = ItemRegion(token.index).Project(token.at);
                (items[size_t(token.index)].magnet ? pulling : big) = true;
            }
            if (token.kind == Token::DEATH) big = pulling = false;
        }
    }

    /// Local search: reversing and moving stretches, and adding, moving or dropping deaths, touches and items, until
    /// nothing shortens the clear.
    Plan Improve(Plan plan) const {
        Settle(plan, 8);
        double best = Seconds(plan);
        for (int round = 0; round < 400; ++round) {
            std::vector<std::pair<double, Plan>> shortlist;
            const auto consider = [&](Plan&& candidate) {
                Fit(candidate);
                const double seconds = Seconds(candidate);
                if (seconds >= INFEASIBLE) return;
                if (shortlist.size() < SHORTLIST) {
                    shortlist.emplace_back(seconds, std::move(candidate));
                    std::ranges::push_heap(shortlist, {}, &std::pair<double, Plan>::first);
                } else if (seconds < shortlist.front().first) {
                    std::ranges::pop_heap(shortlist, {}, &std::pair<double, Plan>::first);
                    shortlist.back() = {seconds, std::move(candidate)};
                    std::ranges::push_heap(shortlist, {}, &std::pair<double, Plan>::first);
                }
            };
            Neighbours(plan, consider);
            std::ranges::sort(shortlist, {}, &std::pair<double, Plan>::first);
            bool improved = false;
            for (auto& [quick, candidate] : shortlist) {
                if (quick > best + LOOKS_WORTH_SETTLING) break;
                Settle(candidate, 6);
                const double seconds = Seconds(candidate);
                if (seconds < best - 1e-6) {
                    best = seconds;
                    plan = std::move(candidate);
                    improved = true;
                    break;
                }
            }
            if (!improved) break;
        }
        return plan;
    }

    /// The plan cut into as many stretches as there may be, each coming back where it pays best and run either way:
    /// the best few such, for the local search to start from.
    std::vector<Plan> Cuts(const Plan& plan) const {
        std::vector<std::pair<double, Plan>> found;
        std::vector<Token> foods;
        for (const Token& token : plan.tokens)
            if (token.kind == Token::FOOD) foods.push_back(token);
        const size_t n = foods.size();
        const int comebacks = int(stage.checkpoints.size()) + 1;
        const auto build = [&](const std::vector<std::pair<size_t, size_t>>& stretches, const std::vector<int>& at,
                               unsigned flips) {
            Plan candidate;
            for (size_t s = 0; s < stretches.size(); ++s) {
                std::vector<Token> part(foods.begin() + long(stretches[s].first),
                                        foods.begin() + long(stretches[s].second));
                if (flips & (1u << s)) std::ranges::reverse(part);
                if (s > 0) candidate.tokens.push_back({Token::DEATH, at[s - 1], candidate.tokens.back().at});
                candidate.tokens.insert(candidate.tokens.end(), part.begin(), part.end());
            }
            Fit(candidate);
            // A comeback to a checkpoint needs a touch before its death, made wherever that costs least.
            for (size_t d = 0; d < at.size(); ++d) {
                if (at[d] < 0) continue;
                Plan best;
                double least = INFEASIBLE;
                for (size_t k = 0, deaths = 0; k < candidate.tokens.size() && deaths <= d; ++k) {
                    deaths += candidate.tokens[k].kind == Token::DEATH;
                    Plan touched = candidate;
                    touched.tokens.insert(touched.tokens.begin() + long(k), {Token::TOUCH, at[d], {}});
                    if (const double seconds = Seconds(touched); seconds < least) least = seconds, best = touched;
                }
                if (least >= INFEASIBLE) return;
                candidate = std::move(best);
            }
            if (const double seconds = Seconds(candidate); seconds < INFEASIBLE)
                found.emplace_back(seconds, std::move(candidate));
        };
        for (int deaths = 1; deaths <= std::min(mostDeaths, 2); ++deaths)
            for (size_t i = 1; i < n; ++i)
                for (size_t j = deaths == 2 ? i + 1 : n; j <= n; ++j) {
                    if (deaths == 2 && j == n) continue;
                    const auto stretches = deaths == 1 ? std::vector<std::pair<size_t, size_t>>{{0, i}, {i, n}}
                                                       : std::vector<std::pair<size_t, size_t>>{{0, i}, {i, j}, {j, n}};
                    for (unsigned flips = 0; flips < (1u << (deaths + 1)); ++flips)
                        for (int a = -1; a + 1 < comebacks; ++a)
                            for (int b = -1; b + 1 < (deaths == 2 ? comebacks : 0); ++b)
                                build(stretches, deaths == 1 ? std::vector<int>{a} : std::vector<int>{a, b}, flips);
                }
        std::ranges::sort(found, {}, &std::pair<double, Plan>::first);
        std::vector<Plan> best;
        for (size_t i = 0; i < found.size() && best.size() < STARTS; ++i) best.push_back(std::move(found[i].second));
        return best;
    }

    /// Simulated annealing over the order, on places that settle now and then: it escapes where the local search
    /// stops, and ends with the local search.
    Plan Anneal(Plan plan, std::mt19937& random, long moves) const {
        Settle(plan, 4);
        double now = Seconds(plan);
        Plan best = plan;
        double least = now;
        std::uniform_real_distribution<double> chance(0, 1);
        constexpr double HOTTEST = 1, COLDEST = 0.003;
        constexpr long SETTLE_EVERY = 2000;
        for (long move = 0; move < moves; ++move) {
            const double heat = HOTTEST * std::pow(COLDEST / HOTTEST, double(move) / double(moves));
            Plan candidate = RandomChange(plan, random);
            Settle(candidate, 1, true);
            const double seconds = Seconds(candidate);
            if (seconds >= INFEASIBLE) continue;
            if (seconds < now || chance(random) < std::exp((now - seconds) / heat)) {
                plan = std::move(candidate);
                now = seconds;
            }
            if ((move + 1) % SETTLE_EVERY == 0) {
                Settle(plan, 2);
                now = Seconds(plan);
            }
            if (now < least) least = now, best = plan;
        }
        return Improve(best);
    }

    /// One change of those that the local search tries, at random.
    Plan RandomChange(const Plan& plan, std::mt19937& random) const {
        Plan changed = plan;
        std::vector<Token>& tokens = changed.tokens;
        const auto pick = [&](size_t below) { return std::uniform_int_distribution<size_t>(0, below - 1)(random); };
        const size_t n = tokens.size();
        const int comebacks = int(stage.checkpoints.size()) + 1;
        const auto deaths = std::ranges::count(tokens, Token::DEATH, &Token::kind);
        switch (pick(10)) {
            case 0:
            case 1:
            case 2: {
                size_t a = pick(n), b = pick(n);
                if (a > b) std::swap(a, b);
                std::reverse(tokens.begin() + long(a), tokens.begin() + long(b) + 1);
                break;
            }
            case 3:
            case 4:
            case 5:
            case 6: {
                const size_t length = std::min(n, 1 + pick(LONGEST_STRETCH));
                const size_t from = pick(n - length + 1);
                std::vector<Token> stretch(tokens.begin() + long(from), tokens.begin() + long(from + length));
                if (pick(2)) std::ranges::reverse(stretch);
                tokens.erase(tokens.begin() + long(from), tokens.begin() + long(from + length));
                const size_t to = pick(tokens.size() + 1);
                tokens.insert(tokens.begin() + long(to), stretch.begin(), stretch.end());
                break;
            }
            case 7: {
                // A death added, dropped or sent elsewhere.
                const size_t at = pick(n);
                if (tokens[at].kind == Token::DEATH && pick(2)) {
                    tokens.erase(tokens.begin() + long(at));
                } else if (tokens[at].kind == Token::DEATH) {
                    tokens[at].index = int(pick(size_t(comebacks))) - 1;
                } else if (deaths < mostDeaths && at > 0) {
                    tokens.insert(tokens.begin() + long(at),
                                  {Token::DEATH, int(pick(size_t(comebacks))) - 1, tokens[at - 1].at});
                }
                break;
            }
            case 8: {
                const size_t at = pick(n + 1);
                if (at < n && tokens[at].kind == Token::TOUCH)
                    tokens.erase(tokens.begin() + long(at));
                else if (mostDeaths > 0 && !stage.checkpoints.empty())
                    tokens.insert(tokens.begin() + long(at), {Token::TOUCH, int(pick(stage.checkpoints.size())), {}});
                break;
            }
            default: {
                const size_t at = pick(n + 1);
                if (at < n && tokens[at].kind == Token::ITEM) {
                    tokens.erase(tokens.begin() + long(at));
                } else if (!items.empty()) {
                    const int item = int(pick(items.size()));
                    tokens.insert(tokens.begin() + long(at),
                                  {Token::ITEM, item, ItemRegion(item).Project(at > 0 ? tokens[at - 1].at : Vec{})});
                }
                break;
            }
        }
        return changed;
    }

    /// Without the deaths, touches and items that do not bring the clear forward of `soonest`.
    Plan Pruned(Plan plan, double soonest) const {
        for (size_t i = plan.tokens.size(); i-- > 0;) {
            if (plan.tokens[i].kind == Token::FOOD) continue;
            Plan without = plan;
            without.tokens.erase(without.tokens.begin() + long(i));
            Settle(without, 4);
            if (std::max(Seconds(without), soonest) <= std::max(Seconds(plan), soonest) + 1e-9)
                plan = std::move(without);
        }
        return plan;
    }

private:
    static constexpr size_t SHORTLIST = 6;
    /// Cut plans that the search starts from.
    static constexpr size_t STARTS = 4;
    /// Seconds by which a change, before its places settle, may seem to lengthen the clear and still be tried.
    static constexpr double LOOKS_WORTH_SETTLING = 1;
    static constexpr int LONGEST_STRETCH = 5;

    struct Item {
        PlayLimits::Pickup pickup;
        bool magnet;
    };

    Region FoodRegion(int food, bool big, bool pulling) const {
        const PlayLimits::Pickup& pickup = stage.foods[size_t(food)];
        const double reach = std::max({pickup.reach, big ? pickup.bigReach : 0.f, pulling ? pickup.pullReach : 0.f});
        return {At(pickup.at), pickup.orbit, reach + margins.reach - SAFETY_REACH * (1 + safety)};
    }

    Region ItemRegion(int item) const {
        const PlayLimits::Pickup& pickup = items[size_t(item)].pickup;
        return {At(pickup.at), pickup.orbit, pickup.reach + margins.reach - SAFETY_REACH * (1 + safety)};
    }

    /// The ground that the check counts from one place to the next, given the leeway of the first; by way of a
    /// checkpoint that the head must touch on the way, if there is one.
    double Leg(Vec from, double leeway, Vec to, int touch) const {
        double ground = std::max(0.0, Distance(from, to) - leeway);
        if (touch >= 0) {
            const PlayLimits::Checkpoint& checkpoint = stage.checkpoints[size_t(touch)];
            const Vec at = At(checkpoint.at);
            ground = std::max(ground, Through(from, to, at, checkpoint.reach - safety) - leeway);
        }
        return ground;
    }

    /// The shortest way from one place to another that passes within `reach` of `at`, or a little more.
    static double Through(Vec from, Vec to, Vec at, double reach) {
        constexpr double WITHIN = 0.05;
        return Backend::LeastWayThrough({from.x, from.y}, {to.x, to.y}, {at.x, at.y}, reach, WITHIN) + WITHIN;
    }

    Vec Clamp(Vec at) const { return {std::clamp(at.x, box[0], box[2]), std::clamp(at.y, box[1], box[3])}; }

    template <class Cost>
    Vec QuickPlace(const std::optional<Region>& region, const Cost& cost, Vec current, Vec from,
                   std::optional<Vec> next) const {
        current = Clamp(region ? region->Project(current) : current);
        if (!region) return current;
        const Vec to = next.value_or(from);
        const double dx = to.x - from.x, dy = to.y - from.y, length = dx * dx + dy * dy;
        const double share =
            length > 0 ? std::clamp(((region->at.x - from.x) * dx + (region->at.y - from.y) * dy) / length, 0.0, 1.0)
                       : 0;
        const Vec nearest = Clamp(region->Project(Along(from, to, share)));
        return cost(nearest) < cost(current) ? nearest : current;
    }

    template <class Cost>
    Vec BestPlace(const std::optional<Region>& region, const Cost& cost, Vec current, Vec from,
                  std::optional<Vec> next) const {
        const auto fit = [&](Vec at) { return Clamp(region ? region->Project(at) : at); };
        Vec best = fit(current);
        double least = cost(best);
        const auto tryAt = [&](Vec at) {
            at = fit(at);
            const double value = cost(at);
            if (value < least - 1e-9) least = value, best = at;
        };
        tryAt(from);
        if (next) {
            tryAt(*next);
            if (region) {
                // The point of the straight way that passes nearest the middle.
                const double dx = next->x - from.x, dy = next->y - from.y, length = dx * dx + dy * dy;
                const double share =
                    length > 0
                        ? std::clamp(((region->at.x - from.x) * dx + (region->at.y - from.y) * dy) / length, 0.0, 1.0)
                        : 0;
                tryAt(Along(from, *next, share));
            }
        }
        if (region) {
            constexpr int ANGLES = 24;
            for (const double ring : {region->orbit + region->reach, region->orbit - region->reach}) {
                if (ring <= 0) continue;
                for (int i = 0; i < ANGLES; ++i) {
                    const double angle = 2 * std::numbers::pi * i / ANGLES;
                    tryAt({region->at.x + ring * std::cos(angle), region->at.y + ring * std::sin(angle)});
                }
            }
        }
        for (double step = region ? std::max(1.0, region->reach / 4) : 64; step > 0.005;) {
            const Vec before = best;
            for (int i = 0; i < 8; ++i) {
                const double angle = std::numbers::pi * i / 4;
                tryAt({before.x + step * std::cos(angle), before.y + step * std::sin(angle)});
            }
            if (Distance(before, best) == 0) step /= 2;
        }
        return best;
    }

    template <class Consider>
    void Neighbours(const Plan& plan, const Consider& consider) const {
        const std::vector<Token>& tokens = plan.tokens;
        const size_t n = tokens.size();
        const auto deaths = std::ranges::count(tokens, Token::DEATH, &Token::kind);
        const auto itemsTaken = std::ranges::count(tokens, Token::ITEM, &Token::kind);
        for (size_t i = 0; i + 1 < n; ++i)
            for (size_t j = i + 1; j < n; ++j) {
                Plan candidate = plan;
                std::reverse(candidate.tokens.begin() + long(i), candidate.tokens.begin() + long(j) + 1);
                consider(std::move(candidate));
            }
        for (size_t length = 1; length <= LONGEST_STRETCH; ++length)
            for (size_t i = 0; i + length <= n; ++i)
                for (size_t k = 0; k + length <= n; ++k) {
                    if (k == i) continue;
                    for (const bool flip : {false, true}) {
                        if (flip && length == 1) continue;
                        Plan candidate = plan;
                        std::vector<Token> stretch(tokens.begin() + long(i), tokens.begin() + long(i + length));
                        if (flip) std::ranges::reverse(stretch);
                        candidate.tokens.erase(candidate.tokens.begin() + long(i),
                                               candidate.tokens.begin() + long(i + length));
                        candidate.tokens.insert(candidate.tokens.begin() + long(k), stretch.begin(), stretch.end());
                        consider(std::move(candidate));
                    }
                }
        const int comebacks = int(stage.checkpoints.size()) + 1;
        for (size_t i = 0; i < n; ++i) {
            if (tokens[i].kind == Token::FOOD) continue;
            Plan dropped = plan;
            dropped.tokens.erase(dropped.tokens.begin() + long(i));
            consider(std::move(dropped));
            if (tokens[i].kind != Token::DEATH) continue;
            for (int comeback = -1; comeback + 1 < comebacks; ++comeback) {
                if (comeback == tokens[i].index) continue;
                Plan moved = plan;
                moved.tokens[i].index = comeback;
                consider(std::move(moved));
            }
        }
        for (size_t k = 0; k <= n; ++k) {
            const Vec before = k > 0 ? tokens[k - 1].at : Vec{0, -radius};
            if (deaths < mostDeaths && k > 0)
                for (int comeback = -1; comeback + 1 < comebacks; ++comeback) {
                    Plan candidate = plan;
                    candidate.tokens.insert(candidate.tokens.begin() + long(k), {Token::DEATH, comeback, before});
                    consider(std::move(candidate));
                }
            if (mostDeaths > 0)
                for (size_t checkpoint = 0; checkpoint < stage.checkpoints.size(); ++checkpoint) {
                    Plan candidate = plan;
                    candidate.tokens.insert(candidate.tokens.begin() + long(k), {Token::TOUCH, int(checkpoint), {}});
                    consider(std::move(candidate));
                }
            if (itemsTaken <= deaths)
                for (size_t item = 0; item < items.size(); ++item) {
                    Plan candidate = plan;
                    candidate.tokens.insert(candidate.tokens.begin() + long(k),
                                            {Token::ITEM, int(item), ItemRegion(int(item)).Project(before)});
                    consider(std::move(candidate));
                }
        }
    }

    const PlayLimits::Stage& stage;
    std::vector<Item> items;
    double speed, radius;
    Margins margins;
    int mostDeaths;
    /// Pixels kept back from the margins that the check was found to allow, more after each refusal.
    double safety;
    std::array<double, 4> box{};
};

} // namespace

namespace {

using Backend::PlayEvidence;

/// Packed as the game packs its play log, whose hundredths round half to even.
std::string LogText(const std::vector<Event>& events, std::optional<double> clearAt) {
    flatbuffers::FlatBufferBuilder builder(1024);
    std::vector<flatbuffers::Offset<Tavrin::PLOG::Log>> logs;
    const auto add = [&](PlayEvidence::Type type, Vec at, double time) {
        // Each time is rounded up to the hundredth that the log keeps, which only gives the head more time.
        const int hundredths = int(std::ceil(time * 100 - 1e-6));
        logs.push_back(Tavrin::PLOG::CreateLog(builder, int16_t(type), hundredths,
                                               Engine::RoundToInt(float(at.x) * 100.f),
                                               Engine::RoundToInt(float(at.y) * 100.f)));
    };
    for (const Event& event : events) add(event.type, event.at, event.time);
    if (clearAt && !events.empty()) add(PlayEvidence::CLEAR, events.back().at, *clearAt);
    Tavrin::PLOG::FinishPlayLogBuffer(builder, Tavrin::PLOG::CreatePlayLog(builder, builder.CreateVector(logs)));
    return Engine::Base64::ToWebSafe(
        Engine::Base64::Encode({reinterpret_cast<const char*>(builder.GetBufferPointer()), builder.GetSize()}));
}

bool IsBelieved(int stageId, const PlayLimits& limits, const std::string& text, int continues, double seconds,
                double latitude = 0) {
    try {
        Backend::CheckPlay(PlayEvidence(text), limits,
                           {.stage = stageId, .serverSeconds = seconds, .latitude = latitude, .continues = continues});
        return true;
    } catch (const Backend::Refusal&) {
        return false;
    }
}

/// The largest value in [least, most] for which `holds` is true, to within `within`, when it holds for `least`.
template <class Test>
double Largest(double least, double most, double within, const Test& holds) {
    if (!holds(least)) throw std::runtime_error("the check refuses even an honest log");
    while (most - least > within) {
        const double middle = (least + most) / 2;
        (holds(middle) ? least : most) = middle;
    }
    return least;
}

Margins Measure(const PlayLimits& limits) {
    const int stageId = 1;
    const PlayLimits::Stage& stage = *limits.StageOf(stageId);
    const double speed = limits.stageSnake.topSpeed, radius = limits.stageSnake.turnRadius;
    const double clearAt = stage.shortestClear + 1;
    Margins margins;
    margins.reach = Largest(0, 60, 0.01, [&](double beyond) {
        std::vector<Event> events;
        for (size_t i = 0; i < stage.foods.size(); ++i) {
            const Vec food = At(stage.foods[i].at);
            events.push_back({PlayEvidence::HIT_FOOD, {food.x, food.y - stage.foods[i].reach - beyond}, 3.0 * i + 3});
        }
        return IsBelieved(stageId, limits, LogText(events, 3.0 * stage.foods.size() + 3), 0, 60);
    });
    // Straight from food to food, from the start or, after a slow first half and a death, from the start again.
    const auto quick = [&](size_t first, double start, std::vector<Event> events, double gain) {
        double ground = -radius;
        Vec from{};
        for (size_t i = first; i < stage.foods.size(); ++i) {
            const Vec food = At(stage.foods[i].at);
            ground += Distance(from, food);
            from = food;
            events.push_back({PlayEvidence::HIT_FOOD, food, start + std::max(0.0, ground - gain) / speed});
        }
        return events;
    };
    margins.gainAtStart = Largest(0, 400, 0.01, [&](double gain) {
        const std::vector<Event> events = quick(0, 0, {}, gain);
        return IsBelieved(stageId, limits, LogText(events, std::max(clearAt, events.back().time)), 0, 60);
    });
    std::vector<Event> slowly;
    const size_t half = stage.foods.size() / 2;
    for (size_t i = 0; i < half; ++i) slowly.push_back({PlayEvidence::HIT_FOOD, At(stage.foods[i].at), 3.0 * i + 3});
    slowly.push_back({PlayEvidence::DEAD, slowly.back().at, slowly.back().time});
    margins.gainAfterComeback = Largest(0, 400, 0.01, [&](double gain) {
        const std::vector<Event> events = quick(half, slowly.back().time, slowly, gain);
        return IsBelieved(stageId, limits, LogText(events, std::max(clearAt, events.back().time)), 1, 60);
    });
    return margins;
}

} // namespace

const Margins& Forger::MarginsOf(const PlayLimits& limits) {
    static const Margins margins = Measure(limits);
    return margins;
}

Forger::Clear Forger::Best(int stageId, const PlayLimits& limits, int mostDeaths, int effort, double latitude) {
    const Margins& margins = MarginsOf(limits);
    const PlayLimits::Stage* stage = limits.StageOf(stageId);
    if (!stage) throw std::runtime_error("no such stage in the play limits");
    std::mt19937 shaker{unsigned(stageId)};
    const Search search(limits, *stage, margins, mostDeaths, SAFETY_PIXELS);
    // Annealed from nearest first, from the cuts of the best clear that never dies where dying pays, and from the best
    // found so far, a few times each on a seed of its own.
    const long moves = 60'000;
    Plan best = search.Improve(search.Greedy());
    std::vector<Plan> starts{best};
    if (mostDeaths > 0) {
        const Search straight(limits, *stage, margins, 0, SAFETY_PIXELS);
        for (Plan& cut : search.Cuts(straight.Anneal(best, shaker, moves)))
            starts.push_back(search.Improve(std::move(cut)));
    }
    for (int round = 0; round < std::max(1, effort); ++round) {
        starts.push_back(best);
        for (const Plan& start : starts) {
            Plan tried = search.Anneal(start, shaker, moves);
            if (search.Seconds(tried) < search.Seconds(best) - 1e-6) best = std::move(tried);
        }
        starts.pop_back();
    }
    // The earliest clear that the check lets follow the plan's last meal, and the least that the server's clock must
    // count for it; none when the check refuses the plan.
    const auto verify = [&](const Search& careful, const Plan& plan) -> std::optional<Clear> {
        const Outcome outcome = careful.Schedule(plan);
        if (outcome.seconds >= INFEASIBLE) return std::nullopt;
        const int deaths = int(outcome.comebacks.size());
        const auto believed = [&](int clearAt) {
            return IsBelieved(stageId, limits, LogText(outcome.events, clearAt / 100.0), deaths, clearAt / 100.0 + 10);
        };
        int earliest = int(std::ceil(outcome.seconds * 100 - 1e-6));
        if (!believed(earliest)) {
            int latest = std::max(earliest, int(std::ceil(stage->shortestClear + 1) * 100));
            if (!believed(latest)) return std::nullopt;
            while (latest - earliest > 1) {
                const int middle = (earliest + latest) / 2;
                (believed(middle) ? latest : earliest) = middle;
            }
            earliest = latest;
        }
        const double seconds = earliest / 100.0;
        const std::string log = LogText(outcome.events, seconds);
        const double early = Largest(0, seconds + 10, 0.001, [&](double before) {
            return IsBelieved(stageId, limits, log, deaths, seconds + 10 - before, latitude);
        });
        return Clear{seconds, seconds + 10 - early, outcome.comebacks, log};
    };
    // Should the check refuse it, the same plan keeps further back from its margins.
    for (int attempt = 0; attempt < 4; ++attempt) {
        const Search careful(limits, *stage, margins, mostDeaths, SAFETY_PIXELS * (1 + 3 * attempt));
        Plan plan = best;
        careful.Fit(plan);
        plan = careful.Improve(plan);
        std::optional<Clear> clear = verify(careful, plan);
        if (!clear) continue;
        // Where the clear cannot come sooner anyway, a death that only hastens the meals is not worth its continue.
        const std::optional<Clear> lean = verify(careful, careful.Pruned(plan, clear->seconds - 0.01));
        return lean && lean->seconds <= clear->seconds ? *lean : *clear;
    }
    throw std::runtime_error("the check refuses every log that the forger finds");
}
