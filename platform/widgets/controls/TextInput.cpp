/*
 * Edits a string through `SetText`, which typing and Backspace both go through, so filtering, the
 * length limit and the change notice apply alike. `OnLayout` then derives what the label shows
 * from the text and the current selection.
 */
#include "platform/widgets/controls/TextInput.h"

#include <cmath>

#include "platform/base/text/Text.h"
#include "platform/scene/Time.h"
#include "platform/widgets/input/HitArea.h"
#include "platform/widgets/input/Touches.h"
#include "platform/widgets/visuals/Label.h"

namespace Engine {

void TextInput::Describe(Fields& fields) {
    fields.Add("text", typed);
    fields.Add("placeholder", placeholder).Names("text");
    ENGINE_FIELDS(fields, label, maxLength, onChange, onSubmit);
}

void TextInput::OnCreate() {
    HitArea::Of(object(), HitArea::FINGER);
    if (!label) label = object().GetComponentInChildren<Label>();
}

void TextInput::SetText(const std::string& value) {
    std::u32string characters = Text::ToCodePoints(value);
    // Control characters, line breaks among them, are dropped before the limit is applied, so they
    // use up none of it.
    std::erase_if(characters, [](char32_t character) { return character < U' '; });
    if (maxLength > 0 && int(characters.size()) > maxLength) characters.resize(maxLength);
    if (std::exchange(typed, Text::FromCodePoints(characters)) != typed) onChange.Invoke();
}

void TextInput::OnInput(const std::string& text) {
    if (enabled()) SetText(typed + text);
}

void TextInput::OnKey(Key key) {
    if (key == Key::Escape) Touches::Select(nullptr);
    if (key != Key::Backspace || typed.empty() || !enabled()) return;
    // Works on code points, since removing one byte could split a UTF-8 sequence.
    std::u32string characters = Text::ToCodePoints(typed);
    characters.pop_back();
    SetText(Text::FromCodePoints(characters));
}

void TextInput::OnSubmit() {
    // Deselecting comes first, so a callback that selects another object keeps its choice.
    Touches::Select(nullptr);
    if (enabled()) onSubmit.Invoke();
}

void TextInput::OnLayout() {
    if (!label) return;
    const bool editing = Touches::selected() == &object();
    const bool hinting = typed.empty() && !editing;
    // The caret shows for 0.6 of each second and goes only to the label, never into `typed`.
    const bool caretShows = editing && std::fmod(Time::realNow(), 1) < 0.6;
    label->SetText(hinting ? placeholder : caretShows ? typed + "|" : typed);
    label->alpha = hinting ? 0.6f : 1;
}

} // namespace Engine
