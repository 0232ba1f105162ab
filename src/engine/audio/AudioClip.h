#pragma once

#include "engine/content/Asset.h"

namespace engine {

// A sound or a song, synthesised from its recipe when it is first needed.
class AudioClip : public AssetBase {
public:
    static constexpr std::string_view folder = "sounds";
    static Asset<AudioClip> fromContent(const Node& recipe);

    // In seconds; known without synthesising anything.
    float length() const;
};

} // namespace engine
