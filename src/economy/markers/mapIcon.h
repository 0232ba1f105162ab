#pragma once

#include "game.h"

// Shows the sprite of its object, a creature's mark on the maps, only once the suit detects life.
class mapIcon : public Component {
public:
    void checkIcon();

private:
    void onStart() override;

    Ref<SpriteRenderer> icon;
};
