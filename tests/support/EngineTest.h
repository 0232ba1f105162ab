#pragma once

#include "engine/Engine.h"
#include "game.h"

#include <gmock/gmock.h>

// A running engine with the shipped content, no display, no sound device and a scratch user folder.
// A fault in the log (a caught exception, broken content) fails the test unless takeFaults has claimed it.
class EngineTest : public testing::Test {
protected:
    static constexpr double frameTime = 1.0 / 60;

    // Fills in the folders and the seed that `settings` leaves open.
    explicit EngineTest(Settings settings = {.display = Settings::Display::none, .sound = Settings::Sound::none});
    ~EngineTest() override;

    void step(int frames = 1, double length = frameTime);
    // Real seconds.
    void run(double seconds, double length = frameTime);
    // For work that goes by the wall clock, such as a download. False if it has not happened within 20 seconds.
    bool stepUntil(const std::function<bool()>& happened);

    // Loads a scene written in place, or a shipped one, and makes its first runs. Takes one frame.
    void load(const std::string& sceneYaml);
    void loadScene(const std::string& name);
    // By its path from the top, active or not. Throws when there is none.
    static SceneObject& at(std::string_view path);

    // A new object with one component.
    template <class T>
    static T& make(std::string name = "object")
    {
        return SceneObject::create(std::move(name)).add<T>();
    }

    // Stops the engine and starts it again on the same user folder. The game's statics keep their values.
    void restart();

    // Listens to an event that outlives the engine, such as a static one of the game's, until the test ends.
    template <class... Args, class Listener>
    void listen(Event<Args...>& event, Listener listener)
    {
        event.add(this, std::move(listener));
        stopListening.push_back([&event, this] { event.remove(this); });
    }

    // How many log lines contain the text.
    int logged(std::string_view text) const;
    std::vector<std::string> takeFaults();

    std::string userFolder;
    std::vector<Log::Line> logLines;

private:
    Settings settings;
    std::optional<Engine> running;
    std::vector<std::string> faults;
    std::vector<std::function<void()>> stopListening;
};
