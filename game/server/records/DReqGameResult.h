#pragma once

#include <string>

/// A finished play, on its way to the server.
struct DReqGameResult {
    bool clear = false;
    /// 0 for the endless mode.
    int stage = 0;
    /// The endless score, or a cleared stage's best time in milliseconds.
    int score = 0;
    int food = 0;
    /// The play log, the action log and the item log.
    std::string logd;
    std::string loge;
    std::string logi;
};
