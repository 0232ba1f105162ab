#pragma once

#include "dev/drive/Journey.h"

namespace dev {

// Takes one value: a probe, a remembered name or a plain word, or several joined by +, - and *, from left to right.
std::string takeValue(Journey& journey, Words& words);

// Something that is true or false of the game, read anew whenever it is asked:
//     [not] VALUE [[==|!=|<|<=|>|>=|contains] VALUE [+- TOLERANCE] | between VALUE VALUE] [and|or ...]
class Condition {
public:
    Condition(Journey& journey, Words words) : journey(journey), words(std::move(words)) {}

    bool holds();
    // What was found when it was last asked.
    const std::string& findings() const { return found; }

private:
    bool clauseHolds(Words clause);
    bool allHold(Words clauses);

    Journey& journey;
    Words words;
    std::string found;
};

} // namespace dev
