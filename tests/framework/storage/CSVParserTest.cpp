/*
 * Checks how text is cut into rows and cells, how a file's name and leading bytes settle its
 * delimiter and encoding, and how a background load hands over its table or its error.
 */
#include "framework/storage/convert/CSVParser.h"

#include <gtest/gtest.h>

#include <thread>

#include "tests/support/TempFolder.h"

using namespace Tavrin::CSV;
using namespace Tavrin::CSV::CSVParser;
using namespace std::string_literals;

TEST(CSVParser, CutsLinesIntoCells) {
    // An empty last cell is dropped unless it is quoted. A quote that is never closed stays in the
    // text, and the comma after it still cuts.
    const std::pair<const char*, Row> cases[] = {
        {"a,,b,", {"a", "", "b"}},          {", a ", {"", " a "}},
        {R"("x,y",z)", {"x,y", "z"}},       {R"("say ""hi""")", {R"(say "hi")"}},
        {R"("","b","")", {"", "b", ""}},    {R"("""",""a)", {R"(")", R"("a)"}},
        {R"("ab"cd,e)", {"ab", "cd", "e"}}, {R"("ab,c)", {R"("ab)", "c"}},
    };
    for (const auto& [line, cells] : cases) EXPECT_EQ(LoadFromString(line), Table{cells}) << line;

    // All three line endings cut, and the final one leaves an empty row behind.
    EXPECT_EQ(LoadFromString("x\r\ny\rz\n"), (Table{{"x"}, {"y"}, {"z"}, {}}));
    // Auto has no file name to go by here.
    EXPECT_THROW(LoadFromString("x", Delimiter::Auto), std::invalid_argument);
}

TEST(CSVParser, FilesTellTheirDelimiterAndEncoding) {
    const TempFolder folder;
    const Table expected{Row{"ñ,", "b"}};
    // The mark FF FE announces UTF-16LE, and the extension, in either case, selects the tab, so
    // the comma stays inside its cell.
    EXPECT_EQ(LoadFromFile(folder.Write("marked.TSV", "\xff\xfe\xf1\0,\0\t\0b\0"s)), expected);
    EXPECT_EQ(LoadFromFile(folder.Write("latin.Csv", "\"\xf1,\",b"), Delimiter::Auto, {"ISO-8859-1"}), expected);
    EXPECT_THROW(LoadFromFile(folder.Write("table.txt", "")), std::invalid_argument);
    EXPECT_THROW(LoadFromFile(folder.path() / "missing.csv"), std::runtime_error);
}

TEST(CSVParser, LoadingInTheBackgroundReportsThroughTheTask) {
    const TempFolder folder;
    // Steps the task to its end, then takes the table or rethrows the error.
    const auto finish = [](Engine::Async<Table>& task) {
        while (task.Step()) std::this_thread::yield();
        return task.await_resume();
    };
    auto good = LoadFromFileAsync(folder.Write("table.csv", "a\nb"));
    // A name without an extension is refused inside the task, not by this call.
    auto bad = LoadFromFileAsync(folder.path() / "table");
    EXPECT_EQ(finish(good), (Table{{"a"}, {"b"}}));
    EXPECT_THROW(finish(bad), std::invalid_argument);
}
