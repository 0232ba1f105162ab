#pragma once

#include "game.h"

// Types a text out letter by letter, for the dialogue box and the text panel. The whole text is laid out first, so
// that no word jumps to the next line while it is being typed.
class Typist {
public:
    // Hidden, and as wide as the text that is typed into.
    Ref<Text> checkText;
    bool typing = false;
    // The rest appears without waiting.
    bool doComplete = false;

protected:
    static constexpr int allLines = std::numeric_limits<int>::max();

    // Every letter but a space comes a `pause` after the one before it, however long the frames are. Beyond
    // `linesInView`, the oldest line leaves.
    Routine typeInto(Ref<Text> page, std::string words, Wait pause, int linesInView);

private:
    std::vector<std::string> linesOf(const std::string& words) const;
};
