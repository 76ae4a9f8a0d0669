/*
 * Checks how the clock is read from the network and kept. One test feeds raw replies to the
 * parsers, and the fixture drives the real ServerTimeManager against small local servers. Each of
 * the source lists goes into the settings before the relaunch, then a test calls Sync, runs frames
 * until the state leaves Connecting and compares Now or the log. The fake host.clock supplies the
 * device time and the offset from UTC.
 */
#include "Engine/Scene/Time.h"
#include "Runtime/ServerTime/ServerTimeManager.h"
#include "Runtime/ServerTime/TimeReplies.h"
#include "Support/AppTest.h"
#include "Support/SocketServer.h"
#include "Support/TestServer.h"

namespace Kelmo {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using enum ServerTimeState;

const DateTime NEW_YEAR(2024, 1, 1);
// NTP counts seconds from 1900, so this is the 45,290 days up to 2024 times 86,400.
constexpr uint32_t NEW_YEAR_IN_NTP = 3'913'056'000;
const std::string DAYTIME = "\n60310 24-01-01 00:00:00 00 0 0 123.4 UTC(NIST) * \n";

// Builds the 48 bytes of a reply: 40 with the header in front, then seconds and fraction as four
// bytes each, highest byte first.
std::string NtpPacket(uint32_t seconds, uint32_t fraction = 0, char header = 0x1C) {
    std::string packet(40, '\0');
    packet.front() = header;
    for (const uint32_t word : {seconds, fraction}) {
        for (const int shift : {24, 16, 8, 0}) {
            packet += static_cast<char>(word >> shift);
        }
    }
    return packet;
}

// Cases without a time expect an empty result. A fraction of 1U << 31 is half of 2^32, hence
// 500ms. Cutting to 47 characters drops the last byte of the NTP packet, and in the daytime line
// the blank after UTC(NIST). The two-digit years 00 and 99 must come out as 2000 and 1999.
TEST(TimeRepliesTest, ReadsOnlyRepliesThatAreInOrder) {
    using namespace TimeReplies;
    const struct {
        std::optional<DateTime> (*read)(std::string_view);
        std::string reply;
        std::optional<DateTime> time;
    } cases[] = {
        {ReadNtp, NtpPacket(NEW_YEAR_IN_NTP, 1U << 31), NEW_YEAR + 500ms},
        {ReadNtp, NtpPacket(NEW_YEAR_IN_NTP) + "an extension", NEW_YEAR},
        {ReadNtp, NtpPacket(NEW_YEAR_IN_NTP).substr(0, 47)},
        {ReadNtp, NtpPacket(NEW_YEAR_IN_NTP, 0, 0x1B)},
        {ReadNtp, NtpPacket(0)},
        {ReadDaytime, DAYTIME, NEW_YEAR},
        {ReadDaytime, "\n51544 00-01-01 12:34:56 00 0 0 123.4 UTC(NIST) ", DateTime(2000, 1, 1, 12, 34, 56)},
        {ReadDaytime, "\n51543 99-12-31 23:59:59 00 0 0 123.4 UTC(NIST) ", DateTime(1999, 12, 31, 23, 59, 59)},
        {ReadDaytime, DAYTIME.substr(0, 47)},
        {ReadDaytime, DAYTIME.substr(1)},
        {ReadDaytime, ReplaceAll(DAYTIME, "01-01", "02-30")},
        {ReadDaytime, ReplaceAll(DAYTIME, "60310", "today")},
        {ReadHttpDate, "Mon, 01 Jan 2024 00:00:00 GMT", NEW_YEAR},
        {ReadHttpDate, "Monday, 01-Jan-24 00:00:00 GMT"},
    };
    for (const auto& [read, reply, time] : cases) {
        EXPECT_EQ(read(reply), time) << testing::PrintToString(reply);
    }
}

class ServerTimeTest : public AppTest {
protected:
    using Servers = std::vector<std::string>;

    // The settings must be in place before Relaunch, and the log is cleared after it so that
    // PassCount sees just the passes a test starts.
    ServerTimeManager& Launch(Servers pages = {}, Servers ntp = {}, Servers daytime = {}) {
        settings.values["time.pages"] = std::move(pages);
        settings.values["time.ntp_servers"] = std::move(ntp);
        settings.values["time.daytime_servers"] = std::move(daytime);
        Relaunch();
        log.clear();
        return ServerTimeManager::Instance();
    }

    // Returns at once if no pass is under way, as after a resume that starts none.
    void Finish(const ServerTimeManager& manager) {
        RunUntil([&] { return manager.State.AsEnum() != Connecting; });
    }

    auto PassCount() const { return std::ranges::count(log, "Sync ticks", &LogEntry::message); }
};

// The kinds are tried in the order pages, NTP, daytime, and inside a kind a bad or dead server
// gives way to the next.
TEST_F(ServerTimeTest, TakesTheTimeFromTheFirstKindOfSourceThatAnswers) {
    host.clock->utcOffset = 9h;
    const TestServer page(TestServer::Reply{.headers = {{"Date", "Tue, 02 Jan 2024 00:00:00 GMT"}}});
    const TestServer badPage(TestServer::Reply{.headers = {{"Date", "today"}}});
    const SocketServer ntp(Transport::Datagram, NtpPacket(NEW_YEAR_IN_NTP + 3600));
    const SocketServer badNtp(Transport::Datagram, "short");
    const SocketServer daytime(Transport::Stream, DAYTIME);
    // Carries a wrong year and 5,000 extra characters, so the third case gives NEW_YEAR only if
    // this reply is passed over.
    const SocketServer wordyDaytime(Transport::Stream, ReplaceAll(DAYTIME, "24-", "25-") + std::string(5000, ' '));

    const struct {
        Servers pages, ntp, daytime;
        DateTime utc;
    } cases[] = {
        {{badPage.Url(), TestServer::DEAD_URL, page.Url()}, {ntp.Address()}, {daytime.Address()}, NEW_YEAR + 24h},
        {{badPage.Url()}, {badNtp.Address(), ntp.Address()}, {daytime.Address()}, NEW_YEAR + 1h},
        {{}, {SocketServer::DEAD_ADDRESS}, {wordyDaytime.Address(), daytime.Address()}, NEW_YEAR},
    };
    for (const auto& sources : cases) {
        ServerTimeManager& manager = Launch(sources.pages, sources.ntp, sources.daytime);
        manager.Sync();
        // A second call during a running pass must not start another, which PassCount confirms.
        manager.Sync();
        Finish(manager);
        EXPECT_EQ(manager.State.AsEnum(), Available);
        EXPECT_EQ(PassCount(), 1);
        // Now is local time, hence the 9 hours on top of the source's UTC.
        EXPECT_LT(std::chrono::abs(manager.Now() - (sources.utc + 9h)), 1s);
    }
    // One question over all three cases: in the first a page answers before NTP is asked, and the
    // third lists a dead address instead.
    EXPECT_THAT(ntp.Questions(), ElementsAre('\x1B' + std::string(47, '\0')));

    Launch({}, {}, {wordyDaytime.Address()});
    std::optional<NetworkTime> answer;
    NistClient::GetNetworkTime(3, [&](bool isSuccess, DateTime time) { answer = {isSuccess, time}; });
    RunUntil([&] { return answer.has_value(); });
    EXPECT_FALSE(answer->isSuccess);
    // A failure still calls back, with this date as a filler, so callers have to look at
    // isSuccess.
    EXPECT_EQ(answer->time, DateTime(1000, 1, 1));
}

TEST_F(ServerTimeTest, AResumeUndoesAChangeOfTheDevicesClock) {
    const SocketServer ntp(Transport::Datagram, NtpPacket(NEW_YEAR_IN_NTP));
    ServerTimeManager& manager = Launch({}, {ntp.Address()});
    const auto comeBack = [&] {
        for (const bool isPaused : {true, false}) {
            host.input->Push(PauseEvent{isPaused});
            RunFrames();
        }
        Finish(manager);
    };
    comeBack();
    // Before the first Sync a pause and resume leaves the state at Ready.
    EXPECT_EQ(manager.State.AsEnum(), Ready);

    manager.Sync();
    Finish(manager);
    // Moves the device clock two days ahead; unless the resume syncs anew, Now would be 48 hours
    // off.
    host.clock->start += 48h;
    comeBack();
    EXPECT_LT(std::chrono::abs(manager.Now() - NEW_YEAR), 1s);
}

TEST_F(ServerTimeTest, RetriesAfterPausesThatDoubleUpToALimitUntilItIsDestroyed) {
    ServerTimeManager& manager = Launch();
    manager.Sync();
    manager.Sync();
    EXPECT_EQ(manager.State.AsEnum(), Fail);
    // With no sources a pass fails at once. Added up, the checks fall at 2.8, 3.2, 8.8 and 9.2
    // seconds, which brackets a first wait of 3 seconds and a second of 6.
    for (const auto& [seconds, passes] : {std::pair{2.8, 1}, {0.4, 2}, {5.6, 2}, {0.4, 3}}) {
        RunSeconds(seconds);
        EXPECT_EQ(PassCount(), passes);
    }

    // Makes the long waits pass within the 100 frames, so that the doubling runs into its limit,
    // the largest 32-bit int.
    Time::Current().timeScale = 1e12f;
    RunFrames(100);
    EXPECT_EQ(log.back().message, "time sync failed retry 2147483647");

    manager.Object().Destroy();
    // Lets the destruction take effect before the count is taken; a retry still waiting must go
    // with the object.
    RunFrames();
    const auto passes = PassCount();
    RunFrames(10);
    EXPECT_EQ(PassCount(), passes);
}

TEST_F(ServerTimeTest, TimeStampsCountLocalSeconds) {
    host.clock->start = std::chrono::sys_seconds(60s);
    host.clock->utcOffset = 1h;
    EXPECT_EQ(ServerTimeManager::Instance().TimestampUnix(), 3660);
    // The large number is the seconds from the start of year 1 to 1970; both stamps include the
    // hour of offset.
    EXPECT_EQ(ServerTimeManager::Instance().Timestamp(), 62'135'596'800 + 3660);
}

} // namespace
} // namespace Kelmo
