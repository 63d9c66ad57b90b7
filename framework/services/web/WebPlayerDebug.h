#pragma once

/// The console of a browser's page. Outside a browser, what is written to it is dropped.
namespace Tavrin::WebPlayerDebug {

void Log(const auto& /*msg*/) {}
void LogWarning(const auto& /*msg*/) {}
void LogError(const auto& /*msg*/) {}

} // namespace Tavrin::WebPlayerDebug
