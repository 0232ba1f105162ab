#include "story/dialogue/Typist.h"

#include "engine/widgets/Text.h"

namespace {

// Whether more bytes of the same UTF-8 character follow.
bool isWithinLetter(const std::string& line, std::size_t index)
{
    return index + 1 < line.size() && (static_cast<unsigned char>(line[index + 1]) & 0xc0) == 0x80;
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
    page->text.clear();
    co_await endOfFrame();

    std::string shown;
    int finishedLines = 0;
    for (const std::string& line : linesOf(words)) {
        for (std::size_t i = 0; i < line.size(); ++i) {
            shown += line[i];
            if (isWithinLetter(line, i))
                continue;
            if (!doComplete && line[i] != ' ')
                co_await pause;
            page->text = shown;
        }
        shown += '\n';
        if (++finishedLines >= linesInView)
            shown.erase(0, shown.find('\n') + 1);
        co_await endOfFrame();
    }
    typing = doComplete = false;
}
