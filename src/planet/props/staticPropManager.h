#pragma once

#include "game.h"

// Places fixed props in a scene built by hand. Those of one entry look alike and share one scan record.
class staticPropManager : public Component {
public:
    struct staticProp {
        Template prop;
        std::vector<Ref<SceneObject>> spawnNodes;

        static void describe(Type<staticProp>& type);
    };

    std::vector<staticProp> staticProps;

    static void describe(Type<staticPropManager>& type);

private:
    void onStart() override;

    void placeAll(int entryIndex);
    void place(const SceneObject& parked, SceneObject& node);
};
