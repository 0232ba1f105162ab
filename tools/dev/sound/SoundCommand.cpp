/*
 * Renders sounds to samples in memory, prints how long and loud they are, and on request saves
 * them as WAV files. run first turns the words into clip names, then renders, prints and writes
 * one clip at a time. A failed write therefore leaves the files of the clips before it in place.
 */
#include "dev/Command.h"
#include "dev/Sandbox.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/synth/Synthesiser.h"
#include "engine/content/Content.h"
#include "engine/core/Format.h"

#include <fstream>

namespace dev {
namespace {

// Expects interleaved channels and values from -1 to 1: a sample of 1 is stored as 32767, in the
// bytes FF 7F.
void writeWav(const std::filesystem::path& path, const std::vector<float>& samples, int channels)
{
    std::string bytes;
    // Appends the low `size` bytes of the value, lowest first, as WAV requires: add(16, 4) gives
    // 10 00 00 00.
    const auto add = [&](int value, int size) {
        for (int i = 0; i < size; ++i)
            bytes.push_back(static_cast<char>(value >> 8 * i));
    };
    constexpr int sampleSize = 2;
    constexpr int plainPcm = 1;
    const int dataSize = countOf(samples) * sampleSize;
    bytes += "RIFF";
    // This size leaves out the 8 bytes up to its own end: 4 for WAVE, 24 for the format chunk and
    // 8 for the data chunk's head make 36.
    add(36 + dataSize, 4);
    bytes += "WAVEfmt ";
    add(16, 4);
    add(plainPcm, 2);
    add(channels, 2);
    add(synth::sampleRate, 4);
    add(synth::sampleRate * channels * sampleSize, 4);
    add(channels * sampleSize, 2);
    add(8 * sampleSize, 2);
    bytes += "data";
    add(dataSize, 4);
    for (const float sample : samples)
        add(roundToInt(sample * 32767), sampleSize);

    std::filesystem::create_directories(path.parent_path());
    // The flush brings out a failed write while the stream can still be tested.
    if (!(std::ofstream(path, std::ios::binary) << bytes << std::flush))
        throw std::runtime_error("cannot write " + path.string());
}

void printLevels(const AudioClip& clip, const std::vector<float>& samples)
{
    float peak = 0;
    double energy = 0;
    for (const float sample : samples) {
        peak = std::max(peak, std::abs(sample));
        energy += sample * sample;
    }
    // Energy is a sum of squares, hence 10 and not 20 times the logarithm: a steady level of 0.5
    // has a mean square of 0.25 and gives -6.0 dB. Silence gives minus infinity.
    fmt::print("{:<28} {:7.2f} s   peak {:.2f}   RMS {:5.1f} dB\n", clip.name, clip.length(), peak,
               10 * std::log10(energy / countOf(samples)));
}

int run(Arguments& arguments)
{
    const auto folder = arguments.option("--out");
    const Sandbox sandbox({.display = Settings::Display::none});
    std::vector<std::string> names;
    for (const std::string& word : arguments.rest()) {
        const std::string pattern = adoptFile(AudioClip::folder, word);
        const std::size_t before = names.size();
        std::ranges::copy_if(Content::names(AudioClip::folder), std::back_inserter(names),
                             [&](const std::string& name) { return matchesPattern(name, pattern); });
        // Loading it will say which name comes nearest.
        if (names.size() == before)
            names.push_back(pattern);
    }
    if (names.empty())
        throw std::runtime_error("name at least one sound");

    for (const std::string& name : names) {
        const auto clip = Asset<AudioClip>::load(name);
        const std::vector<float> samples = synth::Synthesiser::renderWhole(clip->score());
        printLevels(*clip, samples);
        // A slash would lead into a subfolder, so `ui/click` becomes ui-click.wav, straight in the
        // given folder.
        if (folder)
            writeWav(std::filesystem::path(*folder) / (replaceAll(name, "/", "-") + ".wav"), samples,
                     clip->score()->channels());
    }
    return 0;
}

const Register<Command> command{
    {"sound",
     "NAME|PATTERN|FILE... [--out FOLDER]\n"
     "  Synthesises sounds and songs, prints their length, peak and RMS, and writes them as WAV files.",
     run}};

} // namespace
} // namespace dev
