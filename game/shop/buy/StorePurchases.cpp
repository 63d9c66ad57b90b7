/*
 * Sends purchases that the store still holds unconfirmed to the game server, one after another,
 * and confirms each to the store once the server has accepted it. Both entry points go through
 * `SendReceipt`, whose success handler confirms first and completes the reply second, so a
 * coroutine that resumes on success finds the purchase already confirmed. `Report` stops at a
 * failure, whereas `ResendAll` goes on to the next purchase.
 */
#include "game/shop/buy/StorePurchases.h"

#include "framework/services/store/IAPControl.h"

using Engine::StorePurchase;
using Tavrin::IAPControl;

namespace {

ServerReply SendReceipt(const StorePurchase& purchase) {
    const ServerReply reply;
    // The handler has no owner: the store must hear of the acknowledgement even if nobody waits for it any more.
    const auto acknowledge = [receipt = purchase.receipt, done = reply.onSuccess()](const Engine::Json& body) {
        IAPControl::instance().ConfirmPurchase(receipt);
        done(body);
    };
    GameService::ReportStorePurchase(purchase.productId, purchase.receipt, acknowledge, reply.onError());
    return reply;
}

} // namespace

Engine::Async<ServerReply> StorePurchases::Report(std::string storeProductId) {
    ServerReply reply;
    // Completed in advance, so the caller's wait also ends when the loop below finds nothing to
    // send.
    reply.onSuccess()({});
    const auto kept = IAPControl::instance().unconfirmedPurchases();
    for (const StorePurchase& purchase : kept) {
        if (purchase.productId != storeProductId) continue;
        reply = SendReceipt(purchase);
        if (!co_await reply.Succeeded()) break;
    }
    co_return reply;
}

Engine::Routine StorePurchases::ResendAll() {
    const auto kept = IAPControl::instance().unconfirmedPurchases();
    for (const StorePurchase& purchase : kept) {
        const ServerReply reply = SendReceipt(purchase);
        co_await reply.Succeeded();
    }
}
