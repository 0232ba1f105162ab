#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>

namespace engine {

using StoredValues = std::map<std::string, std::variant<int, float, std::string>, std::less<>>;

class StoreError : public std::runtime_error {
public:
    StoreError(const std::string& problem, bool fileDamaged) : std::runtime_error(problem), damaged(fileDamaged) {}

    // The file's content is at fault, not the disk or the folder.
    bool damaged;
};

// One SQLite file that holds a whole set of values. Every operation throws StoreError.
class StoreFile {
public:
    // What a finished write is sure to survive.
    enum class Survives { powerCut, crash };

    StoreFile(std::string filePath, Survives safety) : path(std::move(filePath)), survives(safety) {}

    // None when nothing was ever written to it.
    std::optional<StoredValues> read() const;
    // Replaces the content in one transaction.
    void write(const StoredValues& values) const;
    // Moves the file to a name that is not taken, and returns that name.
    std::string setAside() const;

    const std::string path;

private:
    Survives survives;
};

} // namespace engine
