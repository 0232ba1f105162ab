#pragma once

#include "game.h"

// Shows its object's graphic only as much as another one shows: a trough or frame that is there only while what it
// holds is read. Its own authored alpha is the most it takes.
class fadesWith : public Component {
public:
    Ref<Graphic> source;

    static void describe(Type<fadesWith>& type);

private:
    void onStart() override;
    void lateUpdate() override;

    float ownAlpha = 1;
};
