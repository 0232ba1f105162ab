// The record byte stream, read from anything. The first byte picks what to read: a list of records such as the save
// keeps, or plain values in an order that the data itself chooses. A list that was read must write bytes that read
// back to the same list.

#include "engine/core/Log.h"
#include "foundation/records/RecordSerializer.h"

#include <cstdlib>

namespace {

// Like the save's records: texts, numbers, flags, optional bytes, and a list of its own.
struct Entry : IRecordSerializable {
    std::string name;
    int count = 0;
    bool flag = false;
    std::optional<Bytes> data;
    std::optional<RecordSerializer::Bits> bits;

    void Serialize(RecordSerializer& stream) const override
    {
        stream.Serialize(name);
        stream.Serialize(count);
        stream.Serialize(flag);
        stream.Serialize(data);
        stream.Serialize(bits);
    }

    void Deserialize(RecordSerializer& stream) override
    {
        // As the game's records do, a record catches its own failure; the list must still notice it.
        try {
            name = stream.DeserializeString();
            count = stream.DeserializeInt();
            flag = stream.DeserializeBool();
            data = stream.DeserializeByteArray();
            bits = stream.DeserializeBitArray();
        } catch (const std::out_of_range&) {
        }
    }
};

struct Group : IRecordSerializable {
    int version = 0;
    std::vector<Entry> entries;

    void Serialize(RecordSerializer& stream) const override
    {
        stream.Serialize(version);
        stream.SerializeList(entries);
    }

    void Deserialize(RecordSerializer& stream) override
    {
        version = stream.DeserializeInt();
        stream.DeserializeList(entries);
    }
};

Bytes written(const Group& group)
{
    RecordSerializer writer;
    group.Serialize(writer);
    return writer.ByteArray();
}

void readAndWriteBack(Bytes data)
{
    Group first;
    RecordSerializer reader(std::move(data));
    try {
        first.Deserialize(reader);
    } catch (const std::out_of_range&) {
        return;
    }
    const Bytes once = written(first);
    Group second;
    RecordSerializer again(once);
    second.Deserialize(again);
    if (written(second) != once || again.Index() != countOf(once))
        std::abort();
}

void readValues(Bytes data)
{
    RecordSerializer reader(std::move(data));
    try {
        while (true) {
            switch (reader.DeserializeByte() % 12) {
            case 0:
                reader.DeserializeBool();
                break;
            case 1:
                reader.DeserializeShort();
                break;
            case 2:
                reader.DeserializeLong();
                break;
            case 3:
                reader.DeserializeDouble();
                break;
            case 4:
                reader.DeserializeQuaternion();
                break;
            case 5:
                reader.DeserializeColor32();
                break;
            case 6:
                reader.DeserializeString();
                break;
            case 7:
                reader.DeserializeByteArray();
                break;
            case 8:
                reader.DeserializeBitArray();
                break;
            case 9:
                reader.DeserializeDateTime();
                break;
            case 10:
                reader.DeserializeDateTimeOADate();
                break;
            default:
                reader.DeserializeType();
                break;
            }
        }
    } catch (const std::out_of_range&) {
    }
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
    if (size == 0)
        return 0;
    Bytes rest(data + 1, data + size);
    switch (data[0] % 3) {
    case 0:
        readAndWriteBack(std::move(rest));
        break;
    case 1:
        readValues(std::move(rest));
        break;
    default:
        // Base64 text, as the save keeps bytes.
        try {
            readAndWriteBack(
                RecordSerializer(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1)).ByteArray());
        } catch (const std::invalid_argument&) {
        }
    }
    return 0;
}
