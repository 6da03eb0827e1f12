#include "platform/sdl/sdl_text_input.h"

#include "platform/text_input.h"

namespace plat::sdl {

void ConnectTextInput(Engine& engine, std::function<void(bool on)> switchOn) {
  // SDL turns its text input on by itself on desktops; the game wants it only for a field.
  SwitchTextInput(false);
  TextEntry(engine).SetBackend(std::move(switchOn));
}

void SwitchTextInput(bool on) {
  if (on)
    SDL_StartTextInput();
  else
    SDL_StopTextInput();
}

bool HandleTextEvent(Engine& engine, const SDL_Event& event) {
  TextInput& entry = TextEntry(engine);
  switch (event.type) {
    case SDL_TEXTINPUT:
      entry.Type(event.text.text);
      return true;
    case SDL_KEYDOWN:
      switch (event.key.keysym.sym) {
        case SDLK_BACKSPACE:
          entry.Press(TextKey::Backspace);
          return true;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
          entry.Press(TextKey::Enter);
          return true;
        default:
          return false;
      }
    default:
      return false;
  }
}

}  // namespace plat::sdl
