#pragma once

#include <string>
#include <vector>

#include "backend/data/JsonFields.h"
#include "platform/base/Enum.h"

namespace Backend {

/// What can be granted. The numbers are the wire's.
enum class Good {
    coin = 10100,
    ruby = 10200,
    life = 20100,
    ticket = 20200,
    revival = 30200,
    snake = 40100,
    deco = 40300,
    /// 0 days are for good.
    adFreeDays = 50100,
};
ENGINE_ENUM(Good, coin, ruby, life, ticket, revival, snake, deco, adFreeDays)

enum class Payment { none = 0, ad = 1, coin = 2, ruby = 3, cash = 4 };
ENGINE_ENUM(Payment, none, ad, coin, ruby, cash)

/// In the rules it is written {"coin": 50}, or {"snake": 101} for one snake or decoration.
struct Reward {
    Good good = Good::coin;
    int amount = 0;
    /// Which snake or decoration.
    int id = 0;
};
void from_json(const Json& json, Reward& reward);

/// In the rules it is written {"ruby": 3}.
struct Price {
    Payment payment = Payment::none;
    int amount = 0;
};
void from_json(const Json& json, Price& price);

/// Anything that is sold, offered or won.
struct Product {
    int pid = 0;
    Price price;
    /// The first is the thing itself; any other comes with it.
    std::vector<Reward> rewards;
    /// How often it may be bought in one UTC day; 0 for no limit.
    int perDay = 0;
    /// The score that wins a prize, or the stage food that brings a decoration's offer.
    int needs = 0;
    /// Its name in the platform's store.
    std::string storeId;

    BACKEND_FIELDS(pid, price, rewards, perDay, needs, storeId)
};

using Products = std::vector<Product>;

/// Null when there is none.
const Product* FindProduct(const Products& products, int pid);

Json ToWire(const Reward& reward);
Json ToWire(const std::vector<Reward>& rewards);
/// `stock` is how many more times it can be bought, and `remainTime` the seconds until that changes.
Json ToWire(const Product& product, int stock = 1, int remainTime = 0);

} // namespace Backend
