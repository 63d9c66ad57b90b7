/*
 * Reads the one-entry objects in which the rules write rewards and prices, finds products by their
 * pid, and turns products and rewards into the JSON that goes over the wire.
 */
#include "backend/data/Product.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace Backend {
namespace {

template <class Kind>
std::pair<Kind, int> KindAndNumber(const Json& json) {
    // The size is tested before `front()` is read. {"coin": 50} passes; {"coin": -1}, {"coin":
    // 1.5}, an unknown kind or two keys at once fall through to the throw.
    if (json.is_object() && json.size() == 1 && json.front().is_number_integer() && json.front() >= 0)
        if (const auto kind = Engine::ParseEnum<Kind>(json.begin().key())) return {*kind, json.front().get<int>()};
    throw std::invalid_argument(json.dump() + " is not one known kind with its number");
}

} // namespace

void from_json(const Json& json, Reward& reward) {
    const auto [good, number] = KindAndNumber<Good>(json);
    // For these two kinds the number is an id: {"snake": 101} becomes amount 1 with id 101, while
    // {"coin": 50} becomes amount 50 with id 0.
    reward = good == Good::snake || good == Good::deco ? Reward{good, 1, number} : Reward{good, number};
}

void from_json(const Json& json, Price& price) {
    const auto [payment, amount] = KindAndNumber<Payment>(json);
    price = {payment, amount};
}

// Points into `products`, so the list must outlive the result; of equal pids the first wins.
const Product* FindProduct(const Products& products, int pid) {
    const auto found = std::ranges::find(products, pid, &Product::pid);
    return found == products.end() ? nullptr : &*found;
}

Json ToWire(const Reward& reward) {
    // Straight into room made first: a ranking writes one for each of a hundred rows.
    Json json = Json::object();
    Json::object_t& keys = json.get_ref<Json::object_t&>();
    keys.reserve(3);
    // Appending does not look for an existing key, so these must stay distinct.
    keys.emplace_back("rt", int(reward.good));
    keys.emplace_back("ra", reward.amount);
    keys.emplace_back("ri", reward.id);
    return json;
}

Json ToWire(const std::vector<Reward>& rewards) {
    Json list = Json::array();
    for (const Reward& reward : rewards) list.push_back(ToWire(reward));
    return list;
}

Json ToWire(const Product& product, int stock, int remainTime) {
    return {{"pid", product.pid},         {"amount", stock},
            {"remainTime", remainTime},   {"mt", int(product.price.payment)},
            {"ma", product.price.amount}, {"rs", ToWire(product.rewards)}};
}

} // namespace Backend
