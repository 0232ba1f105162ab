#pragma once

#include "engine/render/gpu/Device.h"

namespace engine {

class Camera;

// Takes the cameras' picture to the screen, smoothing edges and adding the image effects on the way.
class Finisher {
public:
    // Strengths; 0 is off.
    struct Effects {
        float bloom = 0;
        float vignette = 0;
        float vintage = 0;

        void addThoseOf(const Camera& camera);
    };

    explicit Finisher(Device& shared) : device(shared) {}

    // `depth` is that which the cameras kept, or 0; the effects read it as "pictureDepth".
    void finish(const FrameBuffer& scene, GLuint depth, const Effects& effects, const DrawTarget& screen);
    // Builds the programs that `finish` may take, with those of the bloom if these have one.
    void prepare(const Effects& effects);

private:
    const FrameBuffer& blurredGlow(const FrameBuffer& scene);
    void filter(std::string_view shader, const FrameBuffer& from, const FrameBuffer& to, Vec2 stride);

    Device& device;
    std::optional<FrameBuffer> glow;
    std::optional<FrameBuffer> halfBlurred;
    std::optional<FrameBuffer> blurred;
};

} // namespace engine
