/*
 * Turns page views and events into complete request URLs and sends them one after another from a
 * queue. The public log methods fill in an AnalyticsHit and pass it to sendRequest, which appends
 * the URL and starts the coroutine processQueue. The static analytics names the active client;
 * sendRequest and resurrectQueue do nothing on another instance. On pause or exit the waiting URLs
 * move to the preference store, and onCreate or a resume moves them back.
 */
#include "platform/analytics/UsageAnalytics.h"

#include "foundation/application/VRXApplication.h"
#include "foundation/build/vrxBuildInfo.h"
#include "foundation/prefs/LocalPlayerPrefs.h"
#include "platform/analytics/AnalyticsHit.h"
#include "platform/analytics/AnalyticsLogger.h"

#include <ctime>

namespace {

const Registered<UsageAnalytics> registered;

constexpr std::string_view pixelPath = "/__utm.gif?";
constexpr std::string_view _archivedURLSeperator = "||~||";
constexpr std::string_view _playerPrefsKey = "_UnfinishedRequests";
constexpr std::string_view version = vrxBuildInfo::BUNDLE_VERSION;
// How much longer a request may go on after the queue has stopped waiting for it.
constexpr float overdueSeconds = 30;

int secondsSince1970()
{
    return static_cast<int>(std::time(nullptr));
}

} // namespace

void UsageAnalytics::describe(Type<UsageAnalytics>& type)
{
    type.field("ignoreBootSignal", &UsageAnalytics::ignoreBootSignal)
        .field("debug", &UsageAnalytics::debug)
        .field("trackingCode", &UsageAnalytics::trackingCode)
        .field("domain", &UsageAnalytics::domain)
        .field("host", &UsageAnalytics::host)
        .field("wwwTimeout", &UsageAnalytics::wwwTimeout);
}

void UsageAnalytics::onCreate()
{
    if (analytics) {
        Log::info("Found existing analytics client.  Commiting suidicide to avoid multiple instances.");
        return object().destroy();
    }
    // Leaving before analytics is set keeps the client off: sendRequest drops its hits, the queue
    // stays empty, and the null _logger is not reached.
    if (trackingCode.empty() || domain.empty() || host.empty())
        return Log::info("Analytics is off. It needs a tracking code, a domain and a host.");

    if (debug && VRXApplication::isEditor())
        _logger = std::make_shared<AnalyticsDebugLogger>();
    else
        _logger = std::make_shared<AnalyticsEmptyLogger>();
    analytics = *this;
    object().setParent(nullptr);
    object().keepAcrossLoads();

    if (!ignoreBootSignal)
        countSession();
    logPageView("BOOTED=True");
    logPlainEvent("EV1-" + GetNicePlatformString());
    resurrectQueue();
}

void UsageAnalytics::onApplicationPause(bool paused)
{
    if (paused)
        persistQueue();
    else
        resurrectQueue();
}

void UsageAnalytics::countSession()
{
    // A stored 0 counts as not set. Starts at 1000 and 5000 give first 1000, previous 1000, count
    // 1, then first 1000, previous 1000, count 2, with 5000 stored for the third.
    const int now = secondsSince1970();
    firstTimeStamp = LocalPlayerPrefs::GetInt("FirstSessionTime");
    previousTimeStamp = LocalPlayerPrefs::GetInt("PreviousSessionTime");
    sessionCount = LocalPlayerPrefs::GetInt("SessionCount") + 1;
    if (firstTimeStamp == 0) {
        firstTimeStamp = now;
        LocalPlayerPrefs::SetInt("FirstSessionTime", now);
    }
    if (previousTimeStamp == 0)
        previousTimeStamp = now;
    LocalPlayerPrefs::SetInt("PreviousSessionTime", now);
    LocalPlayerPrefs::SetInt("SessionCount", sessionCount);
}

void UsageAnalytics::logPageView()
{
    logPageView(VRXApplication::loadedLevelName());
}

void UsageAnalytics::logPageView(std::string page)
{
    sendRequest({page, page});
}

void UsageAnalytics::logPageView(std::string page, std::string pageTitle)
{
    sendRequest({page, pageTitle});
}

void UsageAnalytics::logEvent(std::string page, std::string category, std::string action)
{
    sendRequest({page, page, category, action});
}

void UsageAnalytics::logEvent(std::string page, std::string pageTitle, std::string category, std::string action)
{
    sendRequest({page, pageTitle, category, action});
}

// Four strings and a number mean page, category, action, label and value, while four strings alone
// mean page, title, category and action.
void UsageAnalytics::logEvent(std::string page, std::string category, std::string action, std::string label, int value)
{
    sendRequest({page, page, category, action, label, value});
}

void UsageAnalytics::logEvent(std::string page, std::string pageTitle, std::string category, std::string action,
                              std::string label, int value)
{
    sendRequest({page, pageTitle, category, action, label, value});
}

void UsageAnalytics::logPlainEvent(std::string eventStr)
{
    // In an editor the boot event "EV1-Editor" is sent as "Editor_EV1-Editor".
    const std::string page = VRXApplication::isEditor() ? "Editor_" + eventStr : eventStr;
    sendRequest({page, page}, true);
}

void UsageAnalytics::TriggerGameInstalledInfo()
{
    // Both reports end by storing the running version, so the next call with the same version
    // returns early. With "1.2" stored and "1.3" running, the page is
    // "UPDATE_INSTALL,PREV=1.2,CURR=1.3".
    if (LocalPlayerPrefs::GetInt("InstallCounted_Once") == 0) {
        LocalPlayerPrefs::SetInt("InstallCounted_Once", 1);
        logPageView("FIRST_INSTALL=True");
        logPlainEvent("EV0-" + GetNicePlatformString());
    } else {
        const std::string installed = LocalPlayerPrefs::GetString("VerInstalled", "0");
        if (installed == version)
            return;
        Log::info("Game just got updated from version [{}] to version [{}].", installed, version);
        logPageView(fmt::format("UPDATE_INSTALL,PREV={},CURR={}", installed, version));
    }
    LocalPlayerPrefs::SetString("VerInstalled", version);
}

std::string UsageAnalytics::GetNicePlatformString()
{
    // Android is tested before Linux because its compilers define both macros.
    if (VRXApplication::isEditor())
        return "Editor";
#if defined(__ANDROID__)
    return "Android";
#elif defined(__linux__)
    return "Linux";
#elif defined(_WIN32)
    return "Windows";
#elif defined(__APPLE__)
    return VRXApplication::platform() == Application::Device::phone ? "IOS" : "Mac";
#else
    return fmt::format("Other_{}", enumName(VRXApplication::platform()));
#endif
}

void UsageAnalytics::sendRequest(AnalyticsHit hit, bool plainEvent)
{
    if (analytics.get() != this)
        return;
    // One leading slash is dropped: on Windows with version 1.3, both "/menu" and "menu" become
    // "/QLM-PLAT=Windows,menu,VER=1.3".
    if (!plainEvent)
        hit.page = fmt::format("/QLM-PLAT={},{},VER={}", GetNicePlatformString(),
                               hit.page.substr(hit.page.starts_with('/') ? 1 : 0), version);
    // The query gets the time of queueing. Retries and archived URLs are sent again as they stand,
    // not rebuilt.
    _requestQueue.push_back(
        fmt::format("{}{}{}", host, pixelPath, hit.query(trackingCode, domain, secondsSince1970())));
    start(processQueue());
}

// A request that fails goes to the back, and the queue rests until the next hit or resume.
Routine UsageAnalytics::processQueue()
{
    // One run at a time empties the queue; a second start returns here, and the loop of the first
    // picks up the new URL.
    if (std::exchange(_queueIsProcessing, true))
        co_return;
    std::erase_if(overdue, std::mem_fn(&HttpRequest::isDone));

    while (!_requestQueue.empty()) {
        // The URL leaves the queue before the first wait, so other hits, or persistQueue, can
        // change the queue while this coroutine is suspended.
        const std::string url = std::move(_requestQueue.front());
        _requestQueue.pop_front();
        _logger->logStartRequest(url);
        // With the default wwwTimeout of 15, the queue waits 15 seconds and the request itself may
        // run for 45.
        HttpRequest request(url, wwwTimeout + overdueSeconds);
        for (const float deadline = Time::realNow() + wwwTimeout; !request.isDone() && Time::realNow() < deadline;)
            co_await nextFrame();

        if (request.isDone() && request.error().empty()) {
            _logger->logSuccessfulRequest(url);
            continue;
        }
        if (request.isDone())
            _logger->logFailedRequest(url, request.error());
        else
            overdue.push_back(std::move(request));
        _requestQueue.push_back(url);
        // Leaving the loop rather than the coroutine lets the flag be cleared; with it still set,
        // later starts would return at once.
        break;
    }
    _queueIsProcessing = false;
}

void UsageAnalytics::persistQueue()
{
    if (_requestQueue.empty())
        return;
    _logger->log(fmt::format("[Saving {} unsent requests]", _requestQueue.size()));
    // New URLs are added to those already stored: "a" in the store and b, c in the queue give
    // "a||~||b||~||c".
    std::string archive = LocalPlayerPrefs::GetString(_playerPrefsKey);
    for (const std::string& url : std::exchange(_requestQueue, {}))
        archive.append(archive.empty() ? "" : _archivedURLSeperator).append(url);
    LocalPlayerPrefs::SetString(_playerPrefsKey, archive);
}

void UsageAnalytics::resurrectQueue()
{
    if (analytics.get() != this)
        return;
    const std::string lines = replaceAll(LocalPlayerPrefs::GetString(_playerPrefsKey), _archivedURLSeperator, "\n");
    if (lines.empty())
        return;
    for (const std::string_view url : split(lines, '\n'))
        if (!url.empty())
            _requestQueue.emplace_back(url);
    // Clearing the store keeps the next resume from queueing the same URLs again.
    LocalPlayerPrefs::SetString(_playerPrefsKey, "");
    _logger->log(fmt::format("[Resurrected {} unsent requests]", _requestQueue.size()));
    start(processQueue());
}
