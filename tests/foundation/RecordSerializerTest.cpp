/*
 * Compares the binary record format byte by byte, reads a mixed record back, and checks that short
 * or false data ends in an exception. The format carries no type tags, so a reader must call its
 * methods in the order of the writes.
 */
#include "foundation/records/RecordSerializer.h"
#include "foundation/records/VRXBitConverter.h"
#include "foundation/text/Base64.h"
#include "support/EngineTest.h"

namespace {

using RecordSerializerTest = EngineTest;
using Bits = RecordSerializer::Bits;

// The fold writes from left to right, and the type of each argument picks its width: an int takes
// four bytes, an int16 two, a bool one.
Bytes written(const auto&... values)
{
    RecordSerializer writer;
    (writer.Serialize(values), ...);
    return writer.ByteArray();
}

TEST_F(RecordSerializerTest, WritesTheStoredLayout)
{
    // A string's length counts UTF-16 units, and only the low byte of each is stored: U+0101
    // becomes 1, and the emoji's two surrogates 0x3d and 0. Null bytes have length -1, empty ones
    // 0. Bits are packed lowest first, so bit 9 is the 2 in the second byte. A date's kind sits in
    // the top bits of its ticks.
    const std::pair<Bytes, Bytes> cases[] = {
        {written(1, -1), {1, 0, 0, 0, 255, 255, 255, 255}},
        {written(true, 1.f), {1, 0, 0, 0x80, 0x3f}},
        {written(std::int16_t{-2}, Color32{1, 2, 3, 4}), {254, 255, 1, 2, 3, 4}},
        {written("ab"), {2, 0, 0, 0, 'a', 'b'}},
        {written("\u00e9\u0101\U0001f600"), {4, 0, 0, 0, 0xe9, 1, 0x3d, 0}},
        {written(std::optional<Bytes>(), Bytes{}), {255, 255, 255, 255, 0, 0, 0, 0}},
        {written(Bits{1, 0, 0, 0, 0, 0, 0, 0, 0, 1}), {10, 0, 0, 0, 1, 2}},
        {written(DateTime{5, DateTime::Kind::local}), {5, 0, 0, 0, 0, 0, 0, 0x80}}};
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);

    RecordSerializer clamped;
    for (const int value : {300, -5, 255})
        clamped.SerializeIntAsSingleByte(value);
    EXPECT_EQ(clamped.ByteArray(), (Bytes{255, 0, 255}));
    // Only 300 and -5 are reported; 255 is still in range.
    EXPECT_EQ(logged("it will be clamped"), 2);
}

TEST_F(RecordSerializerTest, ReadsBackWhatItWrote)
{
    const Bits bits{0, 1, 1, 0, 0, 0, 0, 0, 1};
    const DateTime date{630'822'816'000'000'000, DateTime::Kind::utc};
    const Bytes bytes = written(0, "caf\u00e9", Vec2{1, 2}, Vec3{3, 4, 5}, Quat{1, 2, 3, 4}, std::optional<Bytes>(),
                                Bytes{}, bits, INT64_MIN, 0.1, date, *TypeInfo::component("propId"), "nothing", -3);
    // Reading starts at offset 4, past the leading 0. A type is stored as its name, so the text
    // nothing reads as a type that does not exist, and the final -3 as the length of an empty
    // string.
    RecordSerializer reader(Base64::encode(bytes), 4);
    EXPECT_EQ(reader.DeserializeString(), "caf\u00e9");
    EXPECT_EQ(reader.DeserializeVector2(), (Vec2{1, 2}));
    EXPECT_EQ(reader.DeserializeVector3(), (Vec3{3, 4, 5}));
    EXPECT_EQ(reader.DeserializeQuaternion(), (Quat{1, 2, 3, 4}));
    EXPECT_EQ(reader.DeserializeByteArray(), std::nullopt);
    EXPECT_EQ(reader.DeserializeByteArray(), Bytes{});
    EXPECT_EQ(reader.DeserializeBitArray(), bits);
    EXPECT_EQ(reader.DeserializeLong(), INT64_MIN);
    EXPECT_EQ(reader.DeserializeDouble(), 0.1);
    EXPECT_EQ(reader.DeserializeDateTime(), date);
    EXPECT_EQ(reader.DeserializeType()->name, "propId");
    EXPECT_EQ(reader.DeserializeType(), nullptr);
    EXPECT_EQ(reader.DeserializeString(), "");
    // Any byte other than 0 counts as true, not just 1.
    EXPECT_TRUE(VRXBitConverter::ToBoolean({7}, 0));
}

TEST_F(RecordSerializerTest, CountsDaysFromTheEndOf1899)
{
    constexpr std::int64_t sixHours = 216'000'000'000;
    // 2000-01-01 06:00 and 1899-12-29 06:00.
    for (const auto& [ticks, days] : {std::pair{630'822'816'000'000'000, 36526.25}, {599'263'488'000'000'000, -1.25}}) {
        EXPECT_EQ(DateTime{ticks + sixHours}.toOADate(), days);
        EXPECT_EQ(DateTime::fromOADate(days).ticks, ticks + sixHours);
    }
    // NaN compares false with both limits, so a check for values outside the range would let it
    // through.
    EXPECT_THROW(DateTime::fromOADate(NAN), std::out_of_range);
}

TEST_F(RecordSerializerTest, RefusesToReadBeyondItsData)
{
    EXPECT_THROW(RecordSerializer(Bytes{1, 2, 3}).DeserializeInt(), std::out_of_range);
    EXPECT_THROW(RecordSerializer(Bytes{1, 2, 3}, -1).DeserializeByte(), std::out_of_range);
    EXPECT_THROW(VRXBitConverter::ToInt32({1, 2, 3, 4}, 1), std::out_of_range);
    // The position is 4 after the length is read, and adding INT_MAX to it would overflow an int,
    // so the bounds check must not rely on that sum.
    EXPECT_THROW(RecordSerializer(written(INT_MAX, 0)).DeserializeString(), std::out_of_range);
    // Only -1 stands for null bytes; other negative counts are refused.
    for (const int count : {INT_MAX, -2}) {
        EXPECT_THROW(RecordSerializer(written(count, 0)).DeserializeByteArray(), std::out_of_range);
        EXPECT_THROW(RecordSerializer(written(count, 0)).DeserializeBitArray(), std::out_of_range);
    }
    // In turn: a wrong length, padding before data, too much padding, a foreign character, and a
    // leading space that makes the length look right.
    for (const char* text : {"AQI", "A=ID", "A===", "AQ!D", " AQI"})
        EXPECT_THROW(Base64::decode(text), std::invalid_argument) << text;
}

} // namespace
