/*
 * Checks that a question sent to a server comes back as its bytes or as an error text, over
 * datagrams and streams alike. The servers run inside the test, and Await gives the reply to what
 * Sockets::Ask started. The last test replaces the name look-up with one that blocks, to show that
 * waiting for it is not done on the frame.
 */
#include "Engine/Scene/Sockets.h"
#include "Support/AppTest.h"
#include "Support/SocketServer.h"

#include <future>

namespace Kelmo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using SocketTest = AppTest;

TEST_F(SocketTest, ExchangesDatagramsAndReadsStreamsToTheirEnd) {
    // The length is given because the reply has a zero byte in its middle, which has to survive.
    const SocketServer udp(Transport::Datagram, std::string("po\0ng", 5));
    EXPECT_EQ(Await(Sockets::Ask({Transport::Datagram, udp.Address("localhost"), 0, "ping"}, 10)).bytes,
              std::string("po\0ng", 5));
    EXPECT_THAT(udp.Questions(), ElementsAre("ping"));

    // Too long for one datagram or one usual read, so the stream has to be gathered to its end.
    // The reply is exactly as long as the question allows, which still counts as fitting.
    const std::string speech(300'000, 'x');
    const SocketServer tcp(Transport::Stream, speech);
    EXPECT_EQ(Await(Sockets::Ask({Transport::Stream, tcp.Address(), 0, "", speech.size()}, 10)).bytes, speech);
}

TEST_F(SocketTest, ReportsWhatWentWrong) {
    for (const Transport transport : {Transport::Datagram, Transport::Stream}) {
        const SocketServer silent(transport, std::nullopt);
        // One byte more than the 10 that the question below allows.
        const SocketServer wordy(transport, std::string(11, 'x'));
        // A datagram server learns of its client from what it is sent, so there has to be a
        // message; a stream is opened by connecting.
        const std::string message = transport == Transport::Datagram ? "?" : "";
        // Port 65536 is one past the highest, so that address counts as no server rather than one
        // that refuses.
        for (const auto& [server, cause] : {std::pair<std::string, std::string>{silent.Address(), "in time"},
                                            {wordy.Address(), "too large"},
                                            {SocketServer::DEAD_ADDRESS, "refused"},
                                            {"127.0.0.1", "refused"},
                                            {"127.0.0.1:65536", "no server"},
                                            {"", "no server"}}) {
            const SocketReply reply = Await(Sockets::Ask({transport, server, 1, message, 10}, 1));
            EXPECT_THAT(reply.error, HasSubstr(cause)) << server;
            EXPECT_EQ(reply.bytes, "") << server;
        }
    }
}

TEST_F(SocketTest, ALookUpThatHangsHoldsUpNeitherAFrameNorTheQuit) {
    std::promise<std::optional<uint32_t>> address;
    // The look-up blocks in get() until the promise is fulfilled. The future is shared because a
    // plain one can be neither copied with the function nor read twice.
    host.sockets = std::make_shared<PosixSocketClient>(
        nullptr, [answer = address.get_future().share()](const std::string&) { return answer.get(); });
    Relaunch();

    EXPECT_THAT(Await(Sockets::Ask({Transport::Stream, "slow.invalid:13"}, 3)).error, HasSubstr("in time"));
    Sockets::Ask({Transport::Stream, "slow.invalid:13"}, 3);
    RunFrames(2);
    Quit();
    // Set only after Quit has returned, which shows that quitting did not wait for it. A look-up
    // that is still blocked can now end.
    address.set_value(std::nullopt);
}

} // namespace
} // namespace Kelmo
