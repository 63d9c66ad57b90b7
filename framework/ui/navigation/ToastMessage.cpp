/*
 * Stores a toast's text, id and end callback, and offers its steps as named actions for callback
 * lists.
 */
#include "framework/ui/navigation/ToastMessage.h"

#include "framework/ui/localization/Localization2.h"
#include "platform/assets/Fields.h"
#include "platform/widgets/visuals/Label.h"

namespace Tavrin {

void ToastMessage::Describe(Engine::Fields& fields) {
    fields.Add("lblMessage", lblMessage).Required();
    fields.Add("height", _height);
    fields.AddAction("SetMessage",
                     Engine::Fields::NamedAction(this, [this](const std::string& message) { SetMessage(message); }));
    fields.AddAction("Show", Engine::Action(this, [this] { Show(); }));
    fields.AddAction("Stop", Engine::Action(this, [this] { Stop(); }));
}

void ToastMessage::SetMessage(const std::string& message, int id) {
    lblMessage->SetText(Localization2::GetIfKey(message));
    // The "SetMessage" action passes no id, so it puts -1 here and replaces an id that was given
    // earlier.
    messageId = id;
}

void ToastMessage::Show(Engine::Action callback) {
    onEnded = std::move(callback);
    ended = false;
}

} // namespace Tavrin
