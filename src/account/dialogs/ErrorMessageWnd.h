#pragma once
// A small frameless, top-most error window with a shadow: the kind of error on one line, a
// description and one confirm button. It can be dragged by anything but the button.

#include "mainframe/ShadowImpl.h"
#include "skarn/KUIWindowBaseImpl.h"
#include "vadorar/StringT.h"

namespace DuiLib {
class CLabelUI;
class CButtonUI;
}  // namespace DuiLib

class CErrorMessageWnd : public Skarn::CKUIWindowBaseImpl, public CShadowImpl<CErrorMessageWnd> {
 public:
  CErrorMessageWnd();
  ~CErrorMessageWnd() override;

  // Both texts go to their labels once the window is built; before that nothing changes.
  void SetTexts(const Vrel::CStringW& typeText, const Vrel::CStringW& description);

  LPCWSTR GetShadowImage(RECT* corners, RECT* margins) override;
  LPCTSTR GetWindowClassName() const override;
  LRESULT HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) override;
  void OnNotify(DuiLib::TNotifyUI& msg) override;
  void InitWindow() override;
  UINT GetSkinRes() override;

 private:
  void OnLeftButtonDown(POINT pt);
  void OnMouseMove(POINT pt);

  DuiLib::CLabelUI* m_pType = nullptr;
  DuiLib::CLabelUI* m_pDescription = nullptr;
  DuiLib::CButtonUI* m_pConfirm = nullptr;
  bool m_bDragging = false;
  POINT m_dragStart{};
};
