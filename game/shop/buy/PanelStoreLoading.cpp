/*
 * Switches a panel between waiting for the store and reporting a failure, with an interruption
 * held from OnAwake until the panel closes or is destroyed. OnFailed changes the look and, when
 * the store names a file it could not keep, fills the label with UnkeptAdvice's text.
 */
#include "game/shop/buy/PanelStoreLoading.h"

#include "framework/services/store/IAPControl.h"
#include "framework/ui/localization/Localization2.h"
#include "platform/base/text/Format.h"
#include "platform/io/DiskRoom.h"
#include "platform/io/Files.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/visuals/Label.h"

using namespace Engine;

namespace {

/// Why the store could not keep purchases in `file`, and what to do about it, as for the game's other files.
std::string UnkeptAdvice(const std::filesystem::path& file) {
    const auto text = [](const char* key) { return Tavrin::Localization2::Get(key); };
    // A full disk is looked for first, so it decides the advice even if the file is also locked.
    // When the room cannot be read, write access decides.
    if (const auto room = DiskRoom::Of(file.parent_path()); room && room->isFull())
        return Format(text("@store.unkept.full"), file.string(), room->mountPoint.string(), room->availableText());
    return Format(text(Files::MayWrite(file) ? "@store.unkept.other" : "@store.unkept.locked"), file.string());
}

} // namespace

void PanelStoreLoading::Describe(Fields& fields) {
    PanelBase::Describe(fields);
    ENGINE_FIELDS(fields, widLoading, widFailed, lblFailed, btnClose);
}

void PanelStoreLoading::OnFailed() {
    ShowLook(true);
    // With no such file, the label keeps the text it had.
    if (const auto file = Tavrin::IAPControl::instance().unkeptIn(); file && lblFailed)
        lblFailed->SetText(UnkeptAdvice(*file));
}

void PanelStoreLoading::OnAwake() {
    interruption.Begin();
    ShowLook(false);
}

void PanelStoreLoading::OnStart() {
    if (btnClose) btnClose->onClick.Add({this, [this] { Close(); }});
}

void PanelStoreLoading::ShowLook(bool failed) {
    if (widLoading) widLoading->SetActive(!failed);
    if (widFailed) widFailed->SetActive(failed);
}

void PanelStoreLoading::OnClose() {
    interruption.End();
}

void PanelStoreLoading::OnDestroy() {
    PanelBase::OnDestroy();
    // Covers a panel destroyed without being closed. After an ordinary close, End is called a
    // second time.
    interruption.End();
}
