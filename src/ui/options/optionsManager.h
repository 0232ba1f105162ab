#pragma once

#include "foundation/singletons/ComponentSingleton.h"

class checkboxManager;
class sliderManager;

// The options screen, and the current settings, which everything reads directly. A checkbox is 0 or 1, a slider 0..1.
class optionsManager : public ComponentSingleton<optionsManager> {
public:
    // One row of a page.
    struct optionControl {
        std::vector<Ref<Text>> texts;
        std::vector<Ref<Image>> images;
        Ref<sliderManager> slider;
        Ref<checkboxManager> checkbox;
        Ref<Button> button;
        // Its rank from the top among the rows that can be reached.
        int Priority = 0;
        bool IsActive = true;

        // The button, else the checkbox, else the slider.
        Component& control() const;
        bool isNavigable() const;

        static void describe(Type<optionControl>& type);
    };

    struct tab {
        Ref<Widget> rect;
        Ref<Image> image;
        Ref<SceneObject> page;
        std::vector<optionControl> optionControls;
        bool active = false;

        static void describe(Type<tab>& type);
    };

    static Ref<optionsManager> options() { return Instance(); }

    static inline float musicValue = 0;
    static inline float sfxValue = 0;
    static inline float viewValue = 0;
    // These two are tripled while a controller is in use, and never below 0.1.
    static inline float aimXValue = 0;
    static inline float aimYValue = 0;
    static inline float moveValue = 0;
    static inline float opacValue = 0;
    static inline int shadowValue = 0;
    static inline int bloomValue = 0;
    static inline int cinematicValue = 0;
    static inline int batterySaverValue = 0;
    static inline int targetValue = 0;
    static inline int invertValue = 0;
    static inline int fullscreenValue = 0;
    static inline int vibrationValue = 0;
    static inline int invertShipValue = 0;
    static inline int headBobValue = 0;
    static inline int mouseSmoothValue = 0;

    static Vec2 aimOptions() { return {aimXValue, aimYValue}; }
    // Degrees for each pixel of a finger or the mouse.
    static Vec2 pixelSensitivity() { return aimOptions() * 0.15f + Vec2{0.01f, 0.01f}; }

    // Each setting's control, and the key that it is saved under.
    Ref<sliderManager> musicSlider, sfxSlider, viewSlider, aimSlider, aimYSlider, moveSlider, opacitySlider;
    std::string musicPref, sfxPref, viewPref, aimPref, aimYPref, movePref, opacityPref;
    Ref<checkboxManager> shadowsCheckbox, bloomCheckbox, cinematicCheckbox, aaCheckbox, autoTargetCheckbox,
        invertCheckbox, fullscreenCheckbox, vibrationCheckbox, invertShipCheckbox, headBobCheckbox, mouseSmoothCheckbox;
    std::string shadowsPref, bloomPref, cinematicPref, aaPref, autoTargetPref, invertPref, fullscreenPref,
        vibrationPref, invertShipPref, headBobPref, mouseSmoothPref;

    Ref<SceneObject> bg;
    std::vector<tab> tabs;
    Ref<SceneObject> optionsMenu;
    Color activeTabColor = Color::white;
    Color inactiveTabColor = Color::white;
    Color idleColor = Color::white;
    Color selectedColor{0, 0, 1, 1};
    float tabLerpSpeed = 16;
    // The row of the debug grant, and the only scenes that show it.
    Ref<SceneObject> debugRow;
    std::vector<std::string> debugScenes;
    bool usingOptions = false;

    void turnOnOptions();
    void turnOffOptions();
    void doUnlockCheat();

    // The controls call these while they change, and when a change ends.
    void updatingValues();
    void endUpdatingValue();
    void getUpdatedSettings();
    void saveValues();
    void updateOptionGraphics();
    void updateFrameRate();

    void selectPage(int num);
    // A number that is no row of the page selects none.
    void selectOption(int num);
    // Moves the selection to a control that the pointer has used.
    void selectRowOf(const Component& control);
    void doSelectUp();
    void doSelectDown();
    void SetupPagePriorityAndActiveState();
    int CheckForNextSelection(int a_Value, bool a_Up);

    static void describe(Type<optionsManager>& type);

private:
    void onEnable() override;
    void update() override;

    static void describeSettings(Type<optionsManager>& type);
    void setDefaults();
    void applyToHost();
    void followInputType();

    std::vector<optionControl>& rows() { return tabs.at(static_cast<std::size_t>(curPage)).optionControls; }
    void easeTabs();
    void readInput();
    void moveSelection(float tilt);
    void moveSelectedSlider(float tilt);

    // A vertical move was taken, and the stick has not yet returned to rest.
    bool moved = false;
    bool updatingSlider = false;
    Ref<sliderManager> targetSlider;
    Ref<Button> targetButton;
    int curPage = 0;
    // The selected row's place in its list, and its priority.
    int curOption = 0;
    int curIndex = 0;
    int maxIndex = 0;
    float sMultiplier = 1;
};
