#pragma once

#include "space/starmap/StarCell.h"

// The mission log, a page of the inventory: what to do now, what else there is to do, and what has been done.
class messagesBoard : public Component {
public:
    struct mission {
        std::string title;
        std::string description;
        std::string planetName;
        // For a side mission, its progress.
        std::string systemName;
        // Only of the current story mission.
        int storyId = -1;
        bool storyMission = false;
        bool sideMission = false;
        bool completed = false;
        std::optional<StarCell> mapPos;
    };

    struct messageBox {
        Ref<Text> title;
        Ref<Text> description;
        // The frame.
        std::vector<Ref<Image>> lines;
        Ref<Image> icon;
        Ref<Button> button;
        std::optional<mission> currentMission;

        static void describe(Type<messageBox>& type);
    };

    // Offered while the save key `requiredPref` reads 0.
    struct recommend {
        std::string title;
        std::string description;
        std::string systemName;
        std::string requiredPref;

        static void describe(Type<recommend>& type);
    };

    Ref<Text> panelTitle;
    Ref<Text> panelDescription;
    Ref<Text> panelLocation;
    Ref<Text> storyProgress;
    std::vector<recommend> recommended;
    std::vector<messageBox> boxes;
    // For a story mission, a side mission, a recommended task and anything completed.
    std::vector<Asset<Texture>> icons;
    Ref<SceneObject> upArrow;
    Ref<SceneObject> downArrow;
    Ref<Button> upArrowButton;
    Ref<Button> downArrowButton;
    // The button bars, of which one shows at a time.
    Ref<SceneObject> genBottom;
    Ref<SceneObject> starmapBottom;
    Ref<SceneObject> abandonBottom;
    Color missionColor;
    Color sideMissionColor;
    Color recommendedColor;
    Color completedColor;

    void setBoardState(bool state);
    void pressedBox(int num);
    void doUpArrow();
    void doDownArrow();
    void clickedShowMap();
    void clickedAbandon();

    static void describe(Type<messagesBoard>& type);

private:
    void onEnable() override;

    Routine open();
    void refreshMissions();
    void getStoryProgress();
    void updateBoxes();
    void fillBox(messageBox& box, const mission& entry) const;
    void updatePanel(int num);
    void enablePanelButtonFor(std::string_view nme);
    void updateArrows();
    Routine doArrowCheck(Ref<Button> remaining);
    void turnPage(int by, const std::string& sound);
    bool hasNextPage() const { return countOf(boxes) * (curPage + 1) < countOf(missions); }
    Color colorOf(const mission& entry) const;
    messageBox& selectedBox() { return boxes.at(static_cast<std::size_t>(curPanel)); }

    std::vector<mission> missions;
    int curPage = 0;
    int curPanel = 0;
    // An arrow was pressed, and may have the focus.
    bool checkArrows = false;
};

// A button that opens the inventory a moment after it is pressed.
class openMessages : public Component {
public:
    float delay = 0.5f;

    Routine clickedButton();

    static void describe(Type<openMessages>& type);
};
