#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace dev {

// Adds commands, checks, verbs or probes to their table from the file that defines them. An entry has a `name`.
template <class Entry>
struct Register {
    Register(std::initializer_list<Entry> entries)
    {
        for (const Entry& entry : entries)
            all().emplace(entry.name, entry);
    }

    static std::map<std::string_view, Entry>& all()
    {
        static std::map<std::string_view, Entry> entries;
        return entries;
    }

    // Null when there is none.
    static const Entry* find(std::string_view name)
    {
        const auto found = all().find(name);
        return found == all().end() ? nullptr : &found->second;
    }

    static std::vector<std::string> names()
    {
        std::vector<std::string> result;
        for (const auto& entry : all())
            result.emplace_back(entry.first);
        return result;
    }
};

} // namespace dev
