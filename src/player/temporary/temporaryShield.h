/*
 * Keeps two poses for each shield piece and the clock for moving between them; a change of state
 * only sets these, and update does the moving.
 */
#pragma once

#include "game.h"

// Unfolds and folds the pieces of a shield, and the field between them.
class temporaryShield : public Component {
public:
    struct shieldPiece {
        Ref<SceneObject> piece;
        Vec3 closedPos;
        Vec3 openPos;
        // Euler angles, made into a rotation when used.
        Vec3 closedRot;
        Vec3 openRot;

        static void describe(Type<shieldPiece>& type);
    };

    std::vector<shieldPiece> shieldPieces;
    Ref<SceneObject> shield;
    Asset<AudioClip> startSound;

    void setShieldState(bool state);
    void callEvent() { setShieldState(true); }

    static void describe(Type<temporaryShield>& type);

private:
    void onCreate() override;
    void update() override;
    void OnLevelFinishedLoading() { object().destroy(); }

    bool open = false;
    // Seconds since the last change; movement ends once it passes 1.
    float goTime = 0;
};
