#pragma once

#include "game.h"

// Writes the build's version and revision into a label.
class versionNumberDisplay : public Component {
public:
    Ref<Text> m_Text;

    static void describe(Type<versionNumberDisplay>& type);

private:
    void onCreate() override;
};
