#pragma once
// A compose edit on a test window of the running module after sign-in: one rich edit named
// "re", the real input handler attached to it with a compose box's helper as its delegate
// and the chat data manager as its copy-paste face, and the reads and key presses the tests
// of that handler share.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "chat/ChatUIManager.h"
#include "chat/input/ChatInputBoxHelper.h"
#include "chat/input/SessionEditInputHandler.h"
#include "chat/services/ChatDataManager.h"
#include "emoji/EmojiHelper.h"
#include "platform/duilib/RichEditTestWindow.h"
#include "sim/SimHost.h"
#include "sim/SimScript.h"
#include "support/chat/ComposeEditSteps.h"
#include "support/module/ModuleFixture.h"
#include "testing/Desktop.h"
#include "win32/Utf.h"

namespace pt::test {

// A window holding only the compose edit, 60 high and multi-line.
inline constexpr char16_t kComposeEditMarkup[] =
    u"<Window><VerticalLayout><RichEdit name=\"re\" height=\"60\" multiline=\"true\"/>"
    u"</VerticalLayout></Window>";

// Hands the edit's "textchanged" and "selectchanged" to the handler, as a compose box does.
struct ComposeEditRouter : DuiLib::INotifyUI {
  void Notify(DuiLib::TNotifyUI& msg) override {
    if (!handler) return;
    if (msg.sType == DUI_MSGTYPE_TEXTCHANGED) handler->OnTextChanged();
    if (msg.sType == DUI_MSGTYPE_SELECTCHANGED) handler->OnSelectionChanged();
  }
  CSessionEditInputHandler* handler = nullptr;
};

// What differs between the tests' compose edits.
struct ComposeEditOptions {
  const char16_t* markup = kComposeEditMarkup;
  // The edit reports its changes and the fixture's router hands them to the handler; off
  // where the test leaves the edit quiet or the delegate routes them itself.
  bool followChanges = true;
  bool focus = true;
};

class ComposeEditFixture : public ModuleFixture {
 protected:
  // The delegate belongs to the test; it may also be named later, before SetUp.
  explicit ComposeEditFixture(CChatInputBoxHelper* delegate, ComposeEditOptions options = {})
      : delegate_(delegate), options_(options) {}

  void SetUp() override {
    ModuleFixture::SetUp();
    if (HasFatalFailure()) return;
    Host().Script().SignIn(0);
    Pump();
    window = std::make_unique<CRichEditTestWindow>(options_.markup);
    hwnd = window->Open();
    ASSERT_NE(hwnd, nullptr);
    edit = window->Find<DuiLib::CRichEditUI>(u"re");
    ASSERT_NE(edit, nullptr);
    if (options_.followChanges) edit->SetEventMask(ENM_CHANGE | ENM_SELCHANGE);
    copyPaste = dynamic_cast<ISessionEditInputHandler::CopyPasteDelegate*>(
        GetChatUIManager()->GetChatDataManager());
    ASSERT_NE(copyPaste, nullptr);
    ASSERT_NE(delegate_, nullptr);
    delegate_->SetIds(u"s-1", u"");
    handler = std::make_unique<CSessionEditInputHandler>(delegate_, edit, copyPaste);
    handler->AttachEdit(edit);
    if (options_.followChanges) {
      router.handler = handler.get();
      window->pm.AddNotifier(&router);
    }
    if (options_.focus) edit->SetFocus();
    emoji = GetChatUIManager()->GetEmojiHelper();
  }
  void TearDown() override {
    CloseEdit();
    pt::testing::SetKeyState(VK_CONTROL, false);
    pt::testing::SetKeyState(VK_MENU, false);
    pt::testing::SetKeyState(VK_SHIFT, false);
    ModuleFixture::TearDown();
  }
  // The handler goes before the window whose edit it follows; a second call does nothing.
  void CloseEdit() {
    router.handler = nullptr;
    handler.reset();
    if (hwnd) DestroyWindow(hwnd);
    hwnd = nullptr;
    window.reset();
  }
  void UseDelegate(CChatInputBoxHelper* delegate) { delegate_ = delegate; }

  void Type(const std::u16string& text) {
    pt::testing::TypeText(hwnd, text);
    Pump();
  }
  void PressCtrl(WPARAM key) {
    PressCtrlKey(hwnd, key);
    Pump();
  }
  // A right click at the point of the window's client area, then its context menu.
  void RightClick(POINT client) {
    SendMessageW(hwnd, WM_RBUTTONDOWN, 0, MAKELPARAM(client.x, client.y));
    POINT screen = client;
    ClientToScreen(hwnd, &screen);
    SendMessageW(hwnd, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(hwnd),
                 MAKELPARAM(screen.x, screen.y));
  }
  std::u16string Text() const { return edit->GetText().Str(); }
  // "id start-end" per mention, the end inclusive as the list hands it out.
  std::string Mentions() {
    std::vector<MentionRangeInfo> mentions;
    handler->GetMentions(mentions);
    std::string all;
    for (const MentionRangeInfo& m : mentions) {
      all += (all.empty() ? "" : ", ") + pt::Utf16ToUtf8(m.id.View()) + " " +
             std::to_string(m.start) + "-" + std::to_string(m.end);
    }
    return all;
  }

  std::unique_ptr<CRichEditTestWindow> window;
  HWND hwnd = nullptr;
  DuiLib::CRichEditUI* edit = nullptr;
  ISessionEditInputHandler::CopyPasteDelegate* copyPaste = nullptr;
  ComposeEditRouter router;
  std::unique_ptr<CSessionEditInputHandler> handler;
  CEmojiHelper* emoji = nullptr;

 private:
  CChatInputBoxHelper* delegate_;
  ComposeEditOptions options_;
};

}  // namespace pt::test
