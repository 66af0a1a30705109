#pragma once
// A started module on the simulated host, with what the sign-in tests read of its sign-in
// window: the window itself and its controls by name.

#include <string>

#include "account/dialogs/SimpleMessageDialog.h"
#include "account/signin/FTEWindowEx.h"
#include "duilib/UIlib.h"
#include "module/YLWndContainer.h"
#include "support/module/ModuleFixture.h"
#include "support/platform/UiRead.h"
#include "win32/Win32.h"

namespace pt::test {

// The sample data set's e-mail account and its password.
inline constexpr char16_t kEmail[] = u"ada.quill@example.com";
inline constexpr char16_t kRightPassword[] = u"Quill-demo-2026";
// The setting, by policy or by the user, that checks the remember-me box.
inline constexpr int kPolicyRememberMe = 274;

class SignInFixture : public ModuleFixture {
 protected:
  CYLWndContainer* Container() { return CYLWndContainer::GetInstance(); }
  CFTEWindowEx* Window() { return Container()->GetSignInWindow(); }
  HWND Hwnd() { return Window()->GetHWND(); }
  DuiLib::CControlUI* Find(const char16_t* name) {
    return Window()->GetPaintManager()->FindControl(name);
  }
  std::u16string Text(const char16_t* name) {
    DuiLib::CControlUI* c = Find(name);
    return c ? std::u16string(c->GetText().GetData()) : std::u16string();
  }
  bool Visible(const char16_t* name) { return Find(name) && Find(name)->IsVisible(); }
  // The text of the plain message box, empty when none is shown.
  std::u16string Message() {
    CSimpleMessageDialog* dialog = Container()->GetSimpleMessageDialog();
    if (!dialog || !IsWindow(dialog->GetHWND())) return u"";
    auto text = UiText(dialog->GetHWND(), u"lb_msg_desc");
    return text ? *text : u"";
  }
  void CloseMessage() {
    CSimpleMessageDialog* dialog = Container()->GetSimpleMessageDialog();
    if (dialog && IsWindow(dialog->GetHWND())) DestroyWindow(dialog->GetHWND());
    Pump();
  }
};

}  // namespace pt::test
