#pragma once

#include "engine/net/HttpRequest.h"
#include "game.h"

#include <deque>

class IAnalyticsLogger;
struct AnalyticsHit;

// Sends page views and events to a web-analytics service, one request at a time, and keeps the unsent ones in the
// preference store while the application is paused. Without a code, a domain and a host it never opens a connection.
class UsageAnalytics : public Component {
public:
    // None while no client is set up.
    static inline Ref<UsageAnalytics> analytics;
    // Of this run; the time stamps are seconds since 1970.
    static inline int firstTimeStamp = 0;
    static inline int previousTimeStamp = 0;
    static inline int sessionCount = 0;

    // Leaves the session count and time stamps alone.
    bool ignoreBootSignal = false;
    // Logs requests to a file, in an editor only.
    bool debug = false;
    std::string trackingCode;
    std::string domain;
    // With its scheme: "https://stats.example.org".
    std::string host;
    // Real seconds.
    float wwwTimeout = 15;

    // The title is the page unless one is given, and the page is the scene.
    void logPageView();
    void logPageView(std::string page);
    void logPageView(std::string page, std::string pageTitle);
    void logEvent(std::string page, std::string category, std::string action);
    void logEvent(std::string page, std::string pageTitle, std::string category, std::string action);
    void logEvent(std::string page, std::string category, std::string action, std::string label, int value);
    void logEvent(std::string page, std::string pageTitle, std::string category, std::string action, std::string label,
                  int value);
    // Its page is not wrapped in platform and version.
    void logPlainEvent(std::string eventStr);

    // Reports a first install or an update, once for each version.
    void TriggerGameInstalledInfo();
    static std::string GetNicePlatformString();

    void persistQueue();
    void resurrectQueue();
    void OnApplicationExit() { persistQueue(); }

    static void describe(Type<UsageAnalytics>& type);

private:
    void onCreate() override;
    void onApplicationPause(bool paused) override;

    static void countSession();
    void sendRequest(AnalyticsHit hit, bool plainEvent = false);
    Routine processQueue();

    std::shared_ptr<IAnalyticsLogger> _logger;
    std::deque<std::string> _requestQueue;
    bool _queueIsProcessing = false;
    // Requests that took too long but may still arrive.
    std::vector<HttpRequest> overdue;
};
