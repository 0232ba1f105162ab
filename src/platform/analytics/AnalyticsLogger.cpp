/*
 * Writes the analytics client's notes to a text file, one dated line each. The constructor
 * prepares the folder, and the three request methods only add a label before handing over to log,
 * which does all the writing.
 */
#include "platform/analytics/AnalyticsLogger.h"

#include "engine/core/Log.h"
#include "engine/host/Application.h"

#include <fstream>
#include <iomanip>

AnalyticsDebugLogger::AnalyticsDebugLogger()
    : file(std::filesystem::path(engine::Application::dataFolder()) / "Documents" / "AnalyticsLog.txt")
{
    // With an error code the call does not throw, so a folder that cannot be made costs a warning
    // and not the game's start.
    std::error_code failure;
    std::filesystem::create_directories(file.parent_path(), failure);
    if (failure)
        engine::Log::warning("Cannot make the folder of [{}]: {}", file.string(), failure.message());
}

void AnalyticsDebugLogger::log(std::string_view data)
{
    const std::time_t now = std::time(nullptr);
    // The file is opened for each line and closed at the end of the statement, so no line waits in
    // the stream's buffer.
    std::ofstream(file, std::ios::app) << std::put_time(std::localtime(&now), "%F %T") << ' ' << data << '\n';
}

void AnalyticsDebugLogger::logStartRequest(std::string_view url)
{
    log(fmt::format("[started] {}", url));
}

void AnalyticsDebugLogger::logSuccessfulRequest(std::string_view url)
{
    log(fmt::format("[succeeded] {}", url));
}

void AnalyticsDebugLogger::logFailedRequest(std::string_view url, std::string_view error)
{
    log(fmt::format("[failed] {}, {}", url, error));
}
