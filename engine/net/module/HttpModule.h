#pragma once
// What the network module (built from HttplibConnection.cpp as a shared object of its own) and
// the game agree on: its file name and the one function it exports.
namespace engine {

class HttpConnection;

inline constexpr const char* kHttpModuleFile = "throttle-yard-http.so";
inline constexpr const char* kHttpConnectSymbol = "throttle_yard_http_connect";
// Makes a connection object the caller owns (never null).
using HttpConnectFunction = HttpConnection* (*)(const char* url);

}  // namespace engine
