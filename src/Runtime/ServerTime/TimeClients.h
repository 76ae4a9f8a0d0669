#pragma once

#include "Engine/Core/Action.h"
#include "Engine/Core/DateTime.h"
#include "Engine/Core/Task.h"

// The three ways of asking the network for the time. Each answers exactly once and never throws; with no server to
// ask it fails within the call. A time-out is in seconds, for each server.
namespace Kelmo {

struct NetworkTime {
    bool isSuccess = false;
    /// Local time. After a failure it is the device's; for the daytime client, 1000-01-01.
    DateTime time;
};

using TimeCallback = Action<bool, DateTime>;

/// The date header of the first page of "time.pages" that has one, tried in random order.
namespace InternetTime {

Task<NetworkTime> GetTimeAsync(int timeout);
void GetTime(TimeCallback callback, int timeout);

} // namespace InternetTime

/// One NTP server: "host:port", or just the host.
namespace NtpClient {

Task<NetworkTime> GetNetworkTimeAsync(std::string server, int timeout);
void GetNetworkTime(std::string server, int timeout, TimeCallback callback);

} // namespace NtpClient

/// The first of "time.daytime_servers" that makes sense, tried in random order.
namespace NistClient {

Task<NetworkTime> GetNetworkTimeAsync(int timeout);
void GetNetworkTime(int timeout, TimeCallback callback);

} // namespace NistClient

} // namespace Kelmo
