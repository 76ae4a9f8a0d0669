/*
 * Puts one question to web pages, NTP servers or daytime servers and gives the same kind of answer
 * for all three. Each client sends its request, has `TimeReplies` read the reply as UTC, and
 * passes the outcome through `Answer`, which makes it local time or fills in a substitute. Pages
 * and daytime servers share `AskInRandomOrder`; the NTP client asks just the server it is given.
 * The callback versions run the same tasks through `Report`.
 */
#include "Runtime/ServerTime/TimeClients.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Settings.h"
#include "Engine/Scene/Http.h"
#include "Engine/Scene/Sockets.h"
#include "Runtime/Extensions/ZefUtilExtensions.h"
#include "Runtime/ServerTime/TimeReplies.h"

namespace Kelmo {
namespace {

constexpr uint16_t NTP_PORT = 123;
constexpr uint16_t DAYTIME_PORT = 13;
/// No leap second, version 3, from a client.
constexpr char NTP_REQUEST_HEADER = 0x1B;

using Question = Task<std::optional<DateTime>> (*)(std::string server, int timeout);

Task<std::optional<DateTime>> AskPage(std::string page, int timeout) {
    const HttpResponse response = co_await Http::Get(std::move(page), timeout);
    const auto date = response.headers.find("date");
    // The body is not looked at, but an error status still rejects the page, even one that carries
    // a date.
    if (!response.IsSuccess() || date == response.headers.end()) {
        Log::Info("not found time");
        co_return std::nullopt;
    }
    co_return TimeReplies::ReadHttpDate(date->second);
}

Task<std::optional<DateTime>> AskDaytime(std::string server, int timeout) {
    const SocketReply reply = co_await Sockets::Ask({Transport::Stream, std::move(server), DAYTIME_PORT}, timeout);
    // Nothing is sent, since a daytime server speaks as soon as it is connected to. An empty reply
    // needs no test here: `ReadDaytime` turns down whatever is too short.
    co_return TimeReplies::ReadDaytime(reply.bytes);
}

Task<std::optional<DateTime>> AskInRandomOrder(std::string setting, Question ask, int timeout) {
    // A local list, because the loop is suspended at each question and the names have to outlive
    // that. An empty list ends in no answer without a connection.
    std::vector<std::string> servers = Settings::Current().List(setting);
    for (const std::string& server : ZefUtilExtensions::Shuffle(servers)) {
        Log::Info("Connect {}", server);
        if (const auto utc = co_await ask(server, timeout)) {
            co_return utc;
        }
    }
    co_return std::nullopt;
}

NetworkTime Answer(std::optional<DateTime> utc, DateTime onFailure) {
    // `onFailure` is taken as local time already and is not converted.
    return {utc.has_value(), utc ? utc->ToLocalTime() : onFailure};
}

// Takes the task and the callback by value, so both live in this coroutine while it waits, after
// the caller has returned. On failure the callback still gets a time, and has to look at the flag
// first.
Task<> Report(Task<NetworkTime> question, TimeCallback callback) {
    const NetworkTime answer = co_await question;
    callback(answer.isSuccess, answer.time);
}

} // namespace

Task<NetworkTime> InternetTime::GetTimeAsync(int timeout) {
    const auto utc = co_await AskInRandomOrder("time.pages", AskPage, timeout);
    co_return Answer(utc, DateTime::Now());
}

void InternetTime::GetTime(TimeCallback callback, int timeout) {
    Report(GetTimeAsync(timeout), std::move(callback));
}

Task<NetworkTime> NtpClient::GetNetworkTimeAsync(std::string server, int timeout) {
    Log::Info("Connect to {}", server);
    // Everything after the first byte stays zero. The size matters as well: it is that of a whole
    // NTP header.
    std::string packet(TimeReplies::NTP_PACKET_SIZE, '\0');
    packet.front() = NTP_REQUEST_HEADER;
    const SocketReply reply = co_await Sockets::Ask({Transport::Datagram, server, NTP_PORT, packet}, timeout);
    co_return Answer(TimeReplies::ReadNtp(reply.bytes), DateTime::Now());
}

void NtpClient::GetNetworkTime(std::string server, int timeout, TimeCallback callback) {
    Report(GetNetworkTimeAsync(std::move(server), timeout), std::move(callback));
}

Task<NetworkTime> NistClient::GetNetworkTimeAsync(int timeout) {
    co_return Answer(co_await AskInRandomOrder("time.daytime_servers", AskDaytime, timeout), DateTime(1000, 1, 1));
}

void NistClient::GetNetworkTime(int timeout, TimeCallback callback) {
    Report(GetNetworkTimeAsync(timeout), std::move(callback));
}

} // namespace Kelmo
