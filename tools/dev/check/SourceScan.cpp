/*
 * Loads the regular files under the project's src folder and searches their text, line by line,
 * for what stands between two marks. The first search reads the files into a static list and later
 * searches reuse it, so a change on disk during the run goes unseen. Each mention is a copy that
 * does not point into that list.
 */
#include "dev/check/SourceScan.h"

#include "dev/Sandbox.h"
#include "engine/core/Format.h"

namespace dev {
namespace {

struct SourceFile {
    std::string path;
    std::string text;
};

std::vector<SourceFile> readSources()
{
    std::vector<SourceFile> files;
    const std::filesystem::path project = projectFolder();
    for (const auto& entry : std::filesystem::recursive_directory_iterator(project / "src"))
        if (entry.is_regular_file())
            files.push_back({entry.path().lexically_relative(project), readFile(entry.path())});
    return files;
}

} // namespace

std::vector<SourceMention> findInSource(std::string_view opening, std::string_view closing)
{
    static const std::vector<SourceFile> sources = readSources();
    std::vector<SourceMention> mentions;
    for (const SourceFile& file : sources) {
        int number = 0;
        for (std::string_view line : split(file.text, '\n')) {
            ++number;
            // A comment that follows code on its line is still searched.
            if (trimmed(line).starts_with("//"))
                continue;
            // Each match is cut off the front, so `add<A>(); add<B>();` gives A, then B. An empty
            // opening matches at once, wherever the last match ended.
            for (std::size_t start = 0; (start = line.find(opening)) != line.npos;) {
                line.remove_prefix(start + opening.size());
                const std::size_t end = line.find(closing);
                if (end == line.npos)
                    break;
                mentions.push_back({std::string(line.substr(0, end)), fmt::format("{}:{}", file.path, number)});
                line.remove_prefix(end + closing.size());
            }
        }
    }
    return mentions;
}

} // namespace dev
