#include "foundation/records/RecordSerializer.h"

#include "foundation/records/VRXBitConverter.h"
#include "foundation/text/Base64.h"
#include "foundation/text/Unicode.h"

namespace {

// The count that stands for an array that does not exist.
constexpr int missing = -1;

} // namespace

RecordSerializer::RecordSerializer(Bytes a_ByteArray, int a_StartingIndex)
    : m_ByteStream(std::move(a_ByteArray)), m_Index(a_StartingIndex)
{}

RecordSerializer::RecordSerializer(std::string_view a_ByteArrayAsString, int a_StartingIndex)
    : RecordSerializer(Base64::decode(a_ByteArrayAsString), a_StartingIndex)
{}

std::string RecordSerializer::ByteArrayAsString() const
{
    return Base64::encode(m_ByteStream);
}

// Writing

void RecordSerializer::append(const Bytes& bytes)
{
    m_ByteStream.insert(m_ByteStream.end(), bytes.begin(), bytes.end());
}

template <class T>
void RecordSerializer::write(T value)
{
    append(VRXBitConverter::GetBytes(value));
}

// clang-format off
void RecordSerializer::Serialize(bool value) { write(value); }
void RecordSerializer::Serialize(std::uint8_t value) { write(value); }
void RecordSerializer::Serialize(std::int16_t value) { write(value); }
void RecordSerializer::Serialize(std::uint16_t value) { write(value); }
void RecordSerializer::Serialize(int value) { write(value); }
void RecordSerializer::Serialize(std::int64_t value) { write(value); }
void RecordSerializer::Serialize(std::uint64_t value) { write(value); }
void RecordSerializer::Serialize(float value) { write(value); }
void RecordSerializer::Serialize(double value) { write(value); }
void RecordSerializer::Serialize(Vec2 value) { write(value.x); write(value.y); }
void RecordSerializer::Serialize(Vec3 value) { write(value.x); write(value.y); write(value.z); }
void RecordSerializer::Serialize(Quat value) { write(value.x); write(value.y); write(value.z); write(value.w); }
void RecordSerializer::Serialize(Color32 value) { append({value.r, value.g, value.b, value.a}); }
// clang-format on

void RecordSerializer::Serialize(std::string_view text)
{
    const std::u16string characters = Unicode::toUtf16(text);
    Serialize(countOf(characters));
    for (const char16_t character : characters)
        m_ByteStream.push_back(static_cast<std::uint8_t>(character));
}

void RecordSerializer::Serialize(const std::optional<Bytes>& bytes)
{
    Serialize(bytes ? countOf(*bytes) : missing);
    if (bytes)
        append(*bytes);
}

void RecordSerializer::Serialize(const std::optional<Bits>& bits)
{
    Serialize(bits ? countOf(*bits) : missing);
    if (!bits)
        return;
    Bytes packed((bits->size() + 7) / 8);
    for (std::size_t i = 0; i < bits->size(); ++i)
        packed[i / 8] |= static_cast<std::uint8_t>((*bits)[i] << i % 8);
    append(packed);
}

void RecordSerializer::SerializeIntAsSingleByte(int value)
{
    const int clamped = std::clamp(value, 0, 255);
    if (clamped != value)
        Log::warning("Warning! Serializing an int as a byte, but it is outside of the range of a byte! it will be "
                     "clamped between 0 and 255! Value was [{}].",
                     value);
    Serialize(static_cast<std::uint8_t>(clamped));
}

// Reading

int RecordSerializer::advance(std::int64_t size)
{
    if (m_Index < 0 || size < 0 || m_Index + size > countOf(m_ByteStream)) {
        m_ReadFailed = true;
        throw std::out_of_range(fmt::format("cannot read {} bytes at {} of {}", size, m_Index, m_ByteStream.size()));
    }
    return std::exchange(m_Index, static_cast<int>(m_Index + size));
}

Bytes RecordSerializer::take(std::int64_t size)
{
    const auto first = m_ByteStream.begin() + advance(size);
    return {first, first + size};
}

template <class T>
T RecordSerializer::read()
{
    return VRXBitConverter::To<T>(m_ByteStream, advance(sizeof(T)));
}

// clang-format off
bool RecordSerializer::DeserializeBool() { return read<bool>(); }
std::uint8_t RecordSerializer::DeserializeByte() { return read<std::uint8_t>(); }
std::int16_t RecordSerializer::DeserializeShort() { return read<std::int16_t>(); }
std::uint16_t RecordSerializer::DeserializeUshort() { return read<std::uint16_t>(); }
int RecordSerializer::DeserializeInt() { return read<int>(); }
std::int64_t RecordSerializer::DeserializeLong() { return read<std::int64_t>(); }
std::uint64_t RecordSerializer::DeserializeUlong() { return read<std::uint64_t>(); }
float RecordSerializer::DeserializeFloat() { return read<float>(); }
double RecordSerializer::DeserializeDouble() { return read<double>(); }
Vec2 RecordSerializer::DeserializeVector2() { return {read<float>(), read<float>()}; }
Vec3 RecordSerializer::DeserializeVector3() { return {read<float>(), read<float>(), read<float>()}; }
Quat RecordSerializer::DeserializeQuaternion() { return {read<float>(), read<float>(), read<float>(), read<float>()}; }
// clang-format on

Color32 RecordSerializer::DeserializeColor32()
{
    return {DeserializeByte(), DeserializeByte(), DeserializeByte(), DeserializeByte()};
}

std::string RecordSerializer::DeserializeString()
{
    const Bytes characters = take(std::max(DeserializeInt(), 0));
    return Unicode::fromLatin1(std::string(characters.begin(), characters.end()));
}

std::optional<Bytes> RecordSerializer::DeserializeByteArray()
{
    const int count = DeserializeInt();
    return count == missing ? std::nullopt : std::optional(take(count));
}

std::optional<RecordSerializer::Bits> RecordSerializer::DeserializeBitArray()
{
    const std::int64_t count = DeserializeInt();
    if (count == missing)
        return std::nullopt;
    const Bytes packed = take(count < 0 ? count : (count + 7) / 8);
    Bits bits(static_cast<std::size_t>(count));
    for (std::size_t i = 0; i < bits.size(); ++i)
        bits[i] = packed[i / 8] >> i % 8 & 1;
    return bits;
}

void RecordSerializer::readListItem(IRecordSerializable& item, int number, int count)
{
    const int begin = m_Index;
    m_ReadFailed = false;
    item.Deserialize(*this);
    if (!std::exchange(m_ReadFailed, false) && m_Index > begin)
        return;
    // Nothing marks where a record begins, so nothing after a broken one can be trusted.
    m_Index = countOf(m_ByteStream);
    throw std::out_of_range(fmt::format("record {} of {} is cut short", number + 1, count));
}
