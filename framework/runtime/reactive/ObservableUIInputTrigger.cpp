/*
 * Registers the trigger with a text field and passes the field's text on to subscribers at each
 * notice, reading it afresh from the bound `input`.
 */
#include "framework/runtime/reactive/ObservableUIInputTrigger.h"

namespace Tavrin::Reactive {

using Texts = Engine::Stream<std::string>;

Texts ObservableUIInputTrigger::OnChangeAsObservable(Engine::Ref<Engine::TextInput> field) {
    input = field;
    // Without a field nothing is registered, and the caller gets a stream that has no values.
    if (!input) return Texts::Empty();
    input->onChange.Add({this, &ObservableUIInputTrigger::Change});
    return onChange.stream();
}

Texts ObservableUIInputTrigger::OnSubmitAsObservable(Engine::Ref<Engine::TextInput> field) {
    input = field;
    if (!input) return Texts::Empty();
    input->onSubmit.Add({this, &ObservableUIInputTrigger::Submit});
    return onSubmit.stream();
}

// These send a copy, since a subscriber may change the field before the next has heard.
void ObservableUIInputTrigger::Change() {
    // A later call without a field empties `input`, so it is tested again here.
    if (input) onChange.OnNext(std::string(input->text()));
}

void ObservableUIInputTrigger::Submit() {
    if (input) onSubmit.OnNext(std::string(input->text()));
}

void ObservableUIInputTrigger::RaiseOnCompletedOnDestroy() {
    onChange.OnCompleted();
    onSubmit.OnCompleted();
}

} // namespace Tavrin::Reactive
