#pragma once

#include "game.h"

// The part of an upgrade page that shows the two resources asked for, each with a bar for how much of it is held.
class ResourceNeeds {
public:
    struct Need {
        std::string name;
        int quantity = 0;

        int held() const;
        bool isMet() const { return held() >= quantity; }
    };

    using Needs = std::array<Need, 2>;

    std::vector<Ref<Text>> requiredResources;
    Ref<Widget> resource1Bar;
    Ref<Widget> resource2Bar;

    static bool areMet(const Needs& needs) { return std::ranges::all_of(needs, &Need::isMet); }

protected:
    template <class Page>
    static void describeNeeds(Type<Page>& type)
    {
        type.field("requiredResources", &Page::requiredResources)
            .field("resource1Bar", &Page::resource1Bar)
            .field("resource2Bar", &Page::resource2Bar);
    }

    void showNeeds(const Needs& needs);
    void clearNeeds();
    // Empties the bars, so that they fill anew.
    void refreshAmountBars();
    void easeAmountBars();

private:
    std::array<float, 2> percents{};
};
