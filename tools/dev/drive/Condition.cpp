/*
 * Evaluates a condition, written as words, against the current state of the game. `holds` splits
 * it at "or", `allHold` splits each alternative at "and", and `clauseHolds` takes the values of
 * one clause and compares them. They work on copies of the words, so the same condition can be
 * asked again, and they share `found`, which gathers what was read. A value that cannot be worked
 * out is thrown as Missing and makes its alternative false.
 */
#include "dev/drive/Condition.h"

#include "dev/Arguments.h"
#include "engine/core/Format.h"
#include "engine/core/Names.h"

#include <fmt/ranges.h>

namespace dev {
namespace {

// Printed numbers have lost their last digits.
constexpr float defaultTolerance = 1e-4f;

bool isKnown(const Journey& journey, const Word& word)
{
    return word.quoted || !toNumbers(word.text).empty() || journey.remembered.contains(word.text) ||
           Register<Probe>::find(word.text);
}

// A remembered name goes before a probe of the same name, and quotes keep a word from being looked
// up as either. A probe may take further words as its own arguments, so one term can be longer
// than one word.
std::string takeTerm(Journey& journey, Words& words)
{
    const Word word = words.takeWord();
    if (word.quoted)
        return word.text;
    if (journey.remembered.contains(word.text))
        return journey.remembered[word.text];
    const Probe* probe = Register<Probe>::find(word.text);
    return probe ? probe->read(journey, words) : word.text;
}

// Works number by number: "1,2,3" * "2" gives "2,4,6", because the index modulo 1 always picks the
// single right-hand number. The reverse, one number on the left and three on the right, throws
// Missing.
std::string calculate(const std::string& left, char operation, const std::string& right)
{
    const auto apply = [&](float a, float b) { return operation == '+' ? a + b : operation == '-' ? a - b : a * b; };
    const std::vector<float> a = toNumbers(left);
    const std::vector<float> b = toNumbers(right);
    if (a.empty() || (b.size() != a.size() && b.size() != 1))
        throw Missing(fmt::format("cannot work out {} {} {}", left, operation, right));
    std::vector<float> result;
    for (std::size_t index = 0; index < a.size(); ++index)
        result.push_back(apply(a[index], b[index % b.size()]));
    return fmt::format("{}", fmt::join(result, ","));
}

// Text that differs can still be equal as numbers, if both sides hold equally many and each pair
// is within the tolerance.
bool areEqual(const std::string& left, const std::string& right, float tolerance)
{
    const std::vector<float> a = toNumbers(left);
    const auto near = [&](float x, float y) { return std::abs(x - y) <= tolerance; };
    return left == right || (!a.empty() && std::ranges::equal(a, toNumbers(right), near));
}

float numberIn(const std::string& value)
{
    if (float number = 0; parseNumber(value, number))
        return number;
    throw Missing(fmt::format("'{}' is not a number", value));
}

// Equality within the tolerance is settled before the order. With a tolerance of 0.5, 10 < 10.2 is
// false and 10 >= 10.2 is true. Past that point the sides differ, so "not less" can only mean
// greater.
bool compare(const std::string& left, std::string_view how, const std::string& right, float tolerance)
{
    if (how == "contains")
        return contains(left, right);
    if (how == "==" || how == "!=")
        return areEqual(left, right, tolerance) == (how == "==");
    if (areEqual(left, right, tolerance))
        return how.ends_with('=');
    return (numberIn(left) < numberIn(right)) == how.starts_with('<');
}

std::string_view takeComparison(Words& words)
{
    for (const std::string_view how : {"==", "!=", "<", "<=", ">", ">=", "contains", "between"})
        if (words.accept(how))
            return how;
    return "==";
}

} // namespace

// No operator binds tighter than another: 2 + 3 * 4 gives 20.
std::string takeValue(Journey& journey, Words& words)
{
    std::string value = takeTerm(journey, words);
    while (words.nextIs("+") || words.nextIs("-") || words.nextIs("*")) {
        const char operation = words.take().front();
        value = calculate(value, operation, takeTerm(journey, words));
    }
    return value;
}

// Stops at the first alternative that holds, so the findings say nothing of those after it.
bool Condition::holds()
{
    found.clear();
    for (std::optional<Words> rest = words; rest;) {
        Words alternative = *rest;
        rest = alternative.clause("or");
        if (allHold(alternative))
            return true;
    }
    return false;
}

// Only Missing is caught; other errors, such as an unknown name, end the evaluation. As the catch
// lies outside `clauseHolds`, a missing value makes the clause false even after "not".
bool Condition::allHold(Words clauses)
{
    const std::optional<Words> rest = clauses.clause("and");
    const std::string subject = (found.empty() ? "" : "; ") + clauses.text();
    found += subject + ": ";
    try {
        return clauseHolds(clauses) && (!rest || allHold(*rest));
    } catch (const Missing& missing) {
        found += missing.what();
        return false;
    }
}

bool Condition::clauseHolds(Words clause)
{
    const bool wanted = !clause.accept("not");
    // Taken out before the values are read, so that `expectEnd` does not meet it as a leftover.
    const float tolerance = clause.option("+-").value_or(defaultTolerance);
    // A misspelt probe would otherwise pass for a word, and a word is always true.
    if (!isKnown(journey, clause.peek()))
        throw std::runtime_error(unknownName("value", clause.peek().text, Register<Probe>::names()));

    const std::string left = takeValue(journey, clause);
    found += "found " + left;
    // A lone value is judged by its text: "0" is false, but "0.0" is true.
    if (clause.empty())
        return (!left.empty() && left != "false" && left != "0" && left != "none") == wanted;

    const std::string_view how = takeComparison(clause);
    const std::string right = takeValue(journey, clause);
    found += " against " + right;
    const std::string upper = how == "between" ? takeValue(journey, clause) : "";
    clause.expectEnd();
    // Both ends belong to the range and the tolerance widens each: between 1 and 2 with 0.1
    // accepts 2.05.
    if (how == "between")
        return (compare(left, ">=", right, tolerance) && compare(left, "<=", upper, tolerance)) == wanted;
    return compare(left, how, right, tolerance) == wanted;
}

} // namespace dev
