/*
 * Turns resource names into file paths by trying the known endings in order. Image and sound
 * lookups share one cache, which keeps misses as empty paths, while font paths are put together
 * afresh on each call.
 */
#include "platform/resources.h"

#include <system_error>

#include "platform/log.h"

namespace plat {

std::filesystem::path Resources::ImageFile(std::string_view resourcePath) {
  return Resolve(resourcePath, "image");
}

std::filesystem::path Resources::SoundFile(std::string_view clip) {
  return Resolve(clip, "sound");
}

std::filesystem::path Resources::Resolve(std::string_view relative, std::string_view kind) {
  // The kind is part of the key, so an image and a sound of the same name keep separate answers.
  std::string key = std::string(kind) + ":" + std::string(relative);
  if (auto it = cache_.find(key); it != cache_.end()) return it->second;
  std::filesystem::path found;
  std::error_code ec;
  if (kind == "image") {
    // Large soft pictures without transparency are stored as JPEG, every other one as PNG.
    for (const char* ext : {".png", ".jpg"}) {
      std::filesystem::path file = root_ / (std::string(relative) + ext);
      // With the error code passed in, a path that cannot be examined counts as absent instead of
      // throwing.
      if (std::filesystem::is_regular_file(file, ec)) {
        found = file;
        break;
      }
    }
  } else {
    // When both files exist, the .wav is taken.
    for (const char* ext : {".wav", ".ogg"}) {
      std::filesystem::path file = root_ / "Sounds" / (std::string(relative) + ext);
      if (std::filesystem::is_regular_file(file, ec)) {
        found = file;
        break;
      }
    }
  }
  // Logged once per resource: the answer, found or not, is kept.
  if (found.empty() && log_) {
    log_->Error((kind == "image" ? "Missing image: " : "Missing sound: ") + std::string(relative));
  }
  // A file added after a miss is not noticed by this object.
  cache_.emplace(std::move(key), found);
  return found;
}

// The path is not checked for existence, so it is never empty as a missing image's would be.
std::filesystem::path Resources::FontFile(bool bold) const {
  return fontDir_ / (bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf");
}

}  // namespace plat
