#pragma once

#include "game.h"

// The bar of a boss fight. It types the boss's name and glides to the health that it was last told.
class bossHealthbar : public Component {
public:
    Ref<Image> barImage;
    // May be none.
    Ref<Text> bossTitle;
    Ref<Widget> bar;
    Color barColor;
    Color hurtColor;
    float totalHealth = 0;
    float currentHealth = 0;

    // Also refills the bar.
    void getTotalHealth(float amount);
    void updateHealth(float amount);
    void getBossName(const std::string& name);

    static void describe(Type<bossHealthbar>& type);

private:
    void onEnable() override;
    void update() override;

    static Routine typeName(Ref<Text> text, std::string name);

    // Hidden while it types, as the spider hides it while it is away, it would come back with the name cut short.
    std::string name;
};
