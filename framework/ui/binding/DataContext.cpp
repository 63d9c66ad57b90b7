/*
 * Keeps observable values by key, and changes them through their providers, so that whoever holds
 * a provider sees the new value.
 */
#include "framework/ui/binding/DataContext.h"

namespace Tavrin {

void DataContext<>::AddData(const std::string& type, std::shared_ptr<IDataProvider> dataProvider,
                            bool updateValueIfExists) {
    // For a new key, `[]` makes an empty slot, so the provider is stored whatever the flag says.
    std::shared_ptr<IDataProvider>& slot = data[type];
    if (slot && updateValueIfExists)
        slot->SetValue(dataProvider->Value());
    else
        slot = std::move(dataProvider);
}

IDataProvider* DataContext<>::GetData(std::string_view type) const {
    const auto found = data.find(type);
    return found == data.end() ? nullptr : found->second.get();
}

void DataContext<>::SetData(std::string_view type, DataValue value) {
    if (IDataProvider* provider = GetData(type)) provider->SetValue(std::move(value));
}

} // namespace Tavrin
