// Checks the generated asset folder: every image the table loads must exist, be a real PNG of
// the size the scene lays out, and the two card styles must really be different pictures.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

// Holds a size in pixels for both readers, ReadPng and ReadJpeg. Each returns it inside an
// optional, so the zero defaults never stand for a missing picture.
struct PngSize {
  uint32_t width = 0;
  uint32_t height = 0;
};

// Joins the asset folder, a resource path without extension and an extension that brings its own
// dot, so "Images/Table/Felt" and ".jpg" end in "/Images/Table/Felt.jpg".
std::string AssetFile(const std::string& resource, const char* extension) {
  return std::string(SPADES_ASSET_DIR) + "/" + resource + extension;
}

// A file that can't be opened gives an empty vector, because reading from the failed stream ends
// at once; callers take empty to mean missing. Binary mode keeps line-ending bytes unchanged,
// which the byte offsets and size checks below depend on.
std::vector<unsigned char> ReadAll(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// PNG stores numbers with the most significant byte first, so 00 00 00 96 in hex gives 150. Each
// byte is widened to 32 unsigned bits before the shift, since a byte of 0x80 or more moved up 24
// places would not fit a signed int. There is no bounds check here: the caller must know that at +
// 3 is inside the vector.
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
  // 45 bytes is the 8-byte signature, the 25-byte IHDR chunk and the 12-byte IEND chunk. Checking
  // the length first also keeps the fixed offsets below in range and stops size() - 8 from
  // wrapping round.
  if (bytes.size() < 45 || !std::equal(signature.begin(), signature.end(), bytes.begin())) {
    return std::nullopt;
  }
  // The first chunk starts at byte 8 with a 4-byte length, so its type name is at bytes 12 to 15.
  if (std::string(bytes.begin() + 12, bytes.begin() + 16) != "IHDR") return std::nullopt;
  std::string text(bytes.begin(), bytes.end());
  // The IEND name is followed by just its 4-byte checksum, so in a finished file it starts exactly
  // 8 bytes before the end. A file cut short, or one with bytes after the end chunk, gives another
  // position or npos and is refused.
  if (text.find("IDAT") == std::string::npos || text.rfind("IEND") != bytes.size() - 8) {
    return std::nullopt;
  }
  // The IHDR data begins at byte 16 with the width, and the height follows at byte 20.
  return PngSize{BigEndian32(bytes, 16), BigEndian32(bytes, 20)};
}

// Reads the size from the start-of-frame marker; empty when the file is missing, not a JPEG or
// not finished by its end marker.
std::optional<PngSize> ReadJpeg(const std::string& resource) {
  std::vector<unsigned char> bytes = ReadAll(AssetFile(resource, ".jpg"));
  // A JPEG opens with the marker ff d8 and closes with ff d9. The length test comes first because
  // the two reads from the end would wrap round on an empty vector.
  if (bytes.size() < 4 || bytes[0] != 0xff || bytes[1] != 0xd8 || bytes[bytes.size() - 2] != 0xff ||
      bytes[bytes.size() - 1] != 0xd9)
    return std::nullopt;
  // Walks from segment to segment after the start marker. The condition keeps at + 8, the furthest
  // byte read in a pass, inside the file.
  for (size_t at = 2; at + 9 < bytes.size();) {
    // A segment has to begin with 0xff; any other byte means the walk has lost its place, so the
    // file is refused.
    if (bytes[at] != 0xff) return std::nullopt;
    const unsigned char marker = bytes[at + 1];
    const size_t length = (size_t{bytes[at + 2]} << 8) | bytes[at + 3];
    // Markers c0 to c2 are the baseline, extended and progressive frame headers, which carry the
    // picture size. Other segments, such as tables and metadata, are stepped over.
    if (marker >= 0xc0 && marker <= 0xc2) {
      // In a frame header the height comes before the width: after the marker and length there is
      // one precision byte at at + 4, then the height at at + 5 and the width at at + 7. A width
      // of 1920 is stored as 07 80.
      return PngSize{(uint32_t{bytes[at + 7]} << 8) | bytes[at + 8],
                     (uint32_t{bytes[at + 5]} << 8) | bytes[at + 6]};
    }
    // The stored length counts its own two bytes but not the two marker bytes. A first segment at
    // 2 with length 16 therefore leads to the next marker at 20.
    at += 2 + length;
  }
  return std::nullopt;
}

// The ASSERT leaves this helper, not the test that called it, so the size is read only when there
// is one and the caller still goes on to its next picture.
void ExpectJpeg(const std::string& resource, uint32_t width, uint32_t height) {
  std::optional<PngSize> size = ReadJpeg(resource);
  ASSERT_TRUE(size.has_value()) << resource << " is missing or not a valid JPEG";
  EXPECT_EQ(size->width, width) << resource;
  EXPECT_EQ(size->height, height) << resource;
  // Found as a JPEG only: a PNG of the same name would be found first.
  EXPECT_TRUE(ReadAll(AssetFile(resource, ".png")).empty()) << resource;
}

// Builds the 52 codes from C01 to S13, suit by suit. The face tests share this list, so they all
// look for the same file names.
std::vector<std::string> AllCardCodes() {
  std::vector<std::string> codes;
  for (char suit : {'C', 'D', 'H', 'S'}) {
    for (int rank = 1; rank <= 13; ++rank) {
      // The rank is padded to two digits, so 7 of clubs' suit letter becomes "C07" and rank 12
      // becomes "C12". The std::string around the suit makes the additions join text instead of
      // adding numbers.
      codes.push_back(std::string(1, suit) + (rank < 10 ? "0" : "") + std::to_string(rank));
    }
  }
  return codes;
}

// The counterpart of ExpectJpeg for PNG files. A missing picture is reported once and ends this
// call only, so a test that loops over many pictures reports every bad one in a single run.
void ExpectPng(const std::string& resource, uint32_t width, uint32_t height) {
  std::optional<PngSize> size = ReadPng(resource);
  ASSERT_TRUE(size.has_value()) << resource << " is missing or not a valid PNG";
  EXPECT_EQ(size->width, width) << resource;
  EXPECT_EQ(size->height, height) << resource;
}

TEST(AssetFiles, EveryCardFaceExistsInBothStylesAtCardSize) {
  std::vector<std::string> codes = AllCardCodes();
  // Without this count, a list that came out short or empty would let the loop below pass while
  // checking too few cards.
  ASSERT_EQ(codes.size(), 52u);
  for (const std::string& code : codes) {
    ExpectPng("Images/Cards/New/" + code, 150, 210);
    ExpectPng("Images/Cards/Classic/" + code, 150, 210);
  }
}

// Compares the files byte for byte under the same code in the two style folders.
TEST(AssetFiles, NewAndClassicFacesOfTheSameCardDiffer) {
  for (const std::string& code : AllCardCodes()) {
    std::vector<unsigned char> modern = ReadAll(AssetFile("Images/Cards/New/" + code, ".png"));
    std::vector<unsigned char> classic = ReadAll(AssetFile("Images/Cards/Classic/" + code, ".png"));
    // A missing New file reads as an empty vector, which would differ from a Classic picture and
    // so pass the comparison below.
    ASSERT_FALSE(modern.empty()) << code;
    EXPECT_NE(modern, classic) << code << " looks the same in both styles";
  }
}

TEST(AssetFiles, FacesOfDifferentCardsDiffer) {
  // A generator that drew the same picture for every code would pass the checks above.
  for (const char* style : {"New", "Classic"}) {
    // Starts empty for each style, so faces are compared within one style here; the test above
    // compares the two styles with each other.
    std::vector<std::vector<unsigned char>> seen;
    for (const std::string& code : AllCardCodes()) {
      std::vector<unsigned char> face =
          ReadAll(AssetFile(std::string("Images/Cards/") + style + "/" + code, ".png"));
      // Each face is held against all the earlier ones, which covers every pair once: 52 * 51 / 2
      // = 1326 comparisons per style. Two missing files would both be empty, hence equal, and fail
      // too.
      for (const auto& other : seen)
        EXPECT_NE(face, other) << style << " " << code;
      // Added only after the comparisons, otherwise the face would be compared with itself. The
      // vector is moved from here and not read again.
      seen.push_back(std::move(face));
    }
  }
}

TEST(AssetFiles, CardBacksExistAtCardSize) {
  for (const char* colour : {"Blue", "Red", "Black"}) {
    ExpectPng(std::string("Images/Cards/BackofCards/") + colour + "Back", 150, 210);
  }
}

TEST(AssetFiles, TheTableFeltAndLaunchScreenExist) {
  // One light cloth, tinted by the table colour and stretched over the screen when drawn.
  ExpectJpeg("Images/Table/Felt", 960, 540);
  ExpectPng("Images/Launch/Logo", 600, 480);
  ExpectPng("Images/Launch/LogoCircle", 720, 720);
  ExpectJpeg("Images/Launch/Background", 960, 540);
  ExpectJpeg("Images/Lobby/Background", 1920, 1080);
}

TEST(AssetFiles, MissingResourceIsNotMistakenForAnImage) {
  // Guards the checker itself: a path that was never drawn must be reported as missing.
  EXPECT_FALSE(ReadPng("Images/Cards/New/X99").has_value());
}

}  // namespace

namespace {

// The header of a mono IMA ADPCM WAV file as the generator writes it: fmt, fact, then data.
constexpr size_t kWavData = 60;
// A block has a 4-byte header that holds its first sample, then 1020 bytes with two 4-bit codes
// each, so it decodes to 1020 * 2 + 1 = 2041 samples.
constexpr uint32_t kBlockBytes = 1024, kBlockSamples = (kBlockBytes - 4) * 2 + 1;

// WAV stores numbers with the least significant byte first, so 11 00 in hex reads as 0x11. The
// result is 32 bits wide so that Le32 can shift it up by 16 without loss. Like BigEndian32, it
// leaves the bounds to the caller.
uint32_t Le16(const std::vector<unsigned char>& b, size_t at) {
  return b[at] | (uint32_t{b[at + 1]} << 8);
}
// Puts the lower half first and the upper half above it: the bytes 44 ac 00 00 give 0xac44, which
// is 44100.
uint32_t Le32(const std::vector<unsigned char>& b, size_t at) {
  return Le16(b, at) | (Le16(b, at + 2) << 16);
}

// Reads the header at fixed offsets instead of searching for chunks, so a clip with an extra chunk
// or another order fails. The 60 header bytes are 12 for RIFF, 28 for fmt, 12 for fact and 8 for
// the name and size of data.
TEST(AssetFiles, SoundClipsAreMonoAdpcmWav) {
  for (const char* clip : {"throwingCard", "cardLanded", "popSound", "ButtonClick", "winGame",
                           "applause", "taDaSound", "spadesBroken", "quickSmash"}) {
    std::vector<unsigned char> bytes = ReadAll(AssetFile(std::string("Sounds/") + clip, ".wav"));
    // Every fixed offset below lies under 60, so this check must come first. It stands in the test
    // body itself, so a missing clip ends the whole test and the clips after it are not checked.
    ASSERT_GT(bytes.size(), kWavData) << clip;
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "RIFF") << clip;
    // The RIFF size leaves out the 8 bytes of the RIFF name and of the size field itself.
    EXPECT_EQ(Le32(bytes, 4), bytes.size() - 8) << clip;
    // Checks two neighbouring names at once, the WAVE form type and the first chunk's name, which
    // is padded to four characters with a space.
    EXPECT_EQ(std::string(bytes.begin() + 8, bytes.begin() + 16), "WAVEfmt ") << clip;
    // The fmt chunk has 16 common bytes, 2 for the length of the extra part and 2 for that part,
    // the samples per block read at offset 38.
    EXPECT_EQ(Le32(bytes, 16), 20u) << clip;
    EXPECT_EQ(Le16(bytes, 20), 0x11u) << clip << ": not IMA ADPCM";
    EXPECT_EQ(Le16(bytes, 22), 1u) << clip << ": not mono";
    EXPECT_EQ(Le32(bytes, 24), 44100u) << clip;
    EXPECT_EQ(Le16(bytes, 32), kBlockBytes) << clip;
    EXPECT_EQ(Le16(bytes, 34), 4u) << clip;
    EXPECT_EQ(Le16(bytes, 38), kBlockSamples) << clip;
    EXPECT_EQ(std::string(bytes.begin() + 40, bytes.begin() + 44), "fact") << clip;
    EXPECT_EQ(std::string(bytes.begin() + 52, bytes.begin() + 56), "data") << clip;
    const uint32_t data = Le32(bytes, 56);
    // The data chunk must run exactly to the end of the file, so neither a cut file nor bytes
    // added after the sound pass.
    EXPECT_EQ(data, bytes.size() - kWavData) << clip << ": data size does not match the file";
    // ReadSamples decodes whole blocks and would silently leave out a partial one at the end.
    EXPECT_EQ(data % kBlockBytes, 0u) << clip << ": a block is cut short";
    // The fact chunk gives the total sample count. Three blocks are 3072 bytes, and 3072 / 1024 *
    // 2041 = 6123. Dividing first gives the number of blocks.
    EXPECT_EQ(Le32(bytes, 48), data / kBlockBytes * kBlockSamples) << clip;
  }
}

}  // namespace

namespace {

// One row of the table below: a resource path without extension, as AssetFile expects it, and the
// exact size in pixels.
struct Picture {
  const char* resource;
  uint32_t width, height;
};

// Pictures the table scene, its popups, the Lobby and the services load by resource path, with
// the size their layouts are drawn for.
const Picture kScenePictures[] = {
    // The table's play button.
    {"Images/NewGame/PlayButton", 96, 96},
    // The goals popup, its rows and the badge tiles.
    {"Images/Goals/DarkGold", 220, 260},
    {"Images/Goals/LockedTile", 220, 260},
    {"Images/Goals/Lock", 96, 96},
    {"Images/Goals/LockBase", 150, 150},
    {"Images/Goals/LockIcon", 96, 96},
    {"Images/Goals/Star", 96, 96},
    {"Images/Goals/StarEmpty", 96, 96},
    {"Images/Goals/Tick", 96, 96},
    {"Images/Goals/TapHint", 96, 96},
    {"Images/Goals/Glow", 300, 340},
    {"Images/Goals/Popup", 1400, 940},
    {"Images/Goals/PopupIcon", 200, 200},
    {"Images/Goals/GoalsButton", 128, 128},
    {"Images/Goals/Counter", 64, 64},
    {"Images/Goals/Calendar", 140, 150},
    {"Images/Goals/SectionButton", 520, 130},
    {"Images/Goals/SectionCover", 520, 130},
    {"Images/Goals/DailyIcon", 128, 128},
    {"Images/Goals/AchievementIcon", 128, 128},
    {"Images/Goals/GoalRow", 1280, 200},
    {"Images/Goals/GoalRowClaimed", 1280, 200},
    {"Images/Goals/KindBids", 128, 128},
    {"Images/Goals/KindNils", 128, 128},
    {"Images/Goals/KindWins", 128, 128},
    {"Images/Goals/ClaimButton", 300, 116},
    {"Images/Goals/SkipButton", 116, 116},
    {"Images/Goals/InProgress", 116, 116},
    {"Images/Goals/BarBack", 640, 44},
    {"Images/Goals/BarFill", 640, 44},
    {"Images/Goals/BadgeBarBack", 180, 26},
    {"Images/Goals/BadgeBarFill", 180, 26},
    {"Images/Goals/BarCover", 188, 34},
    // The settings popup's rows and the avatar popup.
    {"Images/BigSetting/Icons/BgGreen", 160, 160},
    {"Images/BigSetting/Icons/BgBlue", 160, 160},
    {"Images/BigSetting/Icons/BgRed", 160, 160},
    {"Images/BigSetting/Icons/BgBlack", 160, 160},
    {"Images/BigSetting/Icons/BlueBack", 120, 168},
    {"Images/BigSetting/Icons/RedBack", 120, 168},
    {"Images/BigSetting/Icons/BlackBack", 120, 168},
    {"Images/BigSetting/Icons/NewCard", 120, 168},
    {"Images/BigSetting/Icons/ClassicCard", 120, 168},
    {"Images/BigSetting/Icons/TurnedOn", 200, 96},
    {"Images/BigSetting/Icons/TurnedOff", 200, 96},
    {"Images/BigSetting/Icons/ClockIcon", 128, 128},
    {"Images/BigSetting/Icons/AntiClockIcon", 128, 128},
    {"Images/BigSetting/Icons/SingleLine", 128, 128},
    {"Images/BigSetting/Icons/TwoLines", 128, 128},
    {"Images/BigSetting/Icons/HighFirst", 128, 128},
    {"Images/BigSetting/Icons/LowFirst", 128, 128},
    {"Images/BigSetting/Icons/SoundOn", 128, 128},
    {"Images/BigSetting/Icons/SoundOff", 128, 128},
    {"Images/BigSetting/Icons/GameLength", 160, 160},
    {"Images/BigSetting/Icons/Partner", 160, 160},
    {"Images/BigSetting/Icons/Solo", 160, 160},
    {"Images/BigSetting/Icons/Settings", 160, 160},
    {"Images/BigSetting/Icons/Name", 128, 128},
    {"Images/BigSetting/Icons/Avatar", 128, 128},
    {"Images/BigSetting/Icons/Privacy", 128, 128},
    {"Images/BigSetting/Icons/DeleteData", 128, 128},
    {"Images/BigSetting/Icons/Next", 110, 110},
    {"Images/BigSetting/Popup", 1400, 1000},
    {"Images/BigSetting/Row", 1240, 140},
    {"Images/BigSetting/NameField", 600, 104},
    {"Images/BigSetting/ApplyButton", 380, 120},
    {"Images/BigSetting/ResetButton", 380, 120},
    {"Images/BigSetting/DeleteButton", 380, 120},
    {"Images/BigSetting/PrivacyButton", 380, 120},
    {"Images/BigSetting/SettingsButton", 128, 128},
    {"Images/BigSetting/AvatarPopup", 1300, 980},
    {"Images/BigSetting/AvatarTile", 170, 170},
    {"Images/BigSetting/AvatarMask", 140, 140},
    {"Images/BigSetting/AvatarSelected", 170, 170},
    // The in-game menu and its leave question.
    {"Images/SmallSetting/SmallSettingSoundOn", 96, 96},
    {"Images/SmallSetting/SmallSettingSoundOff", 96, 96},
    {"Images/SmallSetting/MenuButton", 128, 128},
    {"Images/SmallSetting/MenuPopup", 760, 600},
    {"Images/SmallSetting/QuestionPopup", 960, 560},
    {"Images/SmallSetting/LeaveButton", 440, 130},
    {"Images/SmallSetting/LeaveIcon", 128, 128},
    {"Images/SmallSetting/YesButton", 320, 120},
    {"Images/SmallSetting/NoButton", 320, 120},
    // The seat plates.
    {"Images/PlayerBoard/BlueContainer", 220, 270},
    {"Images/PlayerBoard/RedContainer", 220, 270},
    {"Images/PlayerBoard/PurpleContainer", 220, 270},
    {"Images/PlayerBoard/GoldContainer", 220, 270},
    {"Images/Lobby/RelaxButton", 640, 240},
    {"Images/Lobby/CompetitiveButton", 640, 240},
    {"Images/Lobby/RelaxIcon", 128, 128},
    {"Images/Lobby/CompetitiveIcon", 128, 128},
    {"Images/Lobby/ProfilePlate", 800, 240},
    {"Images/Lobby/SwitchTrack", 520, 110},
    {"Images/Lobby/SwitchKnob", 260, 96},
    {"Images/Lobby/Warning", 1000, 120},
    {"Images/Lobby/LevelStar", 110, 110},
    // Reactions: the bubble, the picker and the emoji button (the twelve layers are below).
    {"Images/Reactions/Bubble", 280, 260},
    {"Images/Reactions/Picker", 900, 200},
    {"Images/Reactions/PickerButton", 140, 140},
    {"Images/Reactions/EmojiButton", 128, 128},
    // The spades-broken effect.
    {"Images/SpadesBroken/Spade", 300, 300},
    {"Images/SpadesBroken/Broken", 300, 300},
    {"Images/SpadesBroken/Caption", 900, 150},
    {"Images/SpadesBroken/Banner", 960, 200},
    {"Images/SpadesBroken/Particle", 48, 48},
    {"Images/SpadesBroken/Shard", 48, 48},
    {"Images/SpadesBroken/Burst", 640, 640},
    // Adverts, the rating dialog and the reminder's icons.
    {"Images/Ads/Close", 110, 110},
    {"Images/Review/Dialog", 1000, 700},
    {"Images/Review/Icon", 200, 200},
    {"Images/Review/StarOn", 140, 140},
    {"Images/Review/StarOff", 140, 140},
    {"Images/Review/RateButton", 380, 120},
    {"Images/Review/NotNowButton", 380, 120},
    {"Images/Notification/Icon", 256, 256},
    {"Images/Notification/SmallIcon", 96, 96},
};

// Every row goes through ExpectPng, so a picture stored only as a JPEG counts as missing. To cover
// a new scene picture, add a row to the table.
TEST(AssetFiles, EveryScenePictureExistsAtItsSize) {
  for (const Picture& p : kScenePictures)
    ExpectPng(p.resource, p.width, p.height);
}

// Covers 16 badges, from BadgeB1 to BadgeN4, with the section letter before the tier number.
TEST(AssetFiles, BadgesExistForEverySectionAndTier) {
  for (char section : {'B', 'G', 'W', 'N'}) {
    for (int tier = 1; tier <= 4; ++tier)
      ExpectPng(std::string("Images/Goals/Badge") + section + std::to_string(tier), 180, 180);
  }
}

// Avatar files are named by the bare number, so the first is "1" and not "01" as in the card
// codes.
TEST(AssetFiles, EveryAvatarExists) {
  for (int number = 1; number <= 36; ++number)
    ExpectPng("Images/Avatars/" + std::to_string(number), 256, 256);
}

TEST(AssetFiles, ReactionLayersShareOneSquareAndDiffer) {
  // Both layers of a reaction are drawn over each other in the bubble, so they must match in
  // size; twelve different pictures, not one drawn twelve times.
  std::vector<std::vector<unsigned char>> seen;
  // Two moods, two layers and three numbers give the twelve names from GoodA0 to BadB2; the
  // numbers start at 0.
  for (const char* mood : {"Good", "Bad"}) {
    for (const char* layer : {"A", "B"}) {
      for (int number = 0; number < 3; ++number) {
        std::string resource =
            std::string("Images/Reactions/") + mood + layer + std::to_string(number);
        ExpectPng(resource, 192, 192);
        // ExpectPng checks the size but does not hand back the file, so the bytes are read again
        // for the comparison.
        std::vector<unsigned char> bytes = ReadAll(AssetFile(resource, ".png"));
        for (const auto& other : seen)
          EXPECT_NE(bytes, other) << resource;
        seen.push_back(std::move(bytes));
      }
    }
  }
  // The count follows from the loops, 2 * 2 * 3, so it fails if someone narrows a loop without
  // meaning to.
  EXPECT_EQ(seen.size(), 12u);
}

// The adverts are JPEG files, and ExpectJpeg also fails if a PNG with the same name lies beside
// one. The byte comparison uses the .jpg file for the same reason.
TEST(AssetFiles, HouseAdvertsAreFullScreenAndDifferent) {
  std::vector<std::vector<unsigned char>> seen;
  for (int number = 1; number <= 4; ++number) {
    std::string resource = "Images/Ads/House" + std::to_string(number);
    ExpectJpeg(resource, 1920, 1080);
    std::vector<unsigned char> bytes = ReadAll(AssetFile(resource, ".jpg"));
    for (const auto& other : seen)
      EXPECT_NE(bytes, other) << resource;
    seen.push_back(std::move(bytes));
  }
}

// The samples of a clip, decoded from its IMA ADPCM blocks the standard way; empty when
// missing.
std::vector<int16_t> ReadSamples(const std::string& clip) {
  // The step sizes, small to large. The decoder keeps its position in this table between 0 and 88,
  // so it can't read past the 89 entries.
  static constexpr int kSteps[89] = {
      7,     8,     9,     10,    11,    12,    13,    14,    16,    17,    19,   21,    23,
      25,    28,    31,    34,    37,    41,    45,    50,    55,    60,    66,   73,    80,
      88,    97,    107,   118,   130,   143,   157,   173,   190,   209,   230,  253,   279,
      307,   337,   371,   408,   449,   494,   544,   598,   658,   724,   796,  876,   963,
      1060,  1166,  1282,  1411,  1552,  1707,  1878,  2066,  2272,  2499,  2749, 3024,  3327,
      3660,  4026,  4428,  4871,  5358,  5894,  6484,  7132,  7845,  8630,  9493, 10442, 11487,
      12635, 13899, 15289, 16818, 18500, 20350, 22385, 24623, 27086, 29794, 32767};
  // How far each 4-bit code moves the position in kSteps: small changes shrink the step by one
  // place, large ones raise it by up to eight. The second half repeats the first because bit 3 of
  // a code is only the sign.
  static constexpr int kMoves[16] = {-1, -1, -1, -1, 2, 4, 6, 8, -1, -1, -1, -1, 2, 4, 6, 8};
  std::vector<unsigned char> bytes = ReadAll(AssetFile("Sounds/" + clip, ".wav"));
  std::vector<int16_t> samples;
  // Starts right after the 60-byte header without checking it, so it relies on the layout that
  // SoundClipsAreMonoAdpcmWav tests. A missing file is shorter than one block, so the loop never
  // runs and the result is empty.
  for (size_t block = kWavData; block + kBlockBytes <= bytes.size(); block += kBlockBytes) {
    // Each block restarts the decoder from its own header, whose first two bytes are a signed
    // sample. The cast restores the sign: fe ff is read as 65534 and becomes -2.
    int predicted = static_cast<int16_t>(Le16(bytes, block));
    // The third header byte is the starting position in kSteps. It comes from the file, so it is
    // clamped before it is used as an index.
    int index = std::clamp(static_cast<int>(bytes[block + 2]), 0, 88);
    // The header sample is itself the block's first output, which is the + 1 in kBlockSamples.
    samples.push_back(static_cast<int16_t>(predicted));
    for (size_t at = block + 4; at < block + kBlockBytes; ++at) {
      // Each byte holds two codes and the low half comes first in time: 0x47 gives 7, then 4.
      // Swapping them would distort the sound.
      for (int code : {bytes[at] & 0xf, bytes[at] >> 4}) {
        int step = kSteps[index];
        // An eighth of the step is always added, then the whole, half and quarter step for bits 2,
        // 1 and 0. With step 16, code 5 gives 2 + 16 + 4 = 22, and code 13, the same with the sign
        // bit, gives -22.
        int delta = step >> 3;
        if (code & 4) delta += step;
        if (code & 2) delta += step >> 1;
        if (code & 1) delta += step >> 2;
        // Clamping keeps the running value within 16 bits, so the cast below loses nothing and a
        // loud passage can't wrap round to the opposite sign.
        predicted = std::clamp(predicted + ((code & 8) ? -delta : delta), -32768, 32767);
        // The position moves only after this sample's step was used. After code 5 at position 8,
        // where the step is 16, it goes to 12 and the next step is 23.
        index = std::clamp(index + kMoves[code], 0, 88);
        samples.push_back(static_cast<int16_t>(predicted));
      }
    }
  }
  return samples;
}

TEST(AssetFiles, EveryClipTheTablePlaysIsAudibleAndBelowFullScale) {
  // These are the eight clips of the table. ButtonClick has its header checked above but is not
  // measured here.
  for (const char* clip : {"throwingCard", "cardLanded", "popSound", "applause", "winGame",
                           "taDaSound", "spadesBroken", "quickSmash"}) {
    std::vector<int16_t> samples = ReadSamples(clip);
    // 2000 samples at 44100 per second last about 45 ms, and a single block of 2041 already
    // passes. The check also ensures that samples.back() below has an element to return.
    ASSERT_GT(samples.size(), 2000u) << clip << " is missing or too short to hear";
    int peak = 0;
    for (int16_t s : samples)
      peak = std::max(peak, std::abs(static_cast<int>(s)));
    // The limit works out at 31128, and the lower one in the next check at 8191, so the peak must
    // lie from 8192 to 31127.
    EXPECT_LT(peak, 32767 * 95 / 100) << clip << " reaches full scale";
    EXPECT_GT(peak, 32767 / 4) << clip << " is nearly silent";
    // A clip that stops abruptly clicks; every clip fades out to silence.
    EXPECT_LT(std::abs(static_cast<int>(samples.back())), 64) << clip;
  }
}

TEST(AssetFiles, EachClipIsWrittenUnderOneName) {
  // Two names for one sound are one file on a file system that ignores case, and two clips
  // that the code may confuse; the folder holds the table's eight clips and the button click.
  std::vector<std::string> names;
  // Lists what is really in the folder, so a file that nobody expected fails the test as well as a
  // missing one. stem() drops the extension, so the same clip saved in two formats would show up
  // twice.
  for (const auto& entry : std::filesystem::directory_iterator(AssetFile("Sounds", "")))
    names.push_back(entry.path().stem().string());
  // A directory is listed in no fixed order, so the names are sorted before the comparison.
  // Capitals sort before small letters, which puts ButtonClick first in the expected list.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"ButtonClick", "applause", "cardLanded", "popSound",
                                             "quickSmash", "spadesBroken", "taDaSound",
                                             "throwingCard", "winGame"}));
}

// Compares decoded samples instead of file bytes, so a difference that lies only in the header
// does not count as a different sound.
TEST(AssetFiles, TheEightTableClipsAreDifferentSounds) {
  std::vector<std::vector<int16_t>> seen;
  for (const char* clip : {"throwingCard", "cardLanded", "popSound", "applause", "winGame",
                           "taDaSound", "spadesBroken", "quickSmash"}) {
    std::vector<int16_t> samples = ReadSamples(clip);
    for (const auto& other : seen)
      EXPECT_NE(samples, other) << clip;
    seen.push_back(std::move(samples));
  }
}

}  // namespace
