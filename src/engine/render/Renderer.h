#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/scene/Type.h"

namespace engine {

class Camera;

// The base of everything that cameras draw.
class Renderer : public Component {
public:
    ~Renderer() override;

    bool castShadows = true;
    // A room or hall that the eye is often inside. While it is, its solid surfaces are drawn after the solid things
    // that lie wholly inside its bounds and before the others, which then cost nothing wherever they lie behind its
    // walls.
    bool encloses = false;

    // One for each surface. These are shared: a change shows on every renderer that uses them.
    std::vector<Asset<Material>> sharedMaterials() const;
    Asset<Material> sharedMaterial(int index = 0) const;
    // These give the renderer copies of its own first, once.
    std::vector<Asset<Material>> materials();
    Material& material(int index = 0);
    void setMaterials(std::vector<Asset<Material>> materials);
    void setMaterial(Asset<Material> material, int index = 0);

    // In the world.
    Bounds bounds() const;
    // Whether any camera's view held its bounds in the last frame.
    bool isVisible() const;

    // For the widget toolkit: what is shown inside a page of the screen is hidden from cameras.
    void setOnPage(bool on);
    bool isOnPage() const { return onPage; }

    virtual Bounds localBounds() const = 0;
    virtual void draw(DrawList& list, const Camera& camera) = 0;

    static void describe(Type<Renderer>& type);

protected:
    // Call when localBounds changes.
    void boundsChanged();

    // How many materials it needs, and what stands in wherever it is given none.
    virtual int surfaceCount() const { return 1; }
    virtual Asset<Material> defaultMaterial(int /*index*/) const { return nullptr; }
    // For bounds that change unannounced: they are then read in every frame.
    virtual bool hasRestlessBounds() const { return false; }

    // A class that overrides these calls them too.
    void onEnable() override;
    void onDisable() override;
    void onPoseChanged() override;

private:
    friend class Stage;

    std::vector<Asset<Material>> assigned;
    // Its place on the stage while it is enabled.
    int slot = -1;
    bool onPage = false;
};

} // namespace engine
