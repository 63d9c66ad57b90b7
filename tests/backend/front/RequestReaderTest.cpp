#include "backend/front/RequestReader.h"

#include <gtest/gtest.h>

#include <string>

using Backend::Front::RequestReader;
using Step = RequestReader::Step;

namespace {

struct Read {
    Step step;
    std::string path;
    std::string body;
    bool keepAlive;

    bool operator==(const Read&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Read& read) {
    return out << int(read.step) << ' ' << read.path << " [" << read.body << "] " << read.keepAlive;
}

/// All at once, or byte by byte, as a slow client or a cut network would send it.
Read ReadAll(const std::string& bytes, bool byteByByte, size_t largestBody = 1000) {
    RequestReader reader(largestBody);
    Step step = Step::MORE;
    if (byteByByte) {
        for (size_t at = 0; at < bytes.size() && step == Step::MORE; ++at) step = reader.Add(bytes.substr(at, 1));
    } else {
        step = reader.Add(bytes);
    }
    if (step != Step::DONE) return {step, "", "", false};
    return {step, reader.head().path, reader.body(), reader.head().keepAlive};
}

} // namespace

TEST(RequestReader, ReadsRequestsHoweverTheyAreCutAndRefusesAmbiguousOnes) {
    const std::string post = "POST /js/api/ping HTTP/1.1\r\n";
    const std::pair<std::string, Read> cases[] = {
        {"POST /js/api/ping?x=1 HTTP/1.1\r\nHost: a\r\nContent-Length: 5\r\n\r\nhello",
         {Step::DONE, "/js/api/ping", "hello", true}},
        {post + "Transfer-Encoding: chunked\r\n\r\n3;x=y\r\nhel\r\n2\r\nlo\r\n0\r\nX-Sum: 1\r\n\r\n",
         {Step::DONE, "/js/api/ping", "hello", true}},
        {"POST /js HTTP/1.1\nContent-Length: 2\n\nhi", {Step::DONE, "/js", "hi", true}},
        {"\r\nPOST /js HTTP/1.0\r\n\r\n", {Step::DONE, "/js", "", false}},
        {"POST /js HTTP/1.0\r\nConnection: Keep-Alive\r\n\r\n", {Step::DONE, "/js", "", true}},
        {post + "Connection: close\r\n\r\n", {Step::DONE, "/js/api/ping", "", false}},
        {post + "Content-Length: 9\r\n\r\nabc", {Step::MORE}},
        {post + "Content-Length: 9\r\n", {Step::MORE}},
        {post + "Content-Length: 1\r\nContent-Length: 2\r\n\r\nab", {Step::BAD}},
        {post + "Content-Length: 2\r\nTransfer-Encoding: chunked\r\n\r\n", {Step::BAD}},
        {post + "Transfer-Encoding: gzip, chunked\r\n\r\n", {Step::BAD}},
        {post + "Content-Length: -1\r\n\r\n", {Step::BAD}},
        {post + "Content-Length: 1x\r\n\r\n", {Step::BAD}},
        {post + "Content-Length: 99999999999999999999\r\n\r\n", {Step::BAD}},
        {post + "X-A: a\r\n b\r\n\r\n", {Step::BAD}},
        {post + "X-A : a\r\n\r\n", {Step::BAD}},
        {post + "Transfer-Encoding: chunked\r\n\r\nzz\r\n", {Step::BAD}},
        {post + "Transfer-Encoding: chunked\r\n\r\n1\r\nab\r\n", {Step::BAD}},
        {post + "Transfer-Encoding: chunked\r\n\r\n" + std::string(2000, '1'), {Step::BAD}},
        {post + "Transfer-Encoding: chunked\r\n\r\n1;" + std::string(1100, 'x') + "\r\na\r\n0\r\n\r\n", {Step::BAD}},
        {post + "X-A: " + std::string(20'000, 'a'), {Step::BAD}},
        {"POST /js HTTP/2.0\r\n\r\n", {Step::BAD}},
        {"POST js HTTP/1.1\r\n\r\n", {Step::BAD}},
        {"POST /j\x01s HTTP/1.1\r\n\r\n", {Step::BAD}},
        {"POST  /js HTTP/1.1\r\n\r\n", {Step::BAD}},
        {"P(ST /js HTTP/1.1\r\n\r\n", {Step::BAD}},
    };
    for (const auto& [bytes, expected] : cases) {
        EXPECT_EQ(ReadAll(bytes, false), expected) << bytes;
        EXPECT_EQ(ReadAll(bytes, true), expected) << bytes << " byte by byte";
    }
}

TEST(RequestReader, KeepsOnlyTheLargestBodyButReadsToItsEnd) {
    RequestReader reader(4);
    ASSERT_EQ(reader.Add("POST /js HTTP/1.1\r\nContent-Length: 10\r\n\r\n0123456789POST /js"), Step::DONE);
    EXPECT_TRUE(reader.oversized());
    EXPECT_EQ(reader.body(), "0123");
    EXPECT_TRUE(reader.hasNext());
    EXPECT_EQ(reader.Next(), Step::MORE);
    EXPECT_EQ(reader.Add(" HTTP/1.1\r\nContent-Length: 2\r\n\r\nok"), Step::DONE);
    EXPECT_FALSE(reader.oversized());
    EXPECT_EQ(reader.body(), "ok");
    EXPECT_FALSE(reader.hasNext());
}

TEST(RequestReader, ReadsRequestsThatCameTogetherOneAfterAnother) {
    RequestReader reader(100);
    const std::string request = "POST /js/a HTTP/1.1\r\nContent-Length: 1\r\n\r\n";
    ASSERT_EQ(reader.Add(request + "1" + request + "2" + request), Step::DONE);
    EXPECT_EQ(reader.body(), "1");
    ASSERT_EQ(reader.Next(), Step::DONE);
    EXPECT_EQ(reader.body(), "2");
    EXPECT_EQ(reader.Next(), Step::MORE);
    EXPECT_EQ(reader.Add("3"), Step::DONE);
    EXPECT_EQ(reader.body(), "3");
}
