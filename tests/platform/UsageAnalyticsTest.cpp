/*
 * Sends analytics hits to a local HTTP server and checks their content, order and survival.
 * Booting a client loads a scene with the component pointed at that server, and each successful
 * boot queues two hits of its own before those of the test. receive() waits for requests and moves
 * a shared position forward, so that each call returns only the titles not seen before.
 */
#include "support/EngineTest.h"

#include "foundation/prefs/LocalPlayerPrefs.h"
#include "platform/analytics/AnalyticsHit.h"
#include "platform/analytics/UsageAnalytics.h"
#include "support/LoopbackServer.h"

using testing::ElementsAre;
using testing::EndsWith;

namespace {

class UsageAnalyticsTest : public EngineTest {
protected:
    static constexpr const char* pixel = "/__utm.gif";

    UsageAnalyticsTest() { server.serve(pixel, "GIF"); }

    // Boots a client by loading a scene. An empty tracking code gives one that is not set up.
    UsageAnalytics& boot(const std::string& trackingCode = "Q-1")
    {
        load("objects: [{name: client, components: {UsageAnalytics: {domain: abc, trackingCode: '" + trackingCode +
             "', host: '" + server.url("") + "'}}}]");
        return *at("client").get<UsageAnalytics>();
    }

    // The titles of the next hits that the server gets.
    std::vector<std::string> receive(std::size_t count)
    {
        // Counts from what earlier calls have consumed, since the server keeps every request. A
        // timeout fails the test but still returns what has come in.
        EXPECT_TRUE(stepUntil([&] { return server.requests().size() >= seen + count; }));
        std::vector<std::string> titles;
        for (const auto requests = server.requests(); seen < requests.size(); ++seen) {
            // Skips the six characters of "utmdt=" and reads up to the next ampersand. The title
            // stays escaped, so expectations contain forms like "%3d".
            const std::string rest = requests[seen].substr(requests[seen].find("utmdt=") + 6);
            titles.push_back(rest.substr(0, rest.find('&')));
        }
        return titles;
    }

    LoopbackServer server;
    std::size_t seen = 0;
};

TEST(AnalyticsHitTest, HashesAndEscapes)
{
    EXPECT_EQ(AnalyticsHit::domainHash(""), 0);
    // 97, the code of "a", plus 97 times 16384 makes 1589345.
    EXPECT_EQ(AnalyticsHit::domainHash("a"), 1589345);
    // The same number appears in the cookie part of the full hit below, whose domain is "abc".
    EXPECT_EQ(AnalyticsHit::domainHash("abc"), 37651568);
    // A space becomes a plus and a real plus is escaped. Hex digits are lower case, and a letter
    // outside ASCII is escaped byte by byte in UTF-8.
    EXPECT_EQ(AnalyticsHit::escaped("a b+(*)~é\n/"), "a+b%2b(*)~%c3%a9%0a%2f");
}

TEST_F(UsageAnalyticsTest, HitsHaveTheirParametersInOrder)
{
    UsageAnalytics& client = boot();
    client.logEvent("/my page", "cat", "act", "lab", 7);
    client.logEvent("page", "cat", "act");
    client.logEvent("page", "", "act");
    // Two hits from the boot come first, so the three events have the indices 2 to 4.
    receive(5);
    const std::vector<std::string> hits = server.requests();
    EXPECT_THAT(hits.at(1), testing::HasSubstr("&utmp=%2fEV1-Linux&"));
    // Random and time-based numbers are matched by pattern only. The slash that begins the title
    // stays in utmdt, but in utmp it moves to the front of the whole path. The separators inside
    // the campaign cookie are escaped twice, hence "%257C".
    EXPECT_THAT(
        hits.at(2),
        testing::MatchesRegex(
            R"(/__utm\.gif\?utmwv=4\.8\.8&utmn=[0-9]+&utmhn=abc&utmcs=UTF-8&utmsr=1280x720&utmsc=24-bit&utmul=en-us)"
            R"(&utmje=0&utmfl=-&utmdt=%2fmy\+page&utmhid=[0-9]+&utmr=-&utmp=%2fQLM-PLAT%3dLinux%2cmy\+page%2cVER%3d1\.0\.1)"
            R"(&utmac=Q-1&utmcc=__utma%3d37651568(\.[0-9]+){4}\.2%3b%2b__utmz%3d37651568\.[0-9]+\.1\.1\.utmcsr%3d\(direct\))"
            R"(%257Cutmccn%3d\(direct\)%257Cutmcmd%3d\(none\)%3b&utme=5\(cat\*act\*lab\)\(7\)&utmt=event&gaq=1)"));
    EXPECT_THAT(hits.at(3), EndsWith("&utme=5(cat*act)&utmt=event&gaq=1"));
    // Without a category the hit carries no event fields and ends with the cookies, like a page
    // view.
    EXPECT_THAT(hits.at(4), EndsWith("(none)%3b"));
}

TEST_F(UsageAnalyticsTest, AnInstallAndAnUpdateAreEachReportedOnce)
{
    boot().TriggerGameInstalledInfo();
    EXPECT_THAT(receive(4), ElementsAre("BOOTED%3dTrue", "EV1-Linux", "FIRST_INSTALL%3dTrue", "EV0-Linux"));

    restart();
    UsageAnalytics& client = boot();
    // The version saved by the first run is still current, so this call sends nothing.
    client.TriggerGameInstalledInfo();
    // Pretends that an older version was installed. The next call reports the update and saves the
    // current version, which silences the one after it.
    LocalPlayerPrefs::SetString("VerInstalled", "1.0.0");
    client.TriggerGameInstalledInfo();
    client.TriggerGameInstalledInfo();
    // Serves as an end mark: a surplus report would arrive before it and break the expected list.
    client.logPageView();
    EXPECT_THAT(receive(4),
                ElementsAre("BOOTED%3dTrue", "EV1-Linux", "UPDATE_INSTALL%2cPREV%3d1.0.0%2cCURR%3d1.0.1", "test"));
    EXPECT_EQ(UsageAnalytics::sessionCount, 2);
}

// The boot hit fails while "EV1-Linux" waits behind it. The failed one must then join the back of
// the queue, so the order after the recovery is reversed. The three failures are an error status,
// a dropped connection and a server that never answers.
TEST_F(UsageAnalyticsTest, AFailedHitGoesToTheBackAndSurvivesAPause)
{
    const std::function<void()> failures[] = {[&] { server.serve(pixel, "", 404); }, [&] { server.cut(pixel); },
                                              [&] { server.stall(pixel); }};
    for (const auto& fail : failures) {
        restart();
        fail();
        UsageAnalytics& client = boot();
        EXPECT_THAT(receive(1), ElementsAre("BOOTED%3dTrue"));
        // The first pause saves the waiting hit, and a later one the failed hit, once it is back in the queue.
        EXPECT_TRUE(stepUntil([&] {
            step(10);
            client.persistQueue();
            // The separator appears only if two hits are saved together, which proves that the
            // failed one has returned.
            return contains(LocalPlayerPrefs::GetString("_UnfinishedRequests"), "||~||");
        }));

        server.serve(pixel, "GIF");
        client.resurrectQueue();
        EXPECT_THAT(receive(2), ElementsAre("EV1-Linux", "BOOTED%3dTrue"));
        // Restoring must clear the saved text, or the same hits would be sent again after the next
        // start.
        EXPECT_EQ(LocalPlayerPrefs::GetString("_UnfinishedRequests"), "");
    }
}

TEST_F(UsageAnalyticsTest, OnlyOneClientThatIsSetUpSendsAnything)
{
    // Without a tracking code the client never becomes the shared instance, and its page view is
    // dropped.
    boot("").logPageView("unheard");
    EXPECT_FALSE(UsageAnalytics::analytics);
    boot();
    boot();
    step();
    EXPECT_EQ(Scenes::findAll<UsageAnalytics>().size(), 1u);
    UsageAnalytics::analytics->logPageView("last");
    // Had the second client sent its boot hits as well, they would arrive ahead of "last".
    EXPECT_THAT(receive(3), ElementsAre("BOOTED%3dTrue", "EV1-Linux", "last"));
}

} // namespace
