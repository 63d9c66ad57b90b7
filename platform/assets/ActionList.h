#pragma once

#include "platform/assets/Fields.h"
#include "platform/base/CallbackList.h"

namespace Engine {

/// The callback list of buttons, tweeners and dialogs. A template can fill it with named actions, and it can carry a
/// result to the entries that ask for one.
class ActionList : public CallbackList<> {
public:
    /// Adds a one-shot entry that receives whatever `SetResult` wrote last: false, if nothing was written.
    void AddForResult(Delegate<void(bool)> callback);
    void SetResult(bool value) { *result = value; }

private:
    friend struct FieldType<ActionList>;
    struct Authored {
        Ref<Component> target;
        std::string action;
        std::string argument;
    };

    void AddAuthored(Authored entry);

    std::vector<Authored> authored;
    std::shared_ptr<bool> result = std::make_shared<bool>(false);
};

/// One entry or a list of them, each "Action", "object.Action", "object.Type.Action" or any of them with ":argument".
/// Without an object, the nearest of the list's own object and its ancestors that has the action is meant; of an
/// object's components, the first that offers it, or the first of that type.
template <>
struct FieldType<ActionList> {
    static void Read(const FieldReader& reader, ActionList& list);
    static void Copy(const ActionList& from, ActionList& to, const Remap& remap);
};

} // namespace Engine
