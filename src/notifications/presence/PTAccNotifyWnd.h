#pragma once
// The hidden, process-wide window whose only job is to have sentences read out by screen
// readers: its alert label takes the sentence and raises the alert event for it.

#include "skarn/KUIWindowBaseImpl.h"

namespace DuiLib {
class CLabelUI;
}

class CPTAccNotifyWnd : public Skarn::CKUIWindowBaseImpl {
 public:
  CPTAccNotifyWnd();
  ~CPTAccNotifyWnd() override;

  LPCTSTR GetWindowClassName() const override;
  UINT GetSkinRes() override;
  LRESULT HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) override;
  void InitWindow() override;

  // 0 and nothing changes while no accessibility client listens or without the alert label;
  // otherwise the label reads the text out, and 1.
  BOOL AnnounceText(LPCWSTR text);

 private:
  DuiLib::CLabelUI* m_pAlertLabel = nullptr;
  DuiLib::CLabelUI* m_pTextLabel = nullptr;
};

// Makes the window object when *wnd is null and its window when it is not one yet: a popup
// tool window that never takes activation, zero size at 0,0, shown without activation.
// 0 when no object could be made, else 1 (also when the window could not be created).
BOOL CreateAccNotifyWnd(CPTAccNotifyWnd** wnd);
