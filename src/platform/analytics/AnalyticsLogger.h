/*
 * Lets the analytics client report on its requests without knowing whether anything is recorded.
 * Both loggers share one interface: one discards what it is told, the other writes it to a file.
 */
#pragma once

#include <filesystem>
#include <string_view>

// Where the analytics client notes what becomes of its requests.
class IAnalyticsLogger {
public:
    // Virtual, so that deleting a logger through this interface also destroys the derived part,
    // such as the debug logger's path.
    virtual ~IAnalyticsLogger() = default;

    virtual void log(std::string_view data) = 0;
    virtual void logStartRequest(std::string_view url) = 0;
    virtual void logSuccessfulRequest(std::string_view url) = 0;
    virtual void logFailedRequest(std::string_view url, std::string_view error) = 0;
};

// Stands in when no log is wanted, so that calls need no null test.
class AnalyticsEmptyLogger : public IAnalyticsLogger {
public:
    void log(std::string_view) override {}
    void logStartRequest(std::string_view) override {}
    void logSuccessfulRequest(std::string_view) override {}
    void logFailedRequest(std::string_view, std::string_view) override {}
};

// Appends dated lines to Documents/AnalyticsLog.txt in the game's data folder.
class AnalyticsDebugLogger : public IAnalyticsLogger {
public:
    AnalyticsDebugLogger();

    void log(std::string_view data) override;
    void logStartRequest(std::string_view url) override;
    void logSuccessfulRequest(std::string_view url) override;
    void logFailedRequest(std::string_view url, std::string_view error) override;

private:
    // Set once in the constructor; log opens it anew for each line.
    std::filesystem::path file;
};
