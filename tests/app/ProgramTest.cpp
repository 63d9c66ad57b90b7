#include "app/Program.h"

#include <gmock/gmock.h>

#include "tests/support/TempFolder.h"

using namespace testing;

TEST(Program, AKeyOfTheWrongLengthStopsTheStartAndIsNotShown) {
    const TempFolder folder;
    const ProgramOptions options{.dataDir = folder.path() / "data",
                                 .configFile = folder.Write("config.json", R"({"TAVRIN_AES_KEY": "too short"})"),
                                 .seed = 1};
    EXPECT_THAT([&] { Program{options}; },
                ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("TAVRIN_AES_KEY"), Not(HasSubstr("too short")))));
    EXPECT_FALSE(std::filesystem::exists(options.dataDir));
}
