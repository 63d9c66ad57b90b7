/*
 * Builds products from the server's objects and hands them to dialogs as `StoreProductInfo`. The
 * store id and the localized price come through `SetStoreProductInfo` and not from the reply,
 * which is why `Refresh` carries them over.
 */
#include "game/server/products/DProduct.h"

#include "framework/services/store/IAPControl.h"
#include "game/server/ReplyFields.h"

namespace {

constexpr int UNLIMITED_AMOUNT = 99999;

} // namespace

DProduct::DProduct(int pid, int amount, int remainTime, Money cost, std::vector<DReward> rewards)
    : pid(pid), amount(amount), remainTime(remainTime), cost(cost), rewards(std::move(rewards)) {}

// With an `rs` key the rewards are that list, which may be empty. Without one the object itself is
// read as a single reward, from its own `rt`, `ra` and `ri`.
DProduct::DProduct(const Engine::Json& object)
    : pid(ReplyFields::Int(object, "pid")),
      amount(ReplyFields::Int(object, "amount")),
      remainTime(ReplyFields::Int(object, "remainTime")),
      cost{MoneyType(ReplyFields::Int(object, "mt")), ReplyFields::Int(object, "ma")},
      rewards(object.contains("rs") ? DReward::ParseRewards(object.at("rs")) : std::vector{DReward(object)}) {}

std::vector<DProduct> DProduct::ParseProducts(const Engine::Json& list) {
    return ReplyFields::ListOf<DProduct>(list);
}

void DProduct::Refresh(const Engine::Json& object) {
    // Parsing comes before anything is moved out, so an object that throws leaves this product as
    // it was.
    DProduct fresh(object);
    fresh.storeProductId = std::move(storeProductId);
    fresh.localizedPrice = std::move(localizedPrice);
    *this = std::move(fresh);
}

void DProduct::SetUnlimited() {
    amount = UNLIMITED_AMOUNT;
}

void DProduct::SetStoreProductInfo(const std::string& id) {
    if (id.empty()) return;
    storeProductId = id;
    localizedPrice = Tavrin::IAPControl::instance().GetLocalizedPrice(id);
}

StoreProductInfo DProduct::ToProductInfo() const {
    // The first reward gives the type and the amount shown; its id of 0 and its `NOT_AVAILABLE`
    // price are replaced below. The product's own `amount` is not passed on.
    StoreProductInfo info = (rewards.empty() ? DReward() : rewards.front()).ToProductInfo();
    info.id = pid;
    info.price = cost;
    info.storeProductId = storeProductId;
    info.localizedPrice = localizedPrice;
    return info;
}

std::string DProduct::ToString() const {
    return "(DProduct)" + std::to_string(pid);
}
