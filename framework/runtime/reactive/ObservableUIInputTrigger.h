#pragma once

#include <string>

#include "platform/scene/streams/StreamTrigger.h"
#include "platform/scene/streams/Subject.h"
#include "platform/widgets/controls/TextInput.h"

namespace Tavrin::Reactive {

/// Turns the changes and submits of one text field into streams of its text, which complete when it is destroyed.
class ObservableUIInputTrigger : public Engine::StreamTrigger {
public:
    /// These bind the trigger to `field`. Without one the stream is empty.
    Engine::Stream<std::string> OnChangeAsObservable(Engine::Ref<Engine::TextInput> field);
    Engine::Stream<std::string> OnSubmitAsObservable(Engine::Ref<Engine::TextInput> field);

    void Change();
    void Submit();

protected:
    void RaiseOnCompletedOnDestroy() override;

private:
    Engine::Ref<Engine::TextInput> input;
    Engine::Subject<std::string> onChange, onSubmit;
};

} // namespace Tavrin::Reactive
