#pragma once

#include "game/server/products/DProduct.h"
#include "platform/base/Log.h"
#include "platform/base/text/Format.h"

/// The trail that a buy button's callbacks leave in the log.
namespace PurchaseLog {

inline void Click(const DProduct& product) {
    Engine::Log::Info(Engine::Format("  >> PB_OnClick:: prod={0}", product));
}

inline void Purchased(const DProduct& product, bool success) {
    Engine::Log::Info(Engine::Format("  >> PB_OnPurchased:: prod={0} / success={1}", product, success));
}

inline void Complete(const DProduct& product, bool success) {
    Engine::Log::Info(Engine::Format("  >> PB_OnComplete:: prod={0} / success={1}", product, success));
}

} // namespace PurchaseLog
