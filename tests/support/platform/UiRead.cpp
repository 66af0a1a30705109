#include "support/platform/UiRead.h"

#include "support/platform/UiFind.h"

namespace pt::test {

std::optional<std::u16string> UiText(HWND hwnd, LPCWSTR name) {
  DuiLib::CControlUI* c = UiFindControl(hwnd, name);
  if (!c) return std::nullopt;
  return c->GetText().Str();
}

std::optional<UiControlState> UiState(HWND hwnd, LPCWSTR name) {
  DuiLib::CControlUI* c = UiFindControl(hwnd, name);
  if (!c) return std::nullopt;
  UiControlState s;
  s.visible = c->IsVisible();
  s.enabled = c->IsEnabled();
  s.focused = c->IsFocused();
  s.pos = c->GetPos();
  if (auto* b = static_cast<DuiLib::CButtonUI*>(c->GetInterface(u"Button"))) {
    s.hot = (b->GetButtonState() & UISTATE_HOT) != 0;
    s.pushed = (b->GetButtonState() & UISTATE_PUSHED) != 0;
  }
  if (auto* o = static_cast<DuiLib::COptionUI*>(c->GetInterface(u"Option")))
    s.selected = o->IsSelected();
  return s;
}

std::u16string UiPlainText(const std::u16string& markup) {
  return std::u16string(DuiLib::CRenderEngine::GetHtmlPlainText(markup.c_str()).GetData());
}

}  // namespace pt::test
