#pragma once

#include "dev/bench/Figures.h"
#include "dev/drive/Journey.h"

namespace dev {

// Times the frames of a journey between its `measure NAME` and `measure off` steps, and draws them.
class Recorder {
public:
    // Counting, it draws nothing and has callgrind count the instructions of each stretch, when it runs under it.
    Recorder(Journey& journey, bool counting);
    ~Recorder();
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    void start(const std::string& name);
    void stop();

    std::vector<Figures> results;

private:
    struct Stretch {
        std::string name;
        double loadMilliseconds = 0;
        int warmUpFrames = 0;
        std::vector<double> simulation;
        std::vector<double> frames;
        // Since the frame before, which the journey's own steps add a little to.
        std::vector<double> processorTimes;
        std::vector<double> ownThreadTimes;
        int triangles = 0;
        int drawCalls = 0;
    };

    void takeFrame(double seconds);

    Journey& journey;
    bool counting;
    std::optional<Stretch> stretch;
    bool sceneJustLoaded = false;
    double lastLoadMilliseconds = 0;
    double lastProcessorTime = 0;
    double lastOwnThreadTime = 0;
};

} // namespace dev
