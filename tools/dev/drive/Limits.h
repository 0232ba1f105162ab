#pragma once

#include "dev/drive/Condition.h"
#include "dev/drive/Journey.h"

namespace dev {

// What ends a verb besides its goal: `until CONDITION`, or `timeout SECONDS`, which fails it.
class Limits {
public:
    Limits(Journey& journey, Words& words, float defaultTimeout)
        : journey(journey), timeout(words.option("timeout").value_or(defaultTimeout))
    {
        if (const std::optional<Words> condition = words.clause("until"))
            until.emplace(journey, *condition);
    }

    // `steer` runs before each frame and says whether the goal is reached. With `until`, only the condition counts.
    void run(const std::function<bool()>& steer, const std::function<std::string()>& problem)
    {
        const auto done = [&] { return (until && until->holds()) || (steer() && !until); };
        journey.runUntil(done, timeout, [&] { return until ? until->findings() : problem(); });
    }

    Limits withoutCondition() const
    {
        Limits plain = *this;
        plain.until.reset();
        return plain;
    }

private:
    Journey& journey;
    float timeout;
    std::optional<Condition> until;
};

} // namespace dev
