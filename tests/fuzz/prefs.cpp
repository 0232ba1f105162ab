// The byte form of the preferences that per-user storage keeps, read from anything. What was read must write a form
// that reads back to the same values.

#include "engine/core/Log.h"
#include "foundation/prefs/InMemoryPlayerPrefs.h"
#include "foundation/records/RecordSerializer.h"

#include <cstdlib>

namespace {

Bytes writtenPrefs()
{
    RecordSerializer writer;
    InMemoryPlayerPrefs::SerializePlayerPrefs(writer);
    return writer.ByteArray();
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
    InMemoryPlayerPrefs::DeleteAll();
    RecordSerializer reader(Bytes(data, data + size));
    try {
        InMemoryPlayerPrefs::DeserializePlayerPrefs(reader);
    } catch (const std::out_of_range&) {
        return 0;
    }
    const Bytes once = writtenPrefs();
    RecordSerializer again(once);
    InMemoryPlayerPrefs::DeserializePlayerPrefs(again);
    if (writtenPrefs() != once)
        std::abort();
    return 0;
}
