/*
 * Reports each problem that the template check finds as a separate failure, after registering the
 * component types and a check that data keys exist in BindingInfos.
 */
#include <gtest/gtest.h>

#include "app/ComponentTypes.h"
#include "framework/ui/binding/BindingInfos.h"
#include "platform/assets/Assets.h"
#include "platform/assets/Templates.h"

TEST(PackagedAssets, AllLoad) {
    RegisterComponentTypes();
    Engine::Assets::SetNameCheck(
        "data key", [](const std::string& key) { return Tavrin::BindingInfos::instance()[key] != nullptr; });
    for (const std::string& problem : Engine::Templates::CheckAll()) ADD_FAILURE() << problem;
}
