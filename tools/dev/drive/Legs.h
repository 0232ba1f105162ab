#pragma once

#include "dev/drive/Hands.h"

namespace dev {

// Moves the player in directions of the world through real input, and gets past small obstacles. Stops when it ends.
class Legs {
public:
    explicit Legs(Hands& hands) : hands(hands) {}
    ~Legs() { stand(); }
    Legs(const Legs&) = delete;
    Legs& operator=(const Legs&) = delete;

    // Call one of these two before each frame.
    void head(Vec3 direction);
    // When held up it jumps; when that does not help it also veers off, to each side in turn.
    void walk(Vec3 from, Vec3 direction);
    void setJump(bool down);
    void stand();

private:
    Hands& hands;
    std::optional<float> checkedAt;
    Vec3 checkedPlace;
    int attempts = 0;
    int veers = 0;
    bool jumping = false;
};

} // namespace dev
