#pragma once
// A visible pop-up whose root is a vertical list that tests fill with chat images, and which
// records the notifications its controls send.

#include <string>
#include <utility>
#include <vector>

#include "duilib/UIlib.h"
#include "win32/Win32.h"

class CChatImageTestWindow : public DuiLib::CWindowWnd, public DuiLib::INotifyUI {
 public:
  LPCTSTR GetWindowClassName() const override { return u"ChatImageTestWindow"; }

  bool Open(int width, int height) {
    if (!Create(nullptr, u"chat images", WS_POPUP | WS_VISIBLE, 0, 0, 0, width, height))
      return false;
    list = new DuiLib::CVerticalLayoutUI;
    pm.AddNotifier(this);
    return pm.AttachDialog(list);
  }
  void Notify(DuiLib::TNotifyUI& msg) override { notes.emplace_back(msg.sType, msg.pSender); }

  DuiLib::CPaintManagerUI pm;
  DuiLib::CVerticalLayoutUI* list = nullptr;
  std::vector<std::pair<std::u16string, DuiLib::CControlUI*>> notes;

 protected:
  LRESULT HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) override {
    if (uMsg == WM_CREATE) {
      pm.Init(m_hWnd);
      return 0;
    }
    LRESULT lRes = 0;
    if (pm.MessageHandler(uMsg, wParam, lParam, lRes)) return lRes;
    return CWindowWnd::HandleMessage(uMsg, wParam, lParam);
  }
};
