#pragma once

#include "game.h"

class playerWeapons;

// The probe of a search: a box that shoots out from the camera, then widens, and locks on to the first target it meets
// near the middle of the view.
class targetNode : public Component {
public:
    static inline Ref<targetNode> node;

    std::vector<std::string> tags;
    Ref<playerWeapons> weapons;
    Ref<SceneObject> cam;

    void checkForTarget(Vec3 point) { start(doCheck(point)); }
    bool onScreen(const SceneObject& other) const;
    // Offers a candidate for a sweep that finds nothing by itself.
    void addToList(Ref<SceneObject> candidate) { transforms.push_back(candidate); }

    static void describe(Type<targetNode>& type);

private:
    void onStart() override;
    void onDisable() override { canCheck = false; }
    void update() override;
    void onTriggerStay(Collider& other) override;

    Routine doCheck(Vec3 point);
    void getClosestObject();
    bool accepts(const SceneObject& other) const;

    Ref<BoxCollider> col;
    std::vector<Ref<SceneObject>> transforms;
    bool canCheck = false;
    float goTime = 0;
};
