#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>

namespace plat {

class Log;

// Finds the files behind resource paths ("Images/Cards/New/S13" is the image
// <root>/Images/Cards/New/S13.png). A missing resource is logged once and then answers empty, so
// the caller shows its placeholder.
class Resources {
 public:
  Resources(std::filesystem::path root, Log* log) : root_(std::move(root)), log_(log) {}
  const std::filesystem::path& Root() const { return root_; }
  // The file of an image, or an empty path when it does not exist.
  std::filesystem::path ImageFile(std::string_view resourcePath);
  std::filesystem::path SoundFile(std::string_view clip);
  std::filesystem::path FontFile(bool bold) const;

 private:
  std::filesystem::path Resolve(std::string_view relative, std::string_view kind);
  std::filesystem::path root_;
  Log* log_;
  std::unordered_map<std::string, std::filesystem::path> cache_;
};

}  // namespace plat
