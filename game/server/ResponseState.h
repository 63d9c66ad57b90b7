#pragma once

#include "platform/base/Enum.h"

/// How a call to the game server ended.
enum class ResponseState {
    OK = 0,
    ACCESS_DENIED = 1,
    NETWORK_ERROR = 10,
    REQUEST_ERROR = 20,
    UPDATE_CLIENT = 50,
    SERVER_ERROR = 90,
};
ENGINE_ENUM(ResponseState, OK, ACCESS_DENIED, NETWORK_ERROR, REQUEST_ERROR, UPDATE_CLIENT, SERVER_ERROR)
