#include "backend/operations/Operations.h"

namespace Backend::Operations {
namespace {

Json BuyFrom(Call& call, const Products& shop) {
    const Product& product = NamedProduct(call, shop);
    if (!call.IsRepeat()) call.Buy(product);
    return {{"list", call.Listing(shop)}, {"rewards", ToWire(product.rewards)}};
}

Good NamedItem(const Call& call, std::string_view key) {
    const auto good = Good(call.params.Number(key));
    Require(good == Good::life || good == Good::ticket, Code::UNKNOWN, "no such item");
    return good;
}

/// The "list" of a shop that offers one thing at a time. The client reuses it for `remainTime` seconds.
Json SingleOffer(const Product* product, int remainTime) {
    return {{"remainTime", remainTime}, {"items", product ? Json::array({ToWire(*product)}) : Json::array()}};
}

/// Buys the snake or decoration on offer. Asking again for one that is owned is taken for a repeat after a lost reply,
/// and answered as before at no charge. Answers whether anything was bought.
bool BuyCollectible(Call& call, const Product& product, const Product* offered) {
    if (call.account.Owns(product.rewards.front())) return false;
    Require(&product == offered, Code::LOCKED, "it is not on offer");
    call.Buy(product);
    return true;
}

} // namespace

Json ListCoins(Call& call) {
    return {{"list", call.Listing(call.rules.coinShop)}};
}

Json BuyCoins(Call& call) {
    return BuyFrom(call, call.rules.coinShop);
}

Json ListItems(Call& call) {
    return {{"list", call.Listing(NamedItem(call, "cid") == Good::life ? call.rules.lifeShop : call.rules.ticketShop)}};
}

Json BuyItem(Call& call) {
    const bool isLife = FindProduct(call.rules.lifeShop, call.params.Number("pid"));
    return BuyFrom(call, isLife ? call.rules.lifeShop : call.rules.ticketShop);
}

Json UseItem(Call& call) {
    const Good item = NamedItem(call, "pid");
    if (!call.IsRepeat()) call.account.Spend(item, 1);
    return Json::object();
}

Json ListSnakes(Call& call) {
    return {
        {"list", SingleOffer(call.account.FirstUnowned(call.rules.snakeShop), Calendar::SecondsToNextDay(call.now))}};
}

Json BuySnake(Call& call) {
    const Product& product = NamedProduct(call, call.rules.snakeShop);
    Require(call.params.Text("sid").empty() || call.params.Number("sid") == product.rewards.front().id, Code::MALFORMED,
            "the product is another snake");
    BuyCollectible(call, product, call.account.FirstUnowned(call.rules.snakeShop));
    Json body = ListSnakes(call);
    body["rewards"] = ToWire(product.rewards);
    return body;
}

const Product& NamedProduct(const Call& call, const Products& products) {
    const Product* product = FindProduct(products, call.params.Number("pid"));
    Require(product, Code::UNKNOWN, "no such product");
    return *product;
}

const Product* OfferedDeco(const Call& call) {
    const Product* next = call.account.FirstUnowned(call.rules.decorations);
    return next && call.account.decoFood >= next->needs ? next : nullptr;
}

Json ListDecos(Call& call) {
    // Any clear may bring an offer, so this list must not be reused.
    return {{"list", SingleOffer(OfferedDeco(call), 0)}};
}

Json BuyDeco(Call& call) {
    const Product& product = NamedProduct(call, call.rules.decorations);
    if (BuyCollectible(call, product, OfferedDeco(call))) call.account.decoFood -= product.needs;
    Json body = ListDecos(call);
    body["rewards"] = ToWire(product.rewards);
    return body;
}

} // namespace Backend::Operations
