#pragma once

#include "dev/bench/Figures.h"
#include "dev/drive/Journey.h"
#include "engine/render/RenderStats.h"

namespace dev {

// Times the frames of a journey between its `measure NAME` and `measure off` steps, and draws them.
class Recorder {
public:
    // Counting, it draws nothing and has callgrind count the instructions of each stretch, when it runs under it.
    // With a spike factor, it also lists the frames slower than that many times the median, and where their time went.
    Recorder(Journey& journey, bool counting, double spikeFactor = 0);
    ~Recorder();
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    void start(const std::string& name);
    void stop();

    std::vector<Figures> results;

private:
    // One drawn frame, in milliseconds.
    struct Frame {
        double total = 0;
        double gpuWait = 0;
        double ownThread = 0;
        double processor = 0;
        FrameTimes phases;
        RenderStats drawing;
    };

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
        std::vector<Frame> record;
    };

    void takeFrame(double seconds);
    void listSpikes() const;

    Journey& journey;
    bool counting;
    double spikeFactor;
    std::optional<Stretch> stretch;
    bool sceneJustLoaded = false;
    double lastLoadMilliseconds = 0;
    double lastProcessorTime = 0;
    double lastOwnThreadTime = 0;
};

} // namespace dev
