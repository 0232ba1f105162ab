#pragma once

#include "game.h"

struct scanInfo;

// One card of the catalogue's page. An empty one is neither seen nor pressed.
class scanCard : public Component {
public:
    Ref<Text> scanTitle;
    Ref<Text> dataType;
    Ref<Text> suggestedUse;
    Ref<Image> typeIcon;
    Ref<Button> button;
    std::vector<Ref<Image>> outline;

    void addInfo(const scanInfo& scan, const Asset<Texture>& icon);
    void clearInfo();
    void selectBox(bool state);

    static void describe(Type<scanCard>& type);

private:
    void setFilled(bool filled);
};
