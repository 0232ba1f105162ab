#pragma once

#include "dev/Registry.h"

#include <functional>
#include <set>

namespace dev {

// What the content check has found. Each line is listed once, however often it is met.
class Findings {
public:
    void error(const std::string& text) { errors.insert(text); }
    // Something unused or not yet made. It fails only a strict check.
    void note(const std::string& text) { notes.insert(text); }
    // Runs `work`, and lists what it throws as an error, under `subject` unless it names a file itself.
    void attempt(const std::string& subject, const std::function<void()>& work);

    std::set<std::string> errors;
    std::set<std::string> notes;
    // "folder/name" of each item that another one refers to.
    std::set<std::string> usedItems;
};

// A part of `quellium-dev check`. It runs on a started engine with no scene, once all content has been built.
//     const Register<Check> check{{"prices", checkPrices}};
// A survey whose findings are places to look rather than faults runs only when named: `check --with NAME`.
struct Check {
    std::string_view name;
    void (*run)(Findings& findings);
    bool onlyWhenNamed = false;
};

} // namespace dev
