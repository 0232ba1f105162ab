#include "story/dialogue/Typist.h"

#include "engine/widgets/Text.h"

namespace {

// Whether more bytes of the same UTF-8 character follow.
bool isWithinLetter(const std::string& line, std::size_t index)
{
    return index + 1 < line.size() && (static_cast<unsigned char>(line[index + 1]) & 0xc0) == 0x80;
}

// The clock that a pause is counted on.
double clockOf(const Wait& pause)
{
    return pause.kind == Wait::Kind::realTime ? Time::clock().real : Time::clock().game;
}

} // namespace

std::vector<std::string> Typist::linesOf(const std::string& words) const
{
    checkText->text = words;
    std::vector<int> starts = checkText->lineStarts();
    starts.push_back(countOf(words));
    std::vector<std::string> lines;
    for (std::size_t i = 0; i + 1 < starts.size(); ++i) {
        std::string& line = lines.emplace_back(words.begin() + starts[i], words.begin() + starts[i + 1]);
        line.erase(line.find_last_not_of(" \n") + 1);
    }
    return lines;
}

Routine Typist::typeInto(Ref<Text> page, std::string words, Wait pause, int linesInView)
{
    typing = true;
    doComplete = false;
    // At once, so that the words of the last line do not stand under the new one until its first letter comes.
    page->text.clear();
    co_await endOfFrame();

    // Each letter is due a pause after the one before it, counted from here, so that a frame longer than a pause
    // shows all the letters that fell due in it and the text takes as long at any frame rate.
    double due = clockOf(pause);
    std::string shown;
    int finishedLines = 0;
    for (const std::string& line : linesOf(words)) {
        for (std::size_t i = 0; i < line.size(); ++i) {
            shown += line[i];
            if (isWithinLetter(line, i))
                continue;
            if (!doComplete && line[i] != ' ') {
                due += pause.duration;
                if (const double ahead = due - clockOf(pause); ahead > 0)
                    co_await Wait{{}, pause.kind, static_cast<float>(ahead)};
            }
            page->text = shown;
        }
        shown += '\n';
        if (++finishedLines >= linesInView)
            shown.erase(0, shown.find('\n') + 1);
        co_await endOfFrame();
    }
    typing = doComplete = false;
}
