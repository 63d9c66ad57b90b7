/*
 * Shows a failed request as one of several messages and runs a single follow-up when the player
 * closes it. Show chooses the follow-up and opens the panel, Init stores it and switches on the
 * matching section, and OnClick_Close runs it. A server error is shown as a full disk instead when
 * the server's data lies on this device and its disk has no room.
 */
#include "game/screens/common/PanelError.h"

#include "framework/storage/device/DeviceUtil.h"
#include "framework/ui/localization/Localization2.h"
#include "game/screens/run/KeptFinish.h"
#include "game/server/AuthService.h"
#include "game/server/GameService.h"
#include "platform/base/Config.h"
#include "platform/base/Paths.h"
#include "platform/base/text/Format.h"
#include "platform/io/DiskRoom.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/visuals/Label.h"

using namespace Engine;
using namespace Tavrin;

void PanelError::Show(ResponseState state, Action retry, Action giveUp, Carried carried) {
    const Ref<UINavigationController> navigation = UINavigationController::instance();
    // Giving up is the default. Denied access goes to the title whatever the caller passed, and a
    // retry is used only for network and server errors, so a REQUEST_ERROR runs giveUp even when a
    // retry was given.
    Action next = std::move(giveUp);
    if (state == ResponseState::ACCESS_DENIED)
        next = {navigation.get(), [navigation] { navigation->ChangeSceneToTitle(); }};
    else if (retry && (state == ResponseState::NETWORK_ERROR || state == ResponseState::SERVER_ERROR))
        next = std::move(retry);
    // The panel receives just one action, so closing it is what starts the retry.
    navigation->PushPanel<PanelError>("error")->Init(state, std::move(next), carried);
}

void PanelError::Describe(Fields& fields) {
    PanelBase::Describe(fields);
    ENGINE_FIELDS(fields, btnClose, btnCopy, widAccessDenied, widNetworkError, widRequestError, widServerError,
                  widDiskFull, widUpdateClient);
}

void PanelError::Init(ResponseState failure, Action next, Carried carried) {
    state = failure;
    onNext = std::move(next);
    widAccessDenied->SetActive(state == ResponseState::ACCESS_DENIED);
    widNetworkError->SetActive(state == ResponseState::NETWORK_ERROR);
    widRequestError->SetActive(state == ResponseState::REQUEST_ERROR);
    // ShowDiskFull also fills in the advice, so it runs only for a server error. Its answer
    // decides between the two sections, which are never both active.
    const bool isDiskFull = state == ResponseState::SERVER_ERROR && ShowDiskFull(carried);
    widServerError->SetActive(state == ResponseState::SERVER_ERROR && !isDiskFull);
    widDiskFull->SetActive(isDiskFull);
    widUpdateClient->SetActive(state == ResponseState::UPDATE_CLIENT);
}

bool PanelError::IsDiskFull() {
    // A server elsewhere has a disk of its own.
    if (!Config::Text("API_HOST").empty() || !Paths::hasData()) return false;
    // A disk that cannot be read counts as not full, which leaves the plain server error.
    const auto room = DiskRoom::Of(Paths::data());
    return room && room->isFull();
}

bool PanelError::ShowDiskFull(Carried carried) {
    if (!IsDiskFull()) return false;
    const auto room = DiskRoom::Of(Paths::data());
    // This is a second reading and may fail although the first succeeded; the plain server error
    // is shown then.
    if (!room) return false;
    // What was paid for, or else a finished run waiting for the server, is the player's first worry, and it is safe.
    const char* advice = "@error.disk.text";
    if (carried == Carried::StorePurchase)
        advice = "@error.disk.purchase";
    else if (KeptFinish::instance().IsSafe(AuthService::playerId()))
        advice = "@error.disk.kept";
    // The text receives the data folder, the mount point and the room left, in that order.
    widDiskFull->FindChild("advice")->GetComponent<Label>()->SetText(
        Format(Localization2::Get(advice), Paths::data().string(), room->mountPoint.string(), room->availableText()));
    return true;
}

// The version is always included. An empty player id or a log id of 0 or less drops its line, so
// the text may be just the heading and the version.
std::string PanelError::SupportText() {
    std::string text = "Slinkwell User Info\n- Client Version : v" + DeviceUtil::GetApplicationVersion();
    if (const std::string id = AuthService::playerId(); !id.empty()) text += "\n- User ID : " + id;
    if (GameService::lastErrorLogId > 0) text += "\n- LogId : " + std::to_string(GameService::lastErrorLogId);
    return text;
}

void PanelError::OnStart() {
    btnClose->onClick.Add({this, &PanelError::OnClick_Close});
    btnCopy->onClick.Add({this, &PanelError::OnClick_Copy});
}

void PanelError::OnClick_Close() {
    // The panel stays open and onNext is not run, so an outdated client gets no further by this
    // button.
    if (state == ResponseState::UPDATE_CLIENT) return DeviceUtil::OpenMarket();
    Close();
    // The member is emptied before the action runs, so a further click cannot run the same action
    // again. Closing has already been asked for by then, before a retry can open an error panel of
    // its own.
    std::exchange(onNext, nullptr)();
}

void PanelError::OnClick_Copy() {
    DeviceUtil::SetClipboard(SupportText());
    // Each click copies the text again, but a toast already showing is not joined by a second.
    if (!navigation().HasToastMessage()) navigation().ShowToastMessage("@error.copied", "Kit/ToastMessage");
}
