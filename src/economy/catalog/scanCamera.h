#pragma once

#include "economy/scanning/scanInfo.h"
#include "engine/render/Environment.h"

// Films the catalogue's turning model into a texture, in the light that it was scanned in. It stands far from every
// scene, and is switched off while it has nothing to show.
class scanCamera : public Component {
public:
    static inline Ref<scanCamera> camera;

    Ref<Camera> cam;

    // Takes an inactive object, strips it of everything but its meshes, and sets it turning in front of the camera.
    void show(SceneObject& model, const std::optional<scanInfo::EnvironmentLighting>& lighting);
    void SetScanLightingInfo(const std::optional<scanInfo::EnvironmentLighting>& lighting) { scanLighting = lighting; }
    // As JPEG.
    Bytes CaptureImage();

private:
    void onCreate() override;
    void onDisable() override { ResetToSceneLight(); }
    void onPreRender() override { ChangeToScanLighting(); }
    void onPostRender() override { ResetToSceneLight(); }

    Routine reveal(Ref<SceneObject> model);
    void ChangeToScanLighting();
    void ResetToSceneLight();

    Vec3 stage;
    std::optional<scanInfo::EnvironmentLighting> scanLighting;
    // Held while it is replaced.
    std::optional<Lighting> sceneLighting;
};
