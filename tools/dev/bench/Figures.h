#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace dev {

// Measures wall-clock time from its creation.
class Stopwatch {
public:
    double milliseconds() const { return std::chrono::duration<double, std::milli>(Clock::now() - start).count(); }

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point start = Clock::now();
};

// The sample that this share of all samples does not exceed; 0 when there are none.
double percentile(std::vector<double> samples, double share);

// A named set of measurements, in the order they are reported.
struct Figures {
    std::string name;
    std::vector<std::pair<std::string, double>> values;
};

// Times the engine alone under a crowd of objects. Starts an engine of its own.
Figures measureStress();

} // namespace dev
