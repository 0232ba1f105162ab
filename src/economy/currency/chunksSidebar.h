#pragma once

#include "game.h"

// The counter of chunks that shops slide in. It moves on real time.
class chunksSidebar : public Component {
public:
    // The one created last.
    static inline Ref<chunksSidebar> bar;

    // Local heights.
    float showPos = -200;
    float iphoneXPos = -10;
    float hidePos = -500;
    Ref<Text> text;

    void showChunksBar() { yPos = showPos; }
    void hideChunksBar() { yPos = hidePos; }
    // Slides the counter in or out, if there is one.
    static void setShown(bool shown);
    // Whether the screen is 19.5:9.
    static bool isIphoneX();

    static void describe(Type<chunksSidebar>& type);

private:
    void onCreate() override;
    void update() override;

    float yPos = 0;
    int lastChunks = -1;
};

// Writes the player's chunks into its object's text whenever it is enabled.
class chunksText : public Component {
public:
    std::string prefix = "Your Chunks: ";

    static void describe(Type<chunksText>& type);

private:
    void onEnable() override;
};
