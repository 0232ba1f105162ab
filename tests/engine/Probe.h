#pragma once

#include "support/EngineTest.h"

// Writes what happens to it into `Probe::trace`, and runs whatever a test hangs on those moments.
class Probe : public Component {
public:
    enum class Mood { calm, angry };

    struct Step {
        float delay = 1;
        Ref<SceneObject> target;

        static void describe(Type<Step>& type) { type.field("delay", &Step::delay).field("target", &Step::target); }
    };

    static inline std::vector<std::string> trace;
    static inline std::map<std::string, std::function<void(Probe&)>> reactions;

    float strength = 1;
    int visits = 0;
    Mood mood = Mood::calm;
    Ref<SceneObject> target;
    Ref<Probe> partner;
    std::vector<Step> steps;
    Template spawn;
    EventList onUse;

    static std::vector<std::string> takeTrace() { return std::exchange(trace, {}); }

    void note(const std::string& moment)
    {
        const std::string line = object().name() + " " + moment;
        trace.push_back(line);
        if (reactions.contains(line))
            reactions[line](*this);
    }

    static void describe(Type<Probe>& type)
    {
        type.field("strength", &Probe::strength)
            .state("visits", &Probe::visits)
            .field("mood", &Probe::mood)
            .field("target", &Probe::target)
            .field("partner", &Probe::partner)
            .field("steps", &Probe::steps)
            .field("spawn", &Probe::spawn)
            .field("onUse", &Probe::onUse)
            .message("poke", &Probe::poke)
            .message("hit", &Probe::hit);
    }

private:
    void poke() { note("poke"); }
    void hit(float amount) { note("hit " + toText(amount)); }

    void onCreate() override { note("create"); }
    void onEnable() override { note("enable"); }
    void onStart() override { note("start"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }
};

inline const Registered<Probe> registeredProbe;

// Each test starts with no trace and no reactions left over from the one before it in the same run, whose fixture a
// reaction may still point into.
inline const bool probeClearedForEachTest = [] {
    struct Clear : testing::EmptyTestEventListener {
        void OnTestStart(const testing::TestInfo&) override
        {
            Probe::trace.clear();
            Probe::reactions.clear();
        }
    };
    testing::UnitTest::GetInstance()->listeners().Append(new Clear);
    return true;
}();
