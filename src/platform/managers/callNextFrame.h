#pragma once

#include "game.h"

// How managers and modules answer a request one frame later.
inline Routine callNextFrame(std::function<void()> action)
{
    co_await nextFrame();
    action();
}
