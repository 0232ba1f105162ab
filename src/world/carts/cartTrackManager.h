#pragma once

#include "game.h"

class cartRail;
class mineCart;

// Runs a cart from marker to marker along the selected track, halts it where it waits for the player, and sets the
// rider down at the end.
class cartTrackManager : public Component {
public:
    struct track {
        std::string referenceName;
        std::vector<Ref<SceneObject>> trackPieces;
        // The cart brakes when it heads for this marker, and halts about one marker beyond it.
        Ref<SceneObject> stopPlayerTrack;
        bool oneTimeUse = true;
        bool destroyCartAtEnd = false;
        Ref<SceneObject> mineCart;
        // Their markers are added to `trackPieces`. `stopPlayerTrack` may then be anything near the marker meant.
        std::vector<Ref<cartRail>> rails;

        static void describe(Type<track>& type);
    };

    std::vector<track> tracks;
    // In markers a second: authored as the cruising speed, and the current one from creation on.
    float cartSpeed = 8;
    float cartOffset = 0.96f;
    int curTrack = 0;

    void setTrackSetting(int num) { curTrack = num; }
    // False once the running cart has left the stretch that it shares with that track.
    bool canSwitchTo(int num) const;
    void resetTrack();
    void doEvent();
    void stopForPlayer() { slowingSpeed = true; }
    void startForPlayer() { slowingSpeed = false; }
    void playerEnteredCart() { start(delayCartMove()); }
    void removePlayer();
    void updateWaypoint();

    static void describe(Type<cartTrackManager>& type);

private:
    void onCreate() override;
    void update() override;

    void layRails(track& route) const;
    const track* trackAt(int num) const;
    // None when there is no such track or marker.
    Ref<SceneObject> markerAt(int num, int index) const;
    Ref<mineCart> cart() const;
    void placeBetween(SceneObject& cartObject, const SceneObject& from, const SceneObject& to, float progress) const;
    Routine delayCartMove();

    bool movingCart = false;
    // The marker that the cart is heading for.
    int curWaypoint = 0;
    float moveTime = 0;
    bool slowingSpeed = false;
    float origSpeed = 0;
};
