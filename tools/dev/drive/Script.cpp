/*
 * Turns a journey's text into steps without running any of them. readLines goes through the lines
 * of a file or a block, and readStatement tells it how many lines one statement has used. Loops
 * and includes come back to readLines with a changed copy of the Scope, so names set inside are
 * unknown to the lines after. Steps are appended to the list handed down, except that the body of
 * an `if` or `while` is first gathered apart to learn its length.
 */
#include "dev/drive/Script.h"

#include "dev/Arguments.h"
#include "dev/drive/Journey.h"
#include "engine/core/Format.h"
#include "engine/core/Names.h"

#include <regex>
#include <span>

namespace dev {
namespace {

// The journey itself has depth 0, so 16 includes can be nested and the next one throws. Only depth
// counts: a file may be included many times in a row.
constexpr int deepestInclude = 16;

// Already carries its place.
struct ScriptError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Line {
    std::string text;
    int number = 0;

    // Compares the whole first word, so `format` does not pass for `for`. It sees the raw text,
    // before names are filled in.
    bool startsWith(std::string_view word) const { return split(trimmed(text), ' ').front() == word; }
};

// Where lines are being read, and with which $names.
struct Scope {
    std::filesystem::path file;
    std::map<std::string, Word> names;
    // Goes behind "file:line" in messages, with the innermost loop row or include first.
    std::string trail;
    int depth = 0;
};

// Declared ahead because loops, conditions and includes lead back to these two.
void readFileInto(std::vector<Step>& steps, const Scope& scope);
void readLines(std::vector<Step>& steps, std::span<const Line> lines, const Scope& scope);

// A word that is just $name becomes that value, quoted or not as it was written.
Word filledIn(Word word, const Scope& scope)
{
    // Only one of the two groups matches, so joining them gives the name. The braces end a name
    // early: with i as 3, `door${i}b` becomes `door3b`, while `door$ib` asks for `ib`.
    static const std::regex name(R"(\$\{(\w+)\}|\$([A-Za-z]\w*))");
    std::string done;
    for (std::smatch found; contains(word.text, "$") && std::regex_search(word.text, found, name);) {
        const auto value = scope.names.find(found[1].str() + found[2].str());
        if (value == scope.names.end())
            throw std::runtime_error("nothing is called " + found.str());
        // One quoted value makes the whole word quoted, and so plain text.
        word.quoted |= value->second.quoted;
        // The finished part moves to `done` and is not searched again, so a `$` inside a value
        // stays as it is. This has to come before word.text changes, since the match points into
        // that string.
        done += found.prefix().str() + value->second.text;
        word.text = found.suffix();
    }
    return {done + word.text, word.quoted};
}

Words wordsOf(const Line& line, const Scope& scope)
{
    std::vector<Word> words;
    // Splitting comes before filling in, so a value with spaces in it remains one word.
    for (Words raw = Words::split(line.text); !raw.empty();)
        words.push_back(filledIn(raw.takeWord(), scope));
    return Words(std::move(words));
}

// The lines between a block's head, which is the first of `lines`, and its `end`.
std::span<const Line> blockBody(std::span<const Line> lines)
{
    // The head itself raises this to 1, nested heads raise it further, and the `end` that brings
    // it back to 0 is the block's own. With that `end` at index 3, the body is the 2 lines at 1
    // and 2.
    int open = 0;
    for (std::size_t index = 0; index < lines.size(); ++index) {
        for (const char* head : {"for", "repeat", "if", "while"})
            open += lines[index].startsWith(head);
        open -= lines[index].startsWith("end");
        if (open == 0)
            return lines.subspan(1, index - 1);
    }
    throw std::runtime_error("this block has no `end`");
}

void readFor(std::vector<Step>& steps, Words head, std::span<const Line> body, const Scope& scope)
{
    // The clause takes `in` and all that follows out of the head, which leaves just the loop's
    // names there. The values on the head line form the first row, which may be empty.
    std::vector<Words> rows{head.clause("in").value_or(Words())};
    // Rows count only directly below the head. They are filled in from the outer scope, as the
    // loop's own names have no values yet.
    for (; !body.empty() && body.front().startsWith("|"); body = body.subspan(1))
        rows.emplace_back(wordsOf(body.front(), scope)).accept("|");
    if (head.empty() || std::ranges::all_of(rows, &Words::empty))
        throw std::runtime_error("a loop reads `for NAME... in VALUE...`");

    // A row can serve several turns: `for a b in 1 2 3 4` reads the body with 1 2 and then with 3
    // 4. Values do not run on into the next row, so a fifth one would throw for want of a `b`.
    for (Words& row : rows)
        while (!row.empty()) {
            Scope inner = scope;
            std::string values;
            for (Words names = head; !names.empty();) {
                if (row.empty())
                    throw std::runtime_error("a row has no value for " + names.text());
                values += (values.empty() ? "" : " ") + row.peek().text;
                inner.names[names.take()] = row.takeWord();
            }
            inner.trail = " [" + values + "]" + scope.trail;
            readLines(steps, body, inner);
        }
}

void readInclude(std::vector<Step>& steps, Words words, const Line& line, const Scope& scope)
{
    if (scope.depth >= deepestInclude)
        throw std::runtime_error("this file includes itself");
    Scope inner = scope;
    // Relative to the folder of the including file, not to the working directory.
    inner.file = (scope.file.parent_path() / words.take()).lexically_normal();
    inner.trail = fmt::format(" (from {}:{}){}", scope.file.filename().string(), line.number, scope.trail);
    ++inner.depth;
    // The rest are pairs of name and value. They are added to the names the including file knows,
    // and replace those of the same name.
    while (!words.empty()) {
        const std::string name = words.take();
        inner.names[name] = words.takeWord();
    }
    readFileInto(steps, inner);
}

void readConditional(std::vector<Step>& steps, Step head, std::span<const Line> body, const Scope& scope)
{
    std::vector<Step> inner;
    readLines(inner, body, scope);
    // The body is already flat here, so a restart brought in by a nested loop or include is found
    // too.
    if (std::ranges::any_of(inner, [](const Step& step) { return step.words.nextIs("restart"); }))
        throw std::runtime_error("a restart cannot depend on a condition");
    // Counts nested heads and their bodies as well: one plain step and a `while` with two steps
    // make 4.
    head.bodyLength = inner.size();
    steps.push_back(std::move(head));
    steps.insert(steps.end(), inner.begin(), inner.end());
}

// Returns how many lines it has used.
std::size_t readStatement(std::vector<Step>& steps, std::span<const Line> lines, const Scope& scope, std::string where)
{
    Words words = wordsOf(lines.front(), scope);
    if (words.accept("for")) {
        readFor(steps, words, blockBody(lines), scope);
    } else if (words.accept("repeat")) {
        // A count of 0 or less adds no steps, and the block's lines are still skipped below.
        for (int times = toWholeNumber(words.take()); times > 0; --times)
            readLines(steps, blockBody(lines), scope);
    } else if (words.nextIs("if") || words.nextIs("while")) {
        // The keyword stays at the front of the words, so the step still tells an `if` from a
        // `while`.
        readConditional(steps, {std::move(where), words}, blockBody(lines), scope);
    } else {
        if (words.accept("include"))
            readInclude(steps, words, lines.front(), scope);
        else if (words.nextIs("restart") || Register<Verb>::find(words.peek().text))
            steps.push_back({std::move(where), words});
        else
            throw std::runtime_error(unknownName("verb", words.peek().text, Register<Verb>::names()));
        return 1;
    }
    // The head and the `end` come on top of the body.
    return blockBody(lines).size() + 2;
}

void readLines(std::vector<Step>& steps, std::span<const Line> lines, const Scope& scope)
{
    while (!lines.empty()) {
        const std::string where = fmt::format("{}:{}{}", scope.file.string(), lines.front().number, scope.trail);
        try {
            lines = lines.subspan(readStatement(steps, lines, scope, where));
        } catch (const ScriptError&) {
            // Thrown by a deeper readLines, whose place is nearer to the mistake, so no second
            // place is put in front.
            throw;
        } catch (const std::exception& failure) {
            throw ScriptError(where + ": " + failure.what());
        }
    }
}

void readFileInto(std::vector<Step>& steps, const Scope& scope)
{
    const std::string text = readFile(scope.file);
    std::vector<Line> lines;
    int number = 0;
    // Skipped lines are numbered too, so that messages give the line as it stands in the file.
    for (const std::string_view line : split(text, '\n'))
        if (++number; !trimmed(line).empty() && !trimmed(line).starts_with('#'))
            lines.push_back({std::string(line), number});
    readLines(steps, lines, scope);
}

} // namespace

std::vector<Step> readJourney(const std::filesystem::path& file)
{
    std::vector<Step> steps;
    readFileInto(steps, {.file = file});
    return steps;
}

} // namespace dev
