/*
 * Keeps a short history of requests and their replies in a deque, with the newest at the front,
 * and turns it into texts for the error report.
 */
#include "game/server/wire/DumpLog.h"

#include <nlohmann/json.hpp>

#include "platform/base/text/DateTime.h"

using Engine::Json;

namespace {

constexpr size_t DUMPED_REQUESTS = 5;
constexpr size_t LONGEST_DUMPED_TEXT = 4096;

} // namespace

std::string DumpLog::RR::ToString() const {
    // "res" is null while no reply has been recorded. The cut at 4096 bytes can also split a
    // character, which the replacing dump below tolerates.
    const Json record = {{"now", now}, {"api", api}, {"req", req}, {"res", res ? Json(*res) : Json()}};
    // What came back in place of a reply need not be UTF-8.
    return record.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void DumpLog::Create(std::string api, std::string_view request) {
    requests.push_front({Engine::DateTime::UtcNow().ToString("yyyy-MM-dd HHmmss"), std::move(api),
                         std::string(request.substr(0, LONGEST_DUMPED_TEXT))});
    if (requests.size() > DUMPED_REQUESTS) requests.pop_back();
}

void DumpLog::AppendResponse(std::string_view response) {
    // A second call for the same request overwrites the first text.
    if (!requests.empty()) requests.front().res = response.substr(0, LONGEST_DUMPED_TEXT);
}

Json DumpLog::ToJSON() const {
    Json list = Json::array();
    for (const RR& request : requests) list.push_back(request.ToString());
    return list;
}
