#pragma once

#include "game.h"

// A volume between outdoors and indoors: it switches the weather and swaps the two lights.
class weatherTrigger : public Component {
public:
    enum class trigger { on, off };

    trigger setWeather = trigger::on;
    std::string triggerTag = "Player";
    bool affectLight = true;
    bool affectIndoorLight = true;

    void checkWeather();

    static void describe(Type<weatherTrigger>& type);

private:
    void onTriggerEnter(Collider& other) override;
};
