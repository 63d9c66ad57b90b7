#include "app/Program.h"

#include <gmock/gmock.h>

#include "tests/support/TempFolder.h"

using namespace testing;

TEST(Program, AKeyOfTheWrongLengthStopsTheStartAndIsNotShown) {
    const TempFolder folder;
    // Settings stay laid over one another. With a server elsewhere, nothing else at the start meets the body's key.
    const std::pair<const char*, const char*> cases[] = {
        {"ENC_SALT", R"({"ENC_SALT": "too short", "API_HOST": "https://example.org/js"})"},
        {"ENC_SALT", R"({"ENC_SALT": "too short 24 characters."})"},
        {"TAVRIN_AES_KEY", R"({"TAVRIN_AES_KEY": "too short"})"}};
    for (const auto& [setting, config] : cases) {
        const ProgramOptions options{
            .dataDir = folder.path() / "data", .configFile = folder.Write("config.json", config), .seed = 1};
        EXPECT_THAT([&] { Program{options}; },
                    ThrowsMessage<std::runtime_error>(AllOf(HasSubstr(setting), Not(HasSubstr("too short")))))
            << config;
        EXPECT_FALSE(std::filesystem::exists(options.dataDir));
    }
}
