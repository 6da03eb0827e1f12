// Checks the generated asset folder: every image the table loads must exist, be a real PNG of
// the size the scene lays out, and the two card styles must really be different pictures.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace {

struct PngSize {
  uint32_t width = 0;
  uint32_t height = 0;
};

std::string AssetFile(const std::string& resource, const char* extension) {
  return std::string(SPADES_ASSET_DIR) + "/" + resource + extension;
}

std::vector<unsigned char> ReadAll(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

uint32_t BigEndian32(const std::vector<unsigned char>& bytes, size_t at) {
  return (uint32_t{bytes[at]} << 24) | (uint32_t{bytes[at + 1]} << 16) |
         (uint32_t{bytes[at + 2]} << 8) | uint32_t{bytes[at + 3]};
}

// Reads the size from the IHDR chunk; empty when the file is missing or not a PNG, or when it
// has no image data or no end chunk (a truncated write).
std::optional<PngSize> ReadPng(const std::string& resource) {
  std::vector<unsigned char> bytes = ReadAll(AssetFile(resource, ".png"));
  static const std::array<unsigned char, 8> signature = {0x89, 'P',  'N',  'G',
                                                         '\r', '\n', 0x1a, '\n'};
  if (bytes.size() < 45 || !std::equal(signature.begin(), signature.end(), bytes.begin())) {
    return std::nullopt;
  }
  if (std::string(bytes.begin() + 12, bytes.begin() + 16) != "IHDR") return std::nullopt;
  std::string text(bytes.begin(), bytes.end());
  if (text.find("IDAT") == std::string::npos || text.rfind("IEND") != bytes.size() - 8) {
    return std::nullopt;
  }
  return PngSize{BigEndian32(bytes, 16), BigEndian32(bytes, 20)};
}

std::vector<std::string> AllCardCodes() {
  std::vector<std::string> codes;
  for (char suit : {'C', 'D', 'H', 'S'}) {
    for (int rank = 1; rank <= 13; ++rank) {
      codes.push_back(std::string(1, suit) + (rank < 10 ? "0" : "") + std::to_string(rank));
    }
  }
  return codes;
}

void ExpectPng(const std::string& resource, uint32_t width, uint32_t height) {
  std::optional<PngSize> size = ReadPng(resource);
  ASSERT_TRUE(size.has_value()) << resource << " is missing or not a valid PNG";
  EXPECT_EQ(size->width, width) << resource;
  EXPECT_EQ(size->height, height) << resource;
}

TEST(AssetFiles, EveryCardFaceExistsInBothStylesAtCardSize) {
  std::vector<std::string> codes = AllCardCodes();
  ASSERT_EQ(codes.size(), 52u);
  for (const std::string& code : codes) {
    ExpectPng("Images/Cards/New/" + code, 240, 336);
    ExpectPng("Images/Cards/Classic/" + code, 240, 336);
  }
}

TEST(AssetFiles, NewAndClassicFacesOfTheSameCardDiffer) {
  for (const std::string& code : AllCardCodes()) {
    std::vector<unsigned char> modern = ReadAll(AssetFile("Images/Cards/New/" + code, ".png"));
    std::vector<unsigned char> classic = ReadAll(AssetFile("Images/Cards/Classic/" + code, ".png"));
    ASSERT_FALSE(modern.empty()) << code;
    EXPECT_NE(modern, classic) << code << " looks the same in both styles";
  }
}

TEST(AssetFiles, FacesOfDifferentCardsDiffer) {
  // A generator that drew the same picture for every code would pass the checks above.
  for (const char* style : {"New", "Classic"}) {
    std::vector<std::vector<unsigned char>> seen;
    for (const std::string& code : AllCardCodes()) {
      std::vector<unsigned char> face =
          ReadAll(AssetFile(std::string("Images/Cards/") + style + "/" + code, ".png"));
      for (const auto& other : seen)
        EXPECT_NE(face, other) << style << " " << code;
      seen.push_back(std::move(face));
    }
  }
}

TEST(AssetFiles, CardBacksExistAtCardSize) {
  for (const char* colour : {"Blue", "Red", "Black"}) {
    ExpectPng(std::string("Images/Cards/BackofCards/") + colour + "Back", 240, 336);
  }
}

TEST(AssetFiles, TheTableFeltAndLaunchScreenExist) {
  // One light cloth, tinted by the table colour and stretched over the screen when drawn.
  ExpectPng("Images/Table/Felt", 960, 540);
  ExpectPng("Images/Launch/Logo", 800, 640);
  ExpectPng("Images/Launch/LogoCircle", 800, 800);
  ExpectPng("Images/Launch/Background", 1920, 1080);
}

TEST(AssetFiles, MissingResourceIsNotMistakenForAnImage) {
  // Guards the checker itself: a path that was never drawn must be reported as missing.
  EXPECT_FALSE(ReadPng("Images/Cards/New/X99").has_value());
}

}  // namespace

namespace {

TEST(AssetFiles, SoundClipsArePlainPcmWav) {
  for (const char* clip : {"ThrowingCard", "CardLanded", "Pop", "ButtonClick", "WinGame",
                           "Applause", "TaDa", "SpadesBroken", "QuickSmash", "YouLose"}) {
    std::vector<unsigned char> bytes = ReadAll(AssetFile(std::string("Sounds/") + clip, ".wav"));
    ASSERT_GT(bytes.size(), 44u) << clip;
    auto le16 = [&](size_t at) { return bytes[at] | (bytes[at + 1] << 8); };
    auto le32 = [&](size_t at) { return uint32_t(le16(at)) | (uint32_t(le16(at + 2)) << 16); };
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "RIFF") << clip;
    EXPECT_EQ(std::string(bytes.begin() + 8, bytes.begin() + 16), "WAVEfmt ") << clip;
    EXPECT_EQ(le16(20), 1) << clip << ": not PCM";
    EXPECT_EQ(le16(22), 1) << clip << ": not mono";
    EXPECT_EQ(le32(24), 44100u) << clip;
    EXPECT_EQ(le16(34), 16) << clip;
    EXPECT_EQ(le32(40), bytes.size() - 44) << clip << ": data size does not match the file";
  }
}

}  // namespace
