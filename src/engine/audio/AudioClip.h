#pragma once

#include "engine/content/Asset.h"

namespace engine {

namespace synth {
struct Score;
}

// A sound or a song, synthesised from its recipe when it is first needed.
class AudioClip : public AssetBase {
public:
    static constexpr std::string_view folder = "sounds";
    static Asset<AudioClip> fromContent(const Node& recipe);

    // In seconds; known without synthesising anything.
    float length() const;

    // For the engine and its tools.
    const std::shared_ptr<const synth::Score>& score() const { return written; }

private:
    std::shared_ptr<const synth::Score> written;
};

} // namespace engine
