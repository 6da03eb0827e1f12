#pragma once

#include "platform/engine.h"

namespace plat::sdl {

// Opens web addresses in the desktop's browser.
class SdlHost : public Host {
 public:
  void OpenUrl(const std::string& url) override;
};

}  // namespace plat::sdl
