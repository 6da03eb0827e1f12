#include "canvas.h"
#include "writers.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <random>
#include <string>
#include <vector>

namespace art {

namespace {

constexpr int kRate = 44100;

// A mono clip of samples in -1..1, built by adding voices and then normalised.
using Clip = std::vector<double>;

Clip Silence(double seconds) {
  return Clip(static_cast<size_t>(seconds * kRate), 0.0);
}

// Adds a sine voice with a few soft harmonics and an exponential decay, for bells and chimes.
void AddTone(Clip& clip, double start, double freq, double length, double decay, double gain) {
  size_t first = static_cast<size_t>(start * kRate);
  size_t count = static_cast<size_t>(length * kRate);
  for (size_t i = 0; i < count && first + i < clip.size(); ++i) {
    double t = static_cast<double>(i) / kRate;
    double attack = std::min(1.0, t / 0.004);
    double env = attack * std::exp(-t / decay);
    double v = std::sin(2 * M_PI * freq * t) + 0.3 * std::sin(4 * M_PI * freq * t) +
               0.12 * std::sin(6 * M_PI * freq * t);
    clip[first + i] += gain * env * v;
  }
}

// Adds band-limited noise with a fast attack and decay: the snap of a card on cloth.
void AddNoiseBurst(Clip& clip, double start, double length, double decay, double lowpass,
                   double gain, uint32_t seed) {
  std::mt19937 rng(seed);
  std::uniform_real_distribution<double> white(-1, 1);
  size_t first = static_cast<size_t>(start * kRate);
  size_t count = static_cast<size_t>(length * kRate);
  double low = 0, band = 0;
  for (size_t i = 0; i < count && first + i < clip.size(); ++i) {
    double t = static_cast<double>(i) / kRate;
    double env = std::min(1.0, t / 0.002) * std::exp(-t / decay);
    // A one-pole low-pass followed by a high-pass keeps the burst soft but not muddy.
    low += lowpass * (white(rng) - low);
    band = 0.96 * band + (low - band) * 0.5;
    clip[first + i] += gain * env * (low - band);
  }
}

// Adds a pitch sweep, for the pop of a bubble.
void AddSweep(Clip& clip, double start, double f0, double f1, double length, double gain) {
  size_t first = static_cast<size_t>(start * kRate);
  size_t count = static_cast<size_t>(length * kRate);
  double phase = 0;
  for (size_t i = 0; i < count && first + i < clip.size(); ++i) {
    double t = static_cast<double>(i) / kRate;
    double f = f0 + (f1 - f0) * (t / length);
    phase += 2 * M_PI * f / kRate;
    double env = std::min(1.0, t / 0.002) * std::pow(1 - t / length, 2);
    clip[first + i] += gain * env * std::sin(phase);
  }
}

void Normalise(Clip& clip, double peak) {
  double max = 1e-9;
  for (double v : clip)
    max = std::max(max, std::abs(v));
  for (double& v : clip)
    v *= peak / max;
  // A short fade at the end avoids a click when a clip is cut off.
  size_t fade = std::min<size_t>(clip.size(), kRate / 200);
  for (size_t i = 0; i < fade; ++i)
    clip[clip.size() - 1 - i] *= static_cast<double>(i) / fade;
}

void Put16(std::ofstream& out, uint16_t v) {
  char b[2] = {static_cast<char>(v & 0xff), static_cast<char>(v >> 8)};
  out.write(b, 2);
}

void Put32(std::ofstream& out, uint32_t v) {
  Put16(out, static_cast<uint16_t>(v & 0xffff));
  Put16(out, static_cast<uint16_t>(v >> 16));
}

// The IMA ADPCM tables: the quantiser's step sizes and how each code moves through them.
constexpr int kImaSteps[89] = {
    7,     8,     9,     10,    11,    12,    13,    14,    16,    17,    19,   21,    23,
    25,    28,    31,    34,    37,    41,    45,    50,    55,    60,    66,   73,    80,
    88,    97,    107,   118,   130,   143,   157,   173,   190,   209,   230,  253,   279,
    307,   337,   371,   408,   449,   494,   544,   598,   658,   724,   796,  876,   963,
    1060,  1166,  1282,  1411,  1552,  1707,  1878,  2066,  2272,  2499,  2749, 3024,  3327,
    3660,  4026,  4428,  4871,  5358,  5894,  6484,  7132,  7845,  8630,  9493, 10442, 11487,
    12635, 13899, 15289, 16818, 18500, 20350, 22385, 24623, 27086, 29794, 32767};
constexpr int kImaIndexMoves[8] = {-1, -1, -1, -1, 2, 4, 6, 8};
// A block of 1024 bytes: a 4-byte header holding the first sample, then two samples a byte.
constexpr int kBlockBytes = 1024;
constexpr int kBlockSamples = (kBlockBytes - 4) * 2 + 1;

// Encodes one block; `index` carries the predictor's step index from block to block.
void EncodeBlock(const int16_t* samples, int& index, std::vector<unsigned char>& out) {
  int predicted = samples[0];
  out.push_back(static_cast<unsigned char>(predicted & 0xff));
  out.push_back(static_cast<unsigned char>((predicted >> 8) & 0xff));
  out.push_back(static_cast<unsigned char>(index));
  out.push_back(0);
  unsigned char pending = 0;
  for (int i = 1; i < kBlockSamples; ++i) {
    int step = kImaSteps[index];
    int diff = samples[i] - predicted;
    int code = 0;
    if (diff < 0) {
      code = 8;
      diff = -diff;
    }
    // The same sum the decoder makes, so the predictor here follows the decoder's exactly.
    int delta = step >> 3;
    for (int bit = 4; bit >= 1; bit >>= 1, step >>= 1) {
      if (diff >= step) {
        code |= bit;
        diff -= step;
        delta += step;
      }
    }
    predicted = std::clamp(predicted + ((code & 8) ? -delta : delta), -32768, 32767);
    index = std::clamp(index + kImaIndexMoves[code & 7], 0, 88);
    if (i % 2 == 1) {
      pending = static_cast<unsigned char>(code);
    } else {
      out.push_back(static_cast<unsigned char>(pending | (code << 4)));
    }
  }
}

// Writes a mono 44.1 kHz IMA ADPCM WAV file, four bits a sample; the last block is filled up
// with silence.
bool WriteWav(const std::string& root, const std::string& name, Clip clip, double peak) {
  Normalise(clip, peak);
  std::filesystem::path file = std::filesystem::path(root) / "Sounds" / (name + ".wav");
  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  const size_t blocks = (clip.size() + kBlockSamples - 1) / kBlockSamples;
  std::vector<int16_t> samples(blocks * kBlockSamples, 0);
  for (size_t i = 0; i < clip.size(); ++i)
    samples[i] = static_cast<int16_t>(std::lround(clip[i] * 32767));
  std::vector<unsigned char> data;
  int index = 0;
  for (size_t b = 0; b < blocks; ++b)
    EncodeBlock(samples.data() + b * kBlockSamples, index, data);

  std::ofstream out(file, std::ios::binary);
  const uint32_t dataBytes = static_cast<uint32_t>(data.size());
  out.write("RIFF", 4);
  Put32(out, 4 + (8 + 20) + (8 + 4) + (8 + dataBytes));
  out.write("WAVEfmt ", 8);
  Put32(out, 20);
  Put16(out, 0x11);  // IMA ADPCM
  Put16(out, 1);
  Put32(out, kRate);
  Put32(out, static_cast<uint32_t>(static_cast<uint64_t>(kRate) * kBlockBytes / kBlockSamples));
  Put16(out, kBlockBytes);
  Put16(out, 4);
  Put16(out, 2);
  Put16(out, kBlockSamples);
  out.write("fact", 4);
  Put32(out, 4);
  Put32(out, static_cast<uint32_t>(samples.size()));
  out.write("data", 4);
  Put32(out, dataBytes);
  out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
  if (!out) {
    NoteSaveFailure(file.string());
    return false;
  }
  return true;
}

double Note(int semitonesFromA4) {
  return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0);
}

// Adds noise through a band-pass filter whose centre glides from f0 to f1, under an envelope
// that rises for `attack` seconds and then falls away: the swish of a card sliding over cloth.
void AddSweptNoise(Clip& clip, double start, double length, double f0, double f1, double q,
                   double attack, double gain, uint32_t seed) {
  std::mt19937 rng(seed);
  std::uniform_real_distribution<double> white(-1, 1);
  size_t first = static_cast<size_t>(start * kRate);
  size_t count = static_cast<size_t>(length * kRate);
  double low = 0, band = 0;
  for (size_t i = 0; i < count && first + i < clip.size(); ++i) {
    double t = static_cast<double>(i) / kRate, u = t / length;
    double f = f0 * std::pow(f1 / f0, u);
    double k = 2 * std::sin(M_PI * std::min(f, kRate / 6.0) / kRate);
    double high = white(rng) - low - q * band;
    band += k * high;
    low += k * band;
    double env = t < attack ? t / attack : std::pow(1 - (t - attack) / (length - attack), 2);
    clip[first + i] += gain * env * band;
  }
}

// Adds a brass-like note: many harmonics, a soft swell, a little vibrato and a release.
void AddBrass(Clip& clip, double start, double freq, double length, double gain) {
  size_t first = static_cast<size_t>(start * kRate);
  size_t count = static_cast<size_t>(length * kRate);
  double phase = 0;
  for (size_t i = 0; i < count && first + i < clip.size(); ++i) {
    double t = static_cast<double>(i) / kRate;
    double vibrato = 1 + 0.004 * std::sin(2 * M_PI * 5.5 * t) * std::min(1.0, t / 0.3);
    phase += 2 * M_PI * freq * vibrato / kRate;
    double brightness = std::min(1.0, t / 0.05);
    double v = 0;
    for (int h = 1; h <= 8; ++h)
      v += std::sin(h * phase) / h * (h == 1 ? 1.0 : brightness);
    double env = std::min(1.0, t / 0.03) * std::min(1.0, (length - t) / 0.12);
    clip[first + i] += gain * env * v;
  }
}

// Adds `count` tiny bright rings at random moments of a window: the glass of a smash.
void AddTinkles(Clip& clip, double start, double window, int count, double gain, uint32_t seed) {
  std::mt19937 rng(seed);
  std::uniform_real_distribution<double> when(0, 1), pitch(2200, 7500), loud(0.3, 1);
  for (int i = 0; i < count; ++i) {
    double u = when(rng);
    double t = start + window * u * u;  // most pieces fall early, a few trickle after
    AddTone(clip, t, pitch(rng), 0.12, 0.018 + 0.02 * u, gain * loud(rng) * (1 - 0.7 * u));
  }
}

// Every clip peaks a little below full scale, so nothing clips even after resampling.
constexpr double kPeak = 0.89;

}  // namespace

// The clips of the table, each written once under the name the table plays it by.
int WriteSounds(const std::string& root) {
  // Clips of an earlier build under names no longer written would still be found by name.
  std::error_code ec;
  for (const auto& entry :
       std::filesystem::directory_iterator(std::filesystem::path(root) / "Sounds", ec))
    if (entry.path().extension() == ".wav") std::filesystem::remove(entry.path(), ec);
  int n = 0;
  auto write = [&](const Clip& clip, std::initializer_list<const char*> names) {
    for (const char* name : names)
      n += WriteWav(root, name, clip, kPeak);
  };
  {
    // A card sliding out of the hand: a swish that rises and fades, with a soft snap at the end.
    Clip c = Silence(0.24);
    AddSweptNoise(c, 0, 0.22, 900, 3400, 0.8, 0.07, 1, 1);
    AddNoiseBurst(c, 0.17, 0.06, 0.012, 0.5, 0.35, 2);
    write(c, {"throwingCard"});
  }
  {
    // A card landing on the pile: a dull, short thump of paper on cloth.
    Clip c = Silence(0.18);
    AddNoiseBurst(c, 0, 0.16, 0.025, 0.2, 1, 3);
    AddTone(c, 0, 130, 0.1, 0.022, 0.25);
    AddSweptNoise(c, 0, 0.06, 1800, 700, 1.0, 0.002, 0.7, 4);
    write(c, {"cardLanded"});
  }
  {
    // A soft pop: a short round upward blip.
    Clip c = Silence(0.1);
    AddSweep(c, 0, 260, 820, 0.09, 1);
    AddTone(c, 0, 520, 0.06, 0.015, 0.15);
    write(c, {"popSound"});
  }
  Clip applause = Silence(2.6);
  {
    // A small crowd clapping: many short band-limited claps, swelling and then thinning out.
    std::mt19937 rng(9);
    std::uniform_real_distribution<double> when(0, 2.3), gain(0.3, 1.0), pitch(900, 2600);
    for (int i = 0; i < 420; ++i) {
      double t = when(rng);
      double swell = std::sin(M_PI * std::min(1.0, t / 2.3));
      double f = pitch(rng);
      AddSweptNoise(applause, t, 0.035, f, f * 0.8, 0.9, 0.002, gain(rng) * (0.2 + swell), 100 + i);
    }
    write(applause, {"applause"});
  }
  Clip fanfare = Silence(1.7);
  {
    // A short fanfare: three quick brass notes up to a held major chord.
    const int notes[] = {-2, 3, 7};
    for (int i = 0; i < 3; ++i)
      AddBrass(fanfare, i * 0.13, Note(notes[i]), 0.16, 0.45);
    for (int s : {3, 7, 10})
      AddBrass(fanfare, 0.42, Note(s), 1.2, 0.3);
    AddBrass(fanfare, 0.42, Note(15), 1.2, 0.22);
    write(fanfare, {"winGame"});
  }
  {
    // "Ta-da": a short pickup chord and then a bright held chord with a sparkle on top.
    Clip c = Silence(1.4);
    for (int s : {-2, 2, 5})
      AddBrass(c, 0, Note(s), 0.12, 0.3);
    for (int s : {3, 7, 10, 15})
      AddBrass(c, 0.2, Note(s), 1.1, 0.28);
    for (int i = 0; i < 4; ++i)
      AddTone(c, 0.2 + i * 0.06, Note(27 + i * 4), 0.6, 0.2, 0.12);
    write(c, {"taDaSound"});
  }
  {
    // A crack: a sharp split, a few splinters right after it and a dull body underneath.
    Clip c = Silence(0.5);
    AddNoiseBurst(c, 0, 0.08, 0.006, 0.95, 1, 5);
    AddSweptNoise(c, 0, 0.05, 6000, 2500, 0.6, 0.001, 0.8, 6);
    std::mt19937 rng(21);
    std::uniform_real_distribution<double> when(0.01, 0.16), loud(0.25, 0.7);
    for (int i = 0; i < 9; ++i)
      AddNoiseBurst(c, when(rng), 0.03, 0.003, 0.9, loud(rng), 30 + i);
    AddTone(c, 0, 95, 0.35, 0.07, 0.35);
    write(c, {"spadesBroken"});
  }
  {
    // A smash: a heavy hit, a burst of noise and shards of glass ringing as they fall.
    Clip c = Silence(0.9);
    AddTone(c, 0, 70, 0.3, 0.06, 0.7);
    AddNoiseBurst(c, 0, 0.35, 0.05, 0.9, 1, 7);
    AddSweptNoise(c, 0, 0.4, 5000, 2000, 0.7, 0.002, 0.6, 8);
    AddTinkles(c, 0.02, 0.7, 60, 0.35, 11);
    write(c, {"quickSmash"});
  }
  {
    Clip c = Silence(0.08);
    AddTone(c, 0, 1320, 0.08, 0.015, 1);
    AddNoiseBurst(c, 0, 0.02, 0.004, 0.9, 0.3, 4);
    write(c, {"ButtonClick"});
  }
  return n;
}

}  // namespace art
