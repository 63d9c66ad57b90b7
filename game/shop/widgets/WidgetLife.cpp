#include "game/shop/widgets/WidgetLife.h"

#include "framework/ui/navigation/UINavigationController.h"
#include "game/screens/common/WidgetRemainTimer.h"
#include "game/server/GameService.h"
#include "platform/widgets/controls/Button.h"

void WidgetLife::Describe(Engine::Fields& fields) {
    ENGINE_FIELDS(fields, remainTimer, widMax, btnBuy);
}

void WidgetLife::OnFrame() {
    const DItem& life = GameService::items.life;
    if (GameService::isInitialized && (life.amount != amount || life.remainTime != remainTime)) Reset();
}

void WidgetLife::Reset() {
    if (!remainTimer) return;
    const DItem& life = GameService::items.life;
    amount = life.amount;
    remainTime = life.remainTime;

    const bool isFull = amount >= FULL_LIVES;
    if (widMax) widMax->SetActive(isFull);
    remainTimer->object().SetActive(!isFull);
    // The extra second makes sure that the server has counted the life by the time it is asked.
    if (!isFull) remainTimer->SetRemainTime(remainTime + 1, life.updateTime, {this, &WidgetLife::OnTimerEnded});
}

void WidgetLife::OnTimerEnded() {
    // Without an answer the record stays as it is, and nothing else would set the timer going again.
    retry.Stop();
    retry = Engine::Routines::CallAfter(Engine::RealSeconds(PING_RETRY_SECONDS), {this, &WidgetLife::Reset});
    if (GameService::isBusy) return;

    const auto onError = [](ResponseState state) {
        if (state == ResponseState::ACCESS_DENIED) Tavrin::UINavigationController::instance()->ChangeScene("Title");
    };
    GameService::Ping(nullptr, {this, onError});
}
