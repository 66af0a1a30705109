#pragma once
// A window of the Unicode emoji panel alone (and a skin-tone button beside it), for the
// panel's tests and benchmarks: the window is the panel's builder callback and owner, and
// records what its sink was handed.

#include <vector>

#include "controls/ControlFactory.h"
#include "duilib/UIlib.h"
#include "emoji/EmojiButtonHelper.h"
#include "emoji/IEmojiItem.h"
#include "emoji/picker/EmojiPanelOwner.h"
#include "emoji/picker/UnicodeEmojiPanelUI.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

namespace pt::test {

class CPanelTestWindow final : public DuiLib::CWindowWnd,
                               public DuiLib::IDialogBuilderCallback,
                               public IEmojiPanelOwner,
                               public IEmojiSelectWndSink {
 public:
  DuiLib::CControlUI* CreateControl(LPCTSTR className) override {
    if (DuiLib::CompareNoCase(pt::WideView(className), u"UnicodeEmojiPanelUI") == 0)
      return new CUnicodeEmojiPanelUI(this, &pm);
    return CreateCommonControl(className);
  }
  DuiLib::CControlUI* CreateControlEx(LPCTSTR className, DuiLib::CPaintManagerUI*) override {
    return CreateControl(className);
  }
  IEmojiSelectWndSink* GetEmojiSelectSink() override { return withSink ? this : nullptr; }
  void UpdateSkinToneBar() override { ++skinToneBarUpdates; }
  void OnEmojiSelected(IEmojiItem* emoji) override { chosen.push_back(emoji); }
  Vrel::CStringW GetSessionId() const override { return {}; }
  Vrel::CStringW GetThreadId() const override { return {}; }

  CUnicodeEmojiPanelUI* Panel() {
    return static_cast<CUnicodeEmojiPanelUI*>(pm.FindControl(u"panel"));
  }
  // Lays out and paints now.
  void Paint() {
    pm.UpdateLayout();
    RedrawWindow(m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  }
  void Layout() {
    pm.UpdateLayout();
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
  }

  DuiLib::CPaintManagerUI pm;
  bool withSink = true;
  int skinToneBarUpdates = 0;
  std::vector<IEmojiItem*> chosen;

 protected:
  LPCTSTR GetWindowClassName() const override { return u"PtEmojiPanelTestWindow"; }
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_CREATE) {
      pm.Init(m_hWnd);
      DuiLib::CDialogBuilder builder;
      DuiLib::CControlUI* root = builder.Create(
          u"<Window size=\"275,360\"><VerticalLayout><UnicodeEmojiPanelUI name=\"panel\"/>"
          u"<EmojiGifImage name=\"btn_emoji_panel_skin_tone\" width=\"20\" height=\"20\" "
          u"buttonbehavior=\"true\"/></VerticalLayout></Window>",
          nullptr, this, &pm);
      if (!root) return -1;
      pm.AttachDialog(root);
      return 0;
    }
    LRESULT result = 0;
    if (pm.MessageHandler(message, wParam, lParam, result)) return result;
    return CWindowWnd::HandleMessage(message, wParam, lParam);
  }
};

}  // namespace pt::test
