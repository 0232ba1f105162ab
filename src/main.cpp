/*
 * Starts the engine, loads the first scene and runs; a standard exception ends in a message and
 * exit code 1.
 */
#include "engine/Engine.h"
#include "engine/scene/Scenes.h"

#include <iostream>

int main()
{
    try {
        engine::Engine engine({.title = "Quellium"});
        engine::Scenes::load("loader");
        engine.run();
    } catch (const std::exception& failure) {
        std::cerr << "Quellium cannot run. " << failure.what() << '\n';
        return 1;
    }
}
