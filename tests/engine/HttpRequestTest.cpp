/*
 * Runs real requests against a server on the local machine and steps the engine until they finish.
 * The server is told beforehand how to treat a path: serve it, redirect it, cut it short or stall
 * it. A request reports through status, text, error and progress, and a failure shows up as a text
 * in error.
 */
#include "engine/net/HttpRequest.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

namespace {

struct HttpRequestTest : EngineTest {
    HttpRequest fetch(const std::string& url, float timeout = 30)
    {
        HttpRequest request(url, timeout);
        // Frames must go on while waiting, as the request is polled from the same thread that
        // steps the engine.
        EXPECT_TRUE(stepUntil([&] { return request.isDone(); }));
        return request;
    }

    LoopbackServer server;
};

TEST_F(HttpRequestTest, FollowsARedirectToALargeBinaryBody)
{
    // Zero bytes come first, so a body handled as a C string would end up empty.
    const std::string body = std::string(300'000, '\0') + "end";
    server.redirect("/old", "/new?a=1");
    server.serve("/new", body);
    const HttpRequest request = fetch(server.url("/old"));
    EXPECT_EQ(request.error(), "");
    EXPECT_EQ(request.status(), 200);
    // Compared inside EXPECT_TRUE so that a failure doesn't print 300,000 bytes.
    EXPECT_TRUE(request.text() == body);
    EXPECT_THAT(server.requests(), testing::ElementsAre("/old", "/new?a=1"));
}

TEST_F(HttpRequestTest, EveryFailureEndsWithAnError)
{
    const std::string localFile = "file://" + userFolder + "/log.txt";
    server.cut("/cut");
    server.stall("/stall");
    server.redirect("/loop", "/loop");
    // A web address must not lead to a file on this machine, neither through a redirect nor when
    // asked for directly.
    server.redirect("/escape", localFile);
    const std::pair<std::string, const char*> cases[] = {
        {server.url("/missing"), "404"},     {server.url("/cut"), "partial"}, {server.url("/loop"), "redirects"},
        {server.url("/escape"), "protocol"}, {localFile, "protocol"},         {"", "URL"}};
    for (const auto& [url, problem] : cases)
        EXPECT_THAT(fetch(url).error(), testing::HasSubstr(problem)) << url;
    EXPECT_THAT(fetch(server.url("/stall"), 0.2f).error(), testing::HasSubstr("Timeout"));
}

TEST_F(HttpRequestTest, AStalledRequestShowsItsProgressAndHoldsNoOtherUp)
{
    server.stall("/slow", "12345678");
    server.serve("/quick", "hello");
    std::optional<HttpRequest> slow(server.url("/slow"));
    EXPECT_TRUE(stepUntil([&] { return slow->progress() == 0.5f; }));
    const HttpRequest quick = fetch(server.url("/quick"));
    EXPECT_FALSE(slow->isDone());
    // Drops the request while it is unfinished, then runs a frame to show that the engine carries
    // on without it.
    slow.reset();
    step();
    EXPECT_EQ(quick.text(), "hello");
}

} // namespace
