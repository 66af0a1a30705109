#pragma once
// What a window shows of a named control: its text and its state.

#include <optional>
#include <string>

#include "duilib/UIlib.h"

namespace pt::test {

struct UiControlState {
  bool visible = false;
  bool enabled = false;
  bool focused = false;
  bool hot = false;
  bool pushed = false;
  bool selected = false;  // options
  RECT pos{};
};

// The control's text (an edit's real text, not its mask); nullopt when it is missing.
std::optional<std::u16string> UiText(HWND hwnd, LPCWSTR name);
std::optional<UiControlState> UiState(HWND hwnd, LPCWSTR name);
// A markup text as the user reads it in a markup label: the markup's plain text.
std::u16string UiPlainText(const std::u16string& markup);

}  // namespace pt::test
