#include "canvas.h"
#include "writers.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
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

// Writes a canonical 44-byte-header PCM WAV file: mono, 16 bits, 44.1 kHz.
bool WriteWav(const std::string& root, const std::string& name, Clip clip, double peak) {
  Normalise(clip, peak);
  std::filesystem::path file = std::filesystem::path(root) / "Sounds" / (name + ".wav");
  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  std::ofstream out(file, std::ios::binary);
  const uint32_t dataBytes = static_cast<uint32_t>(clip.size() * 2);
  out.write("RIFF", 4);
  Put32(out, 36 + dataBytes);
  out.write("WAVEfmt ", 8);
  Put32(out, 16);
  Put16(out, 1);
  Put16(out, 1);
  Put32(out, kRate);
  Put32(out, kRate * 2);
  Put16(out, 2);
  Put16(out, 16);
  out.write("data", 4);
  Put32(out, dataBytes);
  for (double v : clip) {
    Put16(out, static_cast<uint16_t>(static_cast<int16_t>(std::lround(v * 32767))));
  }
  if (!out) {
    NoteSaveFailure(file.string());
    return false;
  }
  return true;
}

double Note(int semitonesFromA4) {
  return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0);
}

}  // namespace

int WriteSounds(const std::string& root) {
  int n = 0;
  {
    Clip c = Silence(0.16);
    AddNoiseBurst(c, 0, 0.16, 0.03, 0.35, 1, 1);
    AddNoiseBurst(c, 0.012, 0.1, 0.015, 0.8, 0.4, 2);
    n += WriteWav(root, "ThrowingCard", c, 0.9);
  }
  {
    Clip c = Silence(0.22);
    AddNoiseBurst(c, 0, 0.2, 0.05, 0.12, 1, 3);
    AddTone(c, 0, 140, 0.12, 0.03, 0.25);
    n += WriteWav(root, "CardLanded", c, 0.9);
  }
  {
    Clip c = Silence(0.12);
    AddSweep(c, 0, 380, 1100, 0.11, 1);
    n += WriteWav(root, "Pop", c, 0.8);
  }
  {
    Clip c = Silence(0.08);
    AddTone(c, 0, 1320, 0.08, 0.015, 1);
    AddNoiseBurst(c, 0, 0.02, 0.004, 0.9, 0.3, 4);
    n += WriteWav(root, "ButtonClick", c, 0.7);
  }
  {
    // A rising major arpeggio that ends on a held chord.
    Clip c = Silence(1.8);
    const int notes[] = {3, 7, 10, 15};
    for (int i = 0; i < 4; ++i)
      AddTone(c, i * 0.12, Note(notes[i]), 1.4, 0.35, 0.5);
    for (int s : {15, 19, 22})
      AddTone(c, 0.5, Note(s), 1.3, 0.6, 0.35);
    n += WriteWav(root, "WinGame", c, 0.85);
  }
  {
    // Many short claps at random moments, swelling and fading like a small crowd.
    Clip c = Silence(2.4);
    std::mt19937 rng(9);
    std::uniform_real_distribution<double> when(0, 2.1), gain(0.3, 1.0);
    for (int i = 0; i < 260; ++i) {
      double t = when(rng);
      double swell = std::sin(M_PI * std::min(1.0, t / 2.1));
      AddNoiseBurst(c, t, 0.05, 0.008, 0.6, gain(rng) * (0.3 + swell), 100 + i);
    }
    n += WriteWav(root, "Applause", c, 0.8);
  }
  {
    Clip c = Silence(1.2);
    AddTone(c, 0, Note(-2), 0.2, 0.08, 0.6);
    AddTone(c, 0.12, Note(2), 0.2, 0.08, 0.6);
    for (int s : {5, 9, 12, 17})
      AddTone(c, 0.26, Note(s), 0.95, 0.4, 0.4);
    n += WriteWav(root, "TaDa", c, 0.85);
  }
  {
    // A low thump and a descending minor chime announce the broken spades.
    Clip c = Silence(0.9);
    AddTone(c, 0, 90, 0.3, 0.08, 0.8);
    for (int i = 0; i < 3; ++i)
      AddTone(c, 0.05 + i * 0.09, Note(12 - i * 4), 0.7, 0.2, 0.4);
    n += WriteWav(root, "SpadesBroken", c, 0.85);
  }
  {
    // The crack: bright noise with a fast decay over a short falling sweep.
    Clip c = Silence(0.4);
    AddNoiseBurst(c, 0, 0.35, 0.06, 0.95, 1, 7);
    AddNoiseBurst(c, 0.03, 0.2, 0.03, 0.5, 0.6, 8);
    AddSweep(c, 0, 900, 120, 0.3, 0.5);
    n += WriteWav(root, "QuickSmash", c, 0.85);
  }
  {
    Clip c = Silence(0.7);
    AddTone(c, 0, Note(-5), 0.5, 0.18, 0.6);
    AddTone(c, 0.2, Note(-9), 0.5, 0.22, 0.6);
    n += WriteWav(root, "YouLose", c, 0.8);
  }
  return n;
}

}  // namespace art
