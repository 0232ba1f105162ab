/*
 * Forwards every call to the running engine's Store, so each throws when there is none. Reads and
 * changes work on the values in memory, and only the saving calls lead to the disk.
 */
#include "engine/storage/Preferences.h"

#include "engine/storage/Store.h"

namespace engine::Preferences {
namespace {

template <class Value>
Value get(std::string_view key, Value fallback)
{
    const StoredValues& values = Store::current().values();
    const auto found = values.find(key);
    // The kind must match exactly, with no conversion: after setInt("volume", 3),
    // getFloat("volume", 1) returns 1.
    const Value* value = found == values.end() ? nullptr : std::get_if<Value>(&found->second);
    return value ? *value : fallback;
}

} // namespace

int getInt(std::string_view key, int fallback)
{
    return get(key, fallback);
}

float getFloat(std::string_view key, float fallback)
{
    return get(key, fallback);
}

std::string getString(std::string_view key, std::string_view fallback)
{
    // The fallback becomes a std::string because Value must be one of the variant's own types.
    return get(key, std::string(fallback));
}

void setInt(std::string_view key, int value)
{
    Store::current().set(key, value);
}

void setFloat(std::string_view key, float value)
{
    Store::current().set(key, value);
}

void setString(std::string_view key, std::string_view value)
{
    Store::current().set(key, std::string(value));
}

bool has(std::string_view key)
{
    return Store::current().values().contains(key);
}

void remove(std::string_view key)
{
    Store::current().remove(key);
}

void removeAll()
{
    Store::current().removeAll();
}

std::vector<std::string> keys()
{
    // The names are copies in sorted order, so a caller can remove keys while going through them.
    std::vector<std::string> names;
    for (const auto& entry : Store::current().values())
        names.push_back(entry.first);
    return names;
}

bool save()
{
    // Also true when there was nothing to write.
    return Store::current().save();
}

void saveInBackground()
{
    Store::current().saveInBackground();
}

void finishSaving()
{
    Store::current().finishWriting();
}

} // namespace engine::Preferences
