// Renders every sound of the content to WAV files and prints what a listener would check:
// length, peak, loudness, offset and, for loops, the size of the jump where they join.
// Exits 1 when a sound cannot be read or one of those is out of bounds.
#include <fmt/format.h>
#include <CLI/CLI.hpp>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/Context.h"
#include "engine/assets/Assets.h"
#include "engine/audio/SynthRecipe.h"
#include "engine/audio/SynthRenderer.h"

namespace {

// Writes the value's bytes in host order, which matches the little-endian WAV format on
// little-endian machines. Callers spell out T because it fixes the field width: a plain 16 takes
// four bytes as uint32_t and two as uint16_t.
template <class T>
void Put(std::ofstream& out, T value) {
  out.write(reinterpret_cast<const char*>(&value), sizeof value);
}

void WriteWav(const std::filesystem::path& path, const engine::RenderedSound& sound) {
  std::ofstream out(path, std::ios::binary);
  const auto bytes = static_cast<uint32_t>(sound.samples.size() * sizeof(int16_t));
  const auto channels = static_cast<uint16_t>(sound.channels);
  out.write("RIFF", 4);
  // The size of all that follows this field: 36 bytes of header, then the samples. 48000 samples
  // make 96000 bytes, so 96036 is stored.
  Put<uint32_t>(out, 36 + bytes);
  out.write("WAVEfmt ", 8);
  Put<uint32_t>(out, 16);
  Put<uint16_t>(out, 1);
  Put<uint16_t>(out, channels);
  Put<uint32_t>(out, engine::RenderedSound::kSampleRate);
  // Bytes per second, at two bytes a sample; the next field is the bytes per frame, 4 for stereo.
  Put<uint32_t>(out, engine::RenderedSound::kSampleRate * channels * 2u);
  Put<uint16_t>(out, static_cast<uint16_t>(channels * 2));
  Put<uint16_t>(out, 16);
  out.write("data", 4);
  Put<uint32_t>(out, bytes);
  out.write(reinterpret_cast<const char*>(sound.samples.data()), bytes);
}

// Full scale, 1.0, gives 0 dB and 0.5 about -6. Silence gets a floor of -120, as its logarithm
// would be minus infinity.
double Db(double linear) {
  return linear > 0 ? 20 * std::log10(linear) : -120;
}

// Prints the measures of one sound; false when one of them is out of bounds.
bool Report(const std::string& name, const engine::RenderedSound& sound) {
  double peak = 0, sum = 0, squares = 0, steps = 0;
  const size_t c = static_cast<size_t>(sound.channels);
  for (size_t i = 0; i < sound.samples.size(); ++i) {
    const double v = sound.samples[i] / 32768.0;
    peak = std::max(peak, std::fabs(v));
    sum += v;
    squares += v * v;
    // Samples are interleaved, so the previous one of the same channel lies c back: in stereo,
    // sample 2 is compared with sample 0. The first frame has none before it.
    if (i >= c) steps += std::pow((sound.samples[i] - sound.samples[i - c]) / 32768.0, 2);
  }
  // At least 1, so an empty sound divides by one and is reported as too quiet at -120 dB.
  const double n = static_cast<double>(std::max<size_t>(1, sound.samples.size()));
  const double rms = Db(std::sqrt(squares / n));
  const double dc = sum / n;
  std::vector<std::string> problems;
  if (peak >= 1.0) problems.push_back("reaches full scale");
  if (std::fabs(dc) > 0.001) problems.push_back("has a DC offset");
  if (rms < -35 || rms > -6) problems.push_back("is too quiet or too loud for its peak");
  std::string seam = "-";
  // With a single frame, the first and the last would be the same one, and there is no join to
  // measure.
  if (sound.loops && sound.samples.size() > c) {
    // The jump across the join, against the typical jump between neighbouring samples.
    double join = 0;
    // Compares the last frame with the first, channel by channel, and keeps the largest jump.
    for (size_t ch = 0; ch < c; ++ch)
      join = std::max(join,
                      std::fabs(sound.samples[sound.samples.size() - c + ch] - sound.samples[ch]) / 32768.0);
    const double typical = std::sqrt(steps / n);
    seam = fmt::format("{:.4f} (typical {:.4f})", join, typical);
    // A typical step of 0.01 allows a jump of 0.04. For very smooth sounds the floor takes over:
    // 0.0001 would allow just 0.0004, so 0.002 applies.
    if (join > std::max(4 * typical, 0.002)) problems.push_back("jumps where it loops");
  }
  fmt::print("{:<20} {:>2}ch {:7.3f}s  peak {:6.2f} dB  rms {:6.1f} dB  dc {:+.5f}  seam {}", name,
             sound.channels, sound.Seconds(), Db(peak), rms, dc, seam);
  for (const std::string& problem : problems) fmt::print("  ! {}", problem);
  fmt::print("\n");
  return problems.empty();
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Renders every sound of the content to WAV files and reports on each."};
  std::string outDir = "soundcheck";
  std::vector<std::string> only;
  app.add_option("--out", outDir, "folder for the WAV files");
  app.add_option("names", only, "sounds to render (default: all)");
  CLI11_PARSE(app, argc, argv);

  engine::ContextOptions options;
  options.audio = false;
  engine::Context context({}, options);
  engine::Assets& assets = context.GetAssets();
  std::filesystem::create_directories(outDir);
  int failures = 0;
  for (const std::string& key : assets.Keys("sounds")) {
    // The last part of the key serves as the name to filter by and as the WAV's file name.
    const std::string name = std::filesystem::path(key).filename().string();
    if (!only.empty() && std::find(only.begin(), only.end(), name) == only.end()) continue;
    // A sound that throws counts as one failure and the loop goes on, so one run reports on all
    // the chosen sounds.
    try {
      const engine::SoundFile file = engine::ReadSoundFile(assets.Load(key), assets.FileName(key));
      const engine::RenderedSound sound = engine::RenderSound(file);
      // Written before the verdict, so a sound that fails can still be listened to.
      WriteWav(std::filesystem::path(outDir) / (name + ".wav"), sound);
      if (!Report(name, sound)) ++failures;
    } catch (const std::exception& e) {
      fmt::print(stderr, "{}\n", e.what());
      ++failures;
    }
  }
  return failures == 0 ? 0 : 1;
}
