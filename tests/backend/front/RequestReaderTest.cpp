/*
 * Feeds HTTP requests to a RequestReader, whole, in pieces and byte by byte, and checks the steps
 * it answers, what it read, the room it holds and the work it spends. Add takes bytes as they
 * come, and Next goes on to a request that came along with the last; both answer a Step. The
 * protocol cases come from a JSON table: Joined builds their bytes and ReadAll turns them into a
 * Read, which is compared for both ways of cutting. The reader keeps its state between calls, so
 * the order of Add and Next matters.
 */
#include "backend/front/RequestReader.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <iostream>
#include <set>
#include <string>

using Backend::Front::RequestReader;
using Step = RequestReader::Step;

namespace {

/// Each byte read is appended, searched for a line end or copied into the body, perhaps moved once to the front, and,
/// in a head, parsed once: a read that cost more would grow with the square of its bytes somewhere.
constexpr double MOST_WORK_PER_BYTE = 4;

// The outcome of one request, compared and printed as a whole. Fields that say nothing for a step
// stay empty, so that two outcomes of that step are equal.
struct Read {
    Step step;
    std::string path;
    std::string body;
    bool keepAlive;
    /// Whether a head that was read asks to be told to go on before its body.
    bool expectsContinue = false;
    /// What answers a request refused as bad.
    int status = 0;

    bool operator==(const Read&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Read& read) {
    return out << int(read.step) << ' ' << read.path << " [" << read.body.substr(0, 40) << "] " << read.keepAlive
               << " continue " << read.expectsContinue << " status " << read.status;
}

/// All at once, or byte by byte, as a slow client or a cut network would send it.
Read ReadAll(const std::string& bytes, bool byteByByte, size_t largestBody) {
    RequestReader reader(largestBody);
    Step step = Step::MORE;
    if (byteByByte) {
        // Stops at the first step other than MORE, so bytes after a finished or refused request
        // are not given.
        for (size_t at = 0; at < bytes.size() && step == Step::MORE; ++at) step = reader.Add(bytes.substr(at, 1));
    } else {
        step = reader.Add(bytes);
    }
    // A request cut off within its head has none to ask yet, hence the check first.
    const bool expectsContinue = reader.hasHead() && reader.head().expectsContinue;
    if (step == Step::BAD) return {step, "", "", false, false, reader.refusal()};
    // Unfinished or too large: path and body stay empty, but a head that was read still tells
    // whether the client waits to be told to go on.
    if (step != Step::DONE) return {step, "", "", false, expectsContinue};
    return {step, reader.head().path, std::string(reader.body()), reader.head().keepAlive, expectsContinue};
}

/// Texts, and texts with how many times they repeat.
std::string Joined(const nlohmann::json& pieces) {
    if (pieces.is_string()) return pieces;
    std::string joined;
    for (const nlohmann::json& piece : pieces) {
        if (piece.is_string()) {
            joined += piece.get<std::string>();
        } else {
            // A pair of a text and a count: ["ab", ["c", 3]] gives abccc.
            for (int i = 0; i < piece[1].get<int>(); ++i) joined += piece[0].get<std::string>();
        }
    }
    return joined;
}

/// Reads every request in `bytes`, given in pieces of `piece`, and answers the work done for each byte read.
double WorkPerByte(const std::string& bytes, size_t piece, size_t largestBody) {
    RequestReader reader(largestBody);
    int requests = 0;
    for (size_t at = 0; at < bytes.size(); at += piece) {
        // One piece may end several requests, so Next is called until it wants more bytes. That is
        // also the answer at the end of the stream, provided it is made of whole requests.
        Step step = reader.Add(std::string_view(bytes).substr(at, piece));
        for (; step == Step::DONE; step = reader.Next()) ++requests;
        EXPECT_EQ(step, Step::MORE) << "at byte " << at;
    }
    // Without this, a reader that finished no request could still pass for a cheap one.
    EXPECT_GT(requests, 0);
    return double(reader.work()) / double(bytes.size());
}

} // namespace

TEST(RequestReader, ReadsRequestsHoweverTheyAreCutAndRefusesWhatTheProtocolForbids) {
    std::ifstream file(REQUEST_CASES);
    ASSERT_TRUE(file) << REQUEST_CASES;
    const nlohmann::json table = nlohmann::json::parse(file);
    const size_t largestBody = table["largestBody"];
    const std::pair<std::string, Step> steps[] = {
        {"done", Step::DONE}, {"more", Step::MORE}, {"too large", Step::TOO_LARGE}, {"bad", Step::BAD}};
    for (const nlohmann::json& test : table["cases"]) {
        const std::string bytes = Joined(test["bytes"]);
        // The table must name one of the four steps, since what find answers is used without a
        // check.
        const Step step =
            std::ranges::find(steps, test["read"].get<std::string>(), &std::pair<std::string, Step>::first)->second;
        const bool expectsContinue = test.value("continue", false);
        // A case that is read to its end must give path, body and keepAlive. `continue` and
        // `status` may be left out and then mean false and 400.
        const Read expected = step == Step::DONE
                                  ? Read{step, test["path"], Joined(test["body"]), test["keepAlive"], expectsContinue}
                              : step == Step::BAD ? Read{step, "", "", false, false, test.value("status", 400)}
                                                  : Read{step, "", "", false, expectsContinue};
        EXPECT_EQ(ReadAll(bytes, false, largestBody), expected) << test["why"];
        EXPECT_EQ(ReadAll(bytes, true, largestBody), expected) << test["why"] << ", byte by byte";
    }
}

TEST(RequestReader, RefusesABodyTooLargeAsSoonAsItsLengthIsKnown) {
    RequestReader reader(4);
    // Five bytes promised against a limit of four: the head alone decides, before a byte of the
    // body has come.
    EXPECT_EQ(reader.Add("POST /js HTTP/1.1\r\nHost: a\r\nContent-Length: 5\r\n\r\n"), Step::TOO_LARGE);
    EXPECT_TRUE(reader.hasHead());
    EXPECT_TRUE(reader.oversized());
    EXPECT_EQ(reader.head().path, "/js");
    // Its body cannot be told from a next request, which is never read.
    EXPECT_EQ(reader.Add("12345POST /js HTTP/1.1\r\nHost: a\r\n\r\n"), Step::TOO_LARGE);
    EXPECT_EQ(reader.Next(), Step::TOO_LARGE);
}

TEST(RequestReader, GivesABodyRoomAsItComesInStepsThatDoubleUpToWhatItsHeadGave) {
    constexpr size_t LENGTH = 1'000'000, PIECE = 1000, ONE_READ = 16 * 1024;
    RequestReader reader(2 * LENGTH);
    // The length written out here must equal LENGTH, which is what the loop below sends.
    ASSERT_EQ(reader.Add("POST /js HTTP/1.1\r\nHost: a\r\nContent-Length: 1000000\r\n\r\n"), Step::MORE);
    EXPECT_LT(reader.held(), 1000u) << "a head that promises a body holds its room before any of it has come";
    EXPECT_GE(reader.expected(), LENGTH);
    EXPECT_EQ(reader.bodyLength(), LENGTH);
    Step step = Step::MORE;
    std::set<size_t> rooms;
    bool overheld = false;
    for (size_t arrived = PIECE; arrived <= LENGTH; arrived += PIECE) {
        step = reader.Add(std::string(PIECE, 'a'));
        // At 17,000 bytes the bound is 34,000, so the step from 16 KB to 32 KB, which is 32,768,
        // fits. Up to 8 KB the room of one read is the bound instead. The flag gathers what would
        // otherwise be up to a thousand failures.
        overheld |= reader.body().capacity() > std::max(2 * arrived, ONE_READ);
        rooms.insert(reader.body().capacity());
    }
    EXPECT_FALSE(overheld) << "a body held more than twice what had come of it";
    // 16 KB, 32 KB and so on to 512 KB, and then the length.
    EXPECT_EQ(rooms.size(), 7u) << "the room grew in more steps than doubling takes";
    EXPECT_EQ(reader.body().capacity(), LENGTH) << "more room than the body needs";
    EXPECT_EQ(step, Step::DONE);
    EXPECT_EQ(reader.body(), std::string(LENGTH, 'a'));
}

TEST(RequestReader, ReadsRequestsThatCameTogetherOneAfterAnother) {
    RequestReader reader(100);
    const std::string request = "POST /js/a HTTP/1.1\r\nHost: a\r\nContent-Length: 1\r\n\r\n";
    // The empty line after the first body belongs to no request and is skipped. The third request
    // has its head but not its one byte of body, so the second Next answers MORE until "3" comes.
    ASSERT_EQ(reader.Add(request + "1\r\n" + request + "2" + request), Step::DONE);
    EXPECT_EQ(reader.body(), "1");
    ASSERT_EQ(reader.Next(), Step::DONE);
    EXPECT_EQ(reader.body(), "2");
    EXPECT_EQ(reader.Next(), Step::MORE);
    EXPECT_EQ(reader.Add("3"), Step::DONE);
    EXPECT_EQ(reader.body(), "3");
    EXPECT_FALSE(reader.hasNext());
    // Next lets go of the finished request and its room; a fresh reader's is the measure.
    EXPECT_EQ(reader.Next(), Step::MORE);
    EXPECT_EQ(reader.held(), RequestReader(100).held())
        << "waiting for the next request, it holds the room of the last";
    EXPECT_EQ(reader.Add(request + "4"), Step::DONE);
    EXPECT_EQ(reader.body(), "4");
}

TEST(RequestReader, CostsTheSameForEachByteWhateverTheRequestsHoldAndHoweverTheyAreCut) {
    constexpr size_t MEGABYTE = 1 << 20;
    const std::string head = "POST /js/api/ping HTTP/1.1\r\nHost: a\r\n";
    std::string body = head + "Content-Length: " + std::to_string(MEGABYTE) + "\r\n\r\n" + std::string(MEGABYTE, 'b');
    // These aim at the parts that hold little body for their bytes: blank lines before each
    // request, chunks of one byte, and heads of some 15,000 bytes.
    std::string emptyLines, chunks = head + "Transfer-Encoding: chunked\r\n\r\n", longHeads;
    while (emptyLines.size() < MEGABYTE) emptyLines += "\r\n\n" + head + "\r\n";
    while (chunks.size() < MEGABYTE) chunks += "1;x\r\nc\r\n";
    // Each chunk above takes 8 bytes on the wire for one of body. The last chunk is followed by a
    // trailer field, which has to be read too before the request is done.
    chunks += "0\r\n" + std::string(16, 'X') + ": 1\r\n\r\n";
    while (longHeads.size() < MEGABYTE) longHeads += head + "X-Pad: " + std::string(15'000, 'p') + "\r\n\r\n";

    const std::pair<const char*, const std::string&> streams[] = {
        {"a body", body}, {"empty lines", emptyLines}, {"one-byte chunks", chunks}, {"long heads", longHeads}};
    for (const auto& [name, bytes] : streams)
        for (const size_t piece : {size_t(1), size_t(7), size_t(16 * 1024)}) {
            // The limit is twice the longest body, so no stream is refused for its size and what
            // is measured is reading alone.
            const double work = WorkPerByte(bytes, piece, 2 * MEGABYTE);
            EXPECT_LE(work, MOST_WORK_PER_BYTE) << name << " in pieces of " << piece;
            std::cout << name << " in pieces of " << piece << ": " << work << " bytes of work per byte\n";
        }
}
