#pragma once

#include "game.h"

// Gives one random trinket when activated: once for good in a story scene, once a visit in a generated one.
class trinketBox : public Component {
public:
    struct trinket {
        Template trinketObject;
        Vec3 rotation;
        Vec3 offset;

        static void describe(Type<trinket>& type)
        {
            type.field("trinketObject", &trinket::trinketObject)
                .field("rotation", &trinket::rotation)
                .field("offset", &trinket::offset);
        }
    };

    std::vector<trinket> trinkets;

    void callEvent();

    static void describe(Type<trinketBox>& type);

private:
    void onStart() override;

    bool canUse = true;
};
