#pragma once

#include "game.h"

// Runs the empty scene between two others: waits for the asset bundles of the transition's target, frees what the
// last scene left behind, and loads the target.
class BlankSceneScript : public Component {
public:
    // Scenes load straight from one to the next: the game has no transition scene to run it in.
    static void describe(Type<BlankSceneScript>& type) { type.unplaced(Unplaced::unused); }

    static inline bool LOAD_ASYNC = true;

    // Adds the target's share to the totals of a loading display.
    void GetStreamingLevelProgress(float& progressComplete, float& totalAmount) const;

private:
    void onStart() override;
    Routine loadTarget();
    void requestBundles();
    static Routine LoadSceneAsync(std::string a_SceneToLoad);

    bool m_AssetBundlesLoaded = false;
};
