/*
 * Keeps preferences in four tables, one for each kind of value, and converts them to and from a
 * byte stream. The tables belong to this file rather than to an instance, so the static functions
 * and the virtual ones that forward to them work on the same data. The stream holds a version and
 * then the tables in a fixed order, which writing and reading must share.
 */
#include "foundation/prefs/InMemoryPlayerPrefs.h"

#include "foundation/records/RecordSerializer.h"

namespace {

constexpr int firstVersion = 1;
// Streams of version 1 end after the strings.
constexpr int firstVersionWithBytes = 2;

// The values of one kind.
template <class Value>
struct Table : std::map<std::string, Value, std::less<>> {
    // The transparent std::less<> lets find() compare a string_view without building a
    // std::string.
    Value valueOr(std::string_view key, Value fallback) const
    {
        const auto found = this->find(key);
        return found == this->end() ? fallback : found->second;
    }

    void write(RecordSerializer& stream) const
    {
        // The count comes first because the entries have no end mark. The map is sorted, so equal
        // tables give equal bytes.
        stream.Serialize(countOf(*this));
        for (const auto& [key, value] : *this) {
            stream.Serialize(key);
            stream.Serialize(value);
        }
    }

    void read(RecordSerializer& stream, Value (RecordSerializer::*readValue)())
    {
        // This is read before clear(), so a stream that ends here throws before this call touches
        // the table.
        const int count = stream.DeserializeInt();
        this->clear();
        for (int i = 0; i < count; ++i) {
            // The key needs a statement of its own: the order in which arguments are evaluated is
            // unspecified, so two reads in one call could swap key and value.
            const std::string key = stream.DeserializeString();
            this->insert_or_assign(key, (stream.*readValue)());
        }
    }
};

Table<int> m_IntDictionary;
Table<float> m_FloatDictionary;
Table<std::string> m_StringDictionary;
// The optional lets a key exist with none as its value: HasKey() is then true, although GetBytes()
// answers as for a missing key.
Table<std::optional<Bytes>> m_BytesDictionary;

// In the order of the byte form.
void forEachTable(auto visit)
{
    // DeserializePlayerPrefs() repeats this order by hand, so a change here must be made there too
    // and needs a new version.
    visit(m_IntDictionary);
    visit(m_FloatDictionary);
    visit(m_StringDictionary);
    visit(m_BytesDictionary);
}

} // namespace

void InMemoryPlayerPrefs::SetFloat(std::string_view a_Key, float a_Value)
{
    m_FloatDictionary[std::string(a_Key)] = a_Value;
}

void InMemoryPlayerPrefs::SetInt(std::string_view a_Key, int a_Value)
{
    m_IntDictionary[std::string(a_Key)] = a_Value;
}

void InMemoryPlayerPrefs::SetString(std::string_view a_Key, std::string_view a_Value)
{
    m_StringDictionary[std::string(a_Key)] = a_Value;
}

void InMemoryPlayerPrefs::SetBytes(std::string_view a_Key, const std::optional<Bytes>& a_Bytes)
{
    m_BytesDictionary[std::string(a_Key)] = a_Bytes;
}

float InMemoryPlayerPrefs::GetFloat(std::string_view a_Key, float a_DefaultValue)
{
    return m_FloatDictionary.valueOr(a_Key, a_DefaultValue);
}

int InMemoryPlayerPrefs::GetInt(std::string_view a_Key, int a_DefaultValue)
{
    return m_IntDictionary.valueOr(a_Key, a_DefaultValue);
}

std::string InMemoryPlayerPrefs::GetString(std::string_view a_Key, std::string_view a_DefaultValue)
{
    return m_StringDictionary.valueOr(a_Key, std::string(a_DefaultValue));
}

std::optional<Bytes> InMemoryPlayerPrefs::GetBytes(std::string_view a_Key)
{
    return m_BytesDictionary.valueOr(a_Key, std::nullopt);
}

bool InMemoryPlayerPrefs::HasKey(std::string_view a_Key)
{
    bool found = false;
    forEachTable([&](const auto& table) { found |= table.contains(a_Key); });
    return found;
}

void InMemoryPlayerPrefs::DeleteKey(std::string_view a_Key)
{
    // The key goes from all four tables, whichever kind it was set as.
    forEachTable([&](auto& table) { table.erase(std::string(a_Key)); });
}

void InMemoryPlayerPrefs::DeleteAll()
{
    forEachTable([](auto& table) { table.clear(); });
}

void InMemoryPlayerPrefs::SerializePlayerPrefs(RecordSerializer& a_RecordSerializer)
{
    // With empty tables the stream is the version 2 followed by four counts of 0.
    a_RecordSerializer.Serialize(SERIALIZE_VERSION);
    forEachTable([&](const auto& table) { table.write(a_RecordSerializer); });
}

void InMemoryPlayerPrefs::DeserializePlayerPrefs(RecordSerializer& a_RecordSerializer)
{
    // An empty stream means no values; reading a version from it would throw.
    if (a_RecordSerializer.ByteArray().empty()) {
        DeleteAll();
        return;
    }
    const int version = a_RecordSerializer.DeserializeInt();
    // This only warns, and reading goes on: version 3 is read like 2, and version 0 like 1.
    if (version < firstVersion || version > SERIALIZE_VERSION)
        Log::warning("Unsupported In Memory Player Prefs serialized version of [{}].", version);

    m_IntDictionary.read(a_RecordSerializer, &RecordSerializer::DeserializeInt);
    m_FloatDictionary.read(a_RecordSerializer, &RecordSerializer::DeserializeFloat);
    m_StringDictionary.read(a_RecordSerializer, &RecordSerializer::DeserializeString);
    // A version 1 stream has no bytes table, so without this the old bytes would survive the load.
    m_BytesDictionary.clear();
    if (version >= firstVersionWithBytes)
        m_BytesDictionary.read(a_RecordSerializer, &RecordSerializer::DeserializeByteArray);
}
