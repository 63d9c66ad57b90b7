#include <gtest/gtest.h>

#include "app/ComponentTypes.h"
#include "platform/assets/Templates.h"

TEST(PackagedAssets, AllLoad) {
    RegisterComponentTypes();
    for (const std::string& problem : Engine::Templates::CheckAll()) ADD_FAILURE() << problem;
}
