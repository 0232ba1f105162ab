// The save file as the store finds it on disk, whatever it holds. Opening it never throws: a damaged file is set
// aside, and the store starts from the last good copy or from nothing, and can still save.

#include "engine/storage/Store.h"
#include "engine/core/Log.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

const fs::path& folder()
{
    static const fs::path made = [] {
        std::string pattern = fs::temp_directory_path() / "quellium-fuzz-XXXXXX";
        if (!mkdtemp(pattern.data()))
            std::abort();
        return fs::path(pattern);
    }();
    return made;
}

} // namespace

// What the readers log of the damage they meet would only slow the search down.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    engine::Log::sendTo({}, false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    for (const auto& entry : fs::directory_iterator(folder()))
        fs::remove_all(entry.path());
    std::ofstream(folder() / "save.db", std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    try {
        engine::Store store(folder());
        const engine::StoredValues found = store.values();
        store.set("fuzzed", 1);
        if (!store.save())
            std::abort();
        engine::Store reopened(folder());
        if (reopened.values().size() != found.size() + !found.contains("fuzzed"))
            std::abort();
    } catch (const std::exception&) {
        std::abort();
    }
    return 0;
}
