#pragma once

#include "foundation/records/Bytes.h"
#include "foundation/records/DateTime.h"
#include "foundation/records/IRecordSerializable.h"
#include "game.h"

// Writes values to a little-endian byte stream without tags or names, and reads them back in the same order.
// Reading past the end, or a count that the remaining bytes cannot hold, throws std::out_of_range.
class RecordSerializer {
public:
    using Bits = std::vector<bool>;

    RecordSerializer() = default;
    explicit RecordSerializer(Bytes a_ByteArray, int a_StartingIndex = 0);
    // From Base64 text.
    explicit RecordSerializer(std::string_view a_ByteArrayAsString, int a_StartingIndex = 0);

    const Bytes& ByteArray() const { return m_ByteStream; }
    std::string ByteArrayAsString() const;
    int Index() const { return m_Index; }
    void SetIndex(int a_Index) { m_Index = a_Index; }

    void Serialize(bool value);
    void Serialize(std::uint8_t value);
    void Serialize(std::int16_t value);
    void Serialize(std::uint16_t value);
    void Serialize(int value);
    void Serialize(std::int64_t value);
    void Serialize(std::uint64_t value);
    void Serialize(float value);
    void Serialize(double value);
    void Serialize(Vec2 value);
    void Serialize(Vec3 value);
    void Serialize(Quat value);
    void Serialize(Color32 value);
    // One byte for each character, so exact only up to U+00FF.
    void Serialize(std::string_view text);
    void Serialize(const char* text) { Serialize(std::string_view(text)); }
    void Serialize(const std::optional<Bytes>& bytes);
    void Serialize(const std::optional<Bits>& bits);
    void Serialize(DateTime date) { Serialize(date.toBinary()); }
    void Serialize(const TypeInfo& type) { Serialize(type.name); }
    // Clamped to 0..255, with a warning.
    void SerializeIntAsSingleByte(int value);
    void SerializeDateTimeOADate(DateTime date) { Serialize(date.toOADate()); }

    bool DeserializeBool();
    std::uint8_t DeserializeByte();
    std::int16_t DeserializeShort();
    std::uint16_t DeserializeUshort();
    int DeserializeInt();
    std::int64_t DeserializeLong();
    std::uint64_t DeserializeUlong();
    float DeserializeFloat();
    double DeserializeDouble();
    Vec2 DeserializeVector2();
    Vec3 DeserializeVector3();
    Quat DeserializeQuaternion();
    Color32 DeserializeColor32();
    std::string DeserializeString();
    std::optional<Bytes> DeserializeByteArray();
    std::optional<Bits> DeserializeBitArray();
    DateTime DeserializeDateTime() { return DateTime::fromBinary(DeserializeUlong()); }
    // Null unless the name is that of a registered component.
    const TypeInfo* DeserializeType() { return TypeInfo::component(DeserializeString()); }
    int DeserializeIntAsSingleByte() { return DeserializeByte(); }
    DateTime DeserializeDateTimeOADate() { return DateTime::fromOADate(DeserializeDouble()); }

    // A count, then each record.
    template <class Item>
    void SerializeList(const std::vector<Item>& list)
    {
        Serialize(countOf(list));
        for (const Item& item : list)
            item.Serialize(*this);
    }

    // A missing list (a negative count) reads as empty. The count is never trusted: at the first record that the data
    // cannot hold this throws, even if the record caught its own failure, and the list keeps the whole ones before it.
    template <class Item>
    void DeserializeList(std::vector<Item>& list)
    {
        const int count = DeserializeInt();
        list.clear();
        for (int i = 0; i < count; ++i) {
            Item item;
            readListItem(item, i, count);
            list.push_back(std::move(item));
        }
    }

private:
    template <class T>
    void write(T value);
    template <class T>
    T read();
    void append(const Bytes& bytes);
    // Moves the position past that many bytes, and returns where they begin.
    int advance(std::int64_t size);
    Bytes take(std::int64_t size);
    void readListItem(IRecordSerializable& item, int number, int count);

    Bytes m_ByteStream;
    int m_Index = 0;
    bool m_ReadFailed = false;
};
