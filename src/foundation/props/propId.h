#pragma once

#include "foundation/records/IRecordSerializable.h"
#include "game.h"

// A prop's number on its planet, and what the player has done to it. Props are numbered in the order they are set up,
// which the planet's seed repeats on every visit.
class propId : public Component {
public:
    struct propStats : IRecordSerializable {
        int id = 0;
        bool scanned = false;
        bool destroyed = false;
        bool activated = false;
        // Only stored and restored.
        bool opened = false;

        // All but `opened`.
        void copyFlags(const propStats& from);
        void Serialize(RecordSerializer& stream) const override;
        void Deserialize(RecordSerializer& stream) override;
    };

    // For a prop that is placed by hand, not by the planet's spawner: it asks for its number itself.
    bool requireSetup = false;
    int id = -1;
    // None until it is set up.
    std::optional<propStats> stats;

    void propScanned() { record(&propStats::scanned); }
    void propDestroyed() { record(&propStats::destroyed); }
    void propActivated() { record(&propStats::activated); }

    void setPropStatus(const propStats& status);
    // Makes the prop look the way it was left.
    void checkStatus();

    static void describe(Type<propId>& type);

private:
    void onStart() override;
    Routine setUpOncePlanetIsReady();
    void record(bool propStats::*flag);
};
