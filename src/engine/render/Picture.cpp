/*
 * Turns pictures into PNG or JPEG bytes and back through the stb libraries, and writes them to
 * disk. Pixels in memory start at the bottom row and files at the top, so both encoders and the
 * decoder share one row reversal. A picture whose pixel count does not match its size encodes to
 * no bytes, which saving reports as failure.
 */
#include "engine/render/Picture.h"

#include "engine/core/Format.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <filesystem>
#include <fstream>
#include <memory>

namespace engine {
namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr int channels = 4;

// Files hold their rows from the top.
std::vector<Color32> flipped(const Picture& picture)
{
    std::vector<Color32> rows;
    rows.reserve(picture.pixels.size());
    // Steps back a whole width at a time, so rows A, B, C come out as C, B, A. The pixel count
    // must be a multiple of a nonzero width for the loop to end at the beginning.
    for (auto row = picture.pixels.end(); row != picture.pixels.begin(); row -= picture.width)
        rows.insert(rows.end(), row - picture.width, row);
    return rows;
}

bool isWhole(const Picture& picture)
{
    return picture.width > 0 && picture.height > 0 && countOf(picture.pixels) == picture.width * picture.height;
}

void append(void* bytes, void* data, int size)
{
    const auto* first = static_cast<const std::uint8_t*>(data);
    auto& all = *static_cast<Bytes*>(bytes);
    all.insert(all.end(), first, first + size);
}

} // namespace

Bytes Picture::encodePng() const
{
    Bytes bytes;
    if (isWhole(*this))
        stbi_write_png_to_func(append, &bytes, width, height, channels, flipped(*this).data(), width * channels);
    return bytes;
}

Bytes Picture::encodeJpeg(int quality) const
{
    Bytes bytes;
    if (isWhole(*this))
        stbi_write_jpg_to_func(append, &bytes, width, height, channels, flipped(*this).data(), quality);
    return bytes;
}

bool Picture::save(const std::string& file) const
{
    const std::filesystem::path path(file);
    const std::string extension = toLower(path.extension());
    const Bytes bytes = extension == ".jpg" || extension == ".jpeg" ? encodeJpeg() : encodePng();
    if (bytes.empty())
        return false;

    // Ignored here, since a folder that is still missing keeps the file from opening, and the
    // stream remembers that.
    std::error_code shownByWriting;
    std::filesystem::create_directories(path.parent_path(), shownByWriting);
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
    // Closing flushes the buffer, so a write that fails late still turns the result false.
    out.close();
    return out.good();
}

std::optional<Picture> Picture::decode(std::span<const std::uint8_t> bytes)
{
    Picture picture;
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> data(
        stbi_load_from_memory(bytes.data(), countOf(bytes), &picture.width, &picture.height, nullptr, channels),
        stbi_image_free);
    if (!data)
        return std::nullopt;
    // Four channels were asked for whatever the file holds, so every four bytes make one pixel.
    const auto* first = reinterpret_cast<const Color32*>(data.get());
    picture.pixels.assign(first, first + std::ptrdiff_t{picture.width} * picture.height);
    picture.pixels = flipped(picture);
    return picture;
}

} // namespace engine
