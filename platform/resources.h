#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>

namespace plat {

class Log;

// Finds the files behind resource paths ("Images/Cards/New/S13" is the image
// <root>/Images/Cards/New/S13.png, or .jpg for a large picture without transparency). A missing
// resource is logged once and then answers empty, so the caller shows its placeholder.
class Resources {
 public:
  Resources(std::filesystem::path root, Log* log) : root_(std::move(root)), log_(log) {}
  const std::filesystem::path& Root() const { return root_; }
  // The file of an image, or an empty path when it does not exist.
  std::filesystem::path ImageFile(std::string_view resourcePath);
  // The file of a sound clip: <root>/Sounds/<clip>.wav (or .ogg), empty when missing.
  std::filesystem::path SoundFile(std::string_view clip);
  // The font of every text: DejaVu Sans, regular or bold, from the font folder.
  std::filesystem::path FontFile(bool bold) const;
  // Sets the folder of the font files (Debian's DejaVu folder unless set).
  void SetFontDir(std::filesystem::path dir) { fontDir_ = std::move(dir); }

 private:
  std::filesystem::path Resolve(std::string_view relative, std::string_view kind);
  std::filesystem::path root_;
  Log* log_;
  std::filesystem::path fontDir_ = "/usr/share/fonts/truetype/dejavu";
  std::unordered_map<std::string, std::filesystem::path> cache_;
};

}  // namespace plat
