/*
 * Checks HTTP requests against servers that run inside the test, from redirections and form fields
 * to failures and cancelling. A request is started through Http and goes on while frames run;
 * Await gives its response. Failures arrive as text in the response's error, not as exceptions.
 */
#include "Engine/Scene/Http.h"
#include "Support/AppTest.h"
#include "Support/TestServer.h"

namespace Kelmo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;
using Reply = TestServer::Reply;

using HttpTest = AppTest;

TEST_F(HttpTest, GetsTheBodyAndHeadersAtTheEndOfARedirection) {
    const TestServer server([](const TestServer::Request& request) -> Reply {
        if (request.path == "/old") {
            // The Stale header belongs to the redirection alone and must not show up among those
            // of the final reply.
            return {.status = 302, .headers = {{"Location", "/new"}, {"Stale", "yes"}}};
        }
        // The explicit length keeps the zero byte, which shows that the body is not cut off there.
        return {.body = std::string("a\0b", 3), .headers = {{"Date", "Mon, 01 Jan 2024 00:00:00 GMT"}}};
    });
    const HttpResponse response = Await(Http::Get(server.Url("/old")));
    EXPECT_TRUE(response.IsSuccess());
    EXPECT_EQ(response.body, std::string("a\0b", 3));
    // The server sent "Date"; the lookup has to work in lower case.
    EXPECT_EQ(response.headers.at("date"), "Mon, 01 Jan 2024 00:00:00 GMT");
    EXPECT_FALSE(response.headers.contains("stale"));
}

TEST_F(HttpTest, FormFieldsAndQueryValuesArriveAsTheyWere) {
    const TestServer server(Reply{});
    // Mixes characters that have a meaning in URLs and forms with a line break and Korean text, so
    // a missed escape would alter or split the value.
    const std::string awkward = "a+b /=&%\n퍼즐";
    const std::string large(100'000, 'x');
    Await(Http::Post(server.Url("/?query=" + Http::EscapeUrl(awkward)), {{"data", awkward}, {"large", large}}));
    EXPECT_EQ(server.Requests().at(0).method, "POST");
    EXPECT_THAT(server.Requests().at(0).fields,
                ElementsAre(Pair("data", awkward), Pair("large", large), Pair("query", awkward)));
}

TEST_F(HttpTest, ReportsWhatWentWrong) {
    // Tight limits keep the test short: a stall may last one second, and a body of 1001 bytes is
    // one too many. The client is replaced before the relaunch so that the new run uses it.
    host.http = std::make_shared<CurlHttpClient>(host.clock, HttpLimits{.stallSeconds = 1, .replyBytes = 1000});
    Relaunch();
    const std::string localFile = "file://" + (info.assetFolder / "settings.toml").string();
    const TestServer missing(Reply{.status = 404});
    const TestServer large(Reply{.body = std::string(1001, 'x')});
    const TestServer stalled(Reply{.stalls = true});
    // Redirects to a file on disk, which must be refused just like asking for that file directly.
    const TestServer sly(Reply{.status = 302, .headers = {{"Location", localFile}}});

    for (const auto& [url, cause] : {std::pair<std::string, std::string>{missing.Url(), "404"},
                                     {large.Url(), "too large"},
                                     {stalled.Url(), "Timeout"},
                                     {sly.Url(), "Unsupported protocol"},
                                     {localFile, "Unsupported protocol"},
                                     {TestServer::DEAD_URL, "connect"},
                                     {"", "URL"}}) {
        EXPECT_THAT(Await(Http::Get(url)).error, HasSubstr(cause)) << url;
    }
}

TEST_F(HttpTest, FramesGoOnWhileARequestWaitsAndKeepToRealTime) {
    const TestServer server(Reply{.stalls = true});
    const auto request = Http::Get(server.Url(), 1);
    RunFrames(2);
    // The server stalls, so two frames later the request is still open. It then has to fail while
    // the clock reads less than 2.
    EXPECT_FALSE(request.IsDone());
    EXPECT_FALSE(Await(request).IsSuccess());
    EXPECT_LT(host.clock->Now(), 2);

    Http::Get(server.Url());
    RunFrames();
    Quit(); // Cancels the request.
}

} // namespace
} // namespace Kelmo
