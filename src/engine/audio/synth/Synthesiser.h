#pragma once

#include "engine/audio/synth/Room.h"

namespace engine::synth {

// Plays a score from some point on, as many blocks at a time as are asked for. It touches nothing but the score,
// so it can run on any thread.
class Synthesiser {
public:
    explicit Synthesiser(std::shared_ptr<const Score> score, double startSeconds = 0);

    // A whole score at its level: within -1..1, with the channels interleaved.
    static std::vector<float> renderWhole(const std::shared_ptr<const Score>& score);

    // The next blocks. With `loop` the score starts again while its last notes ring on; without, it may end early.
    std::vector<float> render(std::int64_t blocks, bool loop);

private:
    void startNotes();
    void renderBlock(std::vector<float>& output, bool loop);

    std::shared_ptr<const Score> score;
    Room room;
    std::vector<Tone> tones;
    std::int64_t position;
    std::size_t nextNote = 0;
    bool repeating = false;
    // What each channel's slow drift away from zero amounts to.
    std::array<float, 2> offsets{};
};

} // namespace engine::synth
