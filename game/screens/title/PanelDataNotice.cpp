/*
 * Writes the path of the data folder into the panel's advice text as the panel awakes.
 */
#include "game/screens/title/PanelDataNotice.h"

#include "framework/ui/localization/Localization2.h"
#include "platform/base/Paths.h"
#include "platform/base/text/Format.h"
#include "platform/widgets/visuals/Label.h"

using namespace Engine;

void PanelDataNotice::OnAwake() {
    PanelBase::OnAwake();
    SceneObject* advice = object().FindChild("card/message/advice");
    Label* label = advice ? advice->GetComponent<Label>() : nullptr;
    // Without an advice label or a data folder, the text stays as the template has it.
    if (!label || !Paths::hasData()) return;
    label->SetText(Format(Tavrin::Localization2::Get(label->text()), Paths::data().string()));
}
