#pragma once
// The formatting bar: four toggle buttons (bold, italic, strikethrough, bulleted list) that
// float above the compose box's selection. It only reports which button was pressed; the
// compose box applies the style and tells the bar which styles are on. It never takes the
// activation from the compose box, yet follows the keyboard through the owner's routing.

#include <climits>

#include "controls/PopupWindow.h"
#include "vadorar/StringT.h"
#include "vadorar/TimerProc.h"
#include "win32/WinTypes.h"

class CLayeredWndFrame;
namespace DuiLib {
class CHorizontalTabBarUI;
class COptionUI;
class CPaintManagerUI;
}  // namespace DuiLib

// The style bits the bar reports.
enum FontStyleBit : UINT {
  kFontStyleBitBold = 1,
  kFontStyleBitItalic = 2,
  kFontStyleBitStrikethrough = 4,
  kFontStyleBitBulletedList = 8,
};

class IFontStyleWndSink {
 public:
  virtual void OnFontStyleClicked(UINT style) = 0;

 protected:
  ~IFontStyleWndSink() = default;
};

class CFontStyleWnd : public CPopupWindow, public Vrel::CTimerProc {
 public:
  CFontStyleWnd(const Vrel::CStringW& ownerText, IFontStyleWndSink* sink,
                DuiLib::CPaintManagerUI* ownerManager);
  ~CFontStyleWnd() override;

  LRESULT HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) override;
  void InitWindow() override;
  UINT GetSkinRes() override;
  bool HidePopup() override;
  void InitControls() override;
  SIZE GetContentSize() override;
  void OnTimer(Vrel::CTimerID* timer) override;

  // The point is on the screen, in logical pixels: the bar stands above and right of it,
  // its top never above `lowestTop` (logical screen y), so what the owner shows there stays
  // in view.
  void ShowAtPoint(POINT pt, LONG lowestTop = kNoLowestTop);
  static constexpr LONG kNoLowestTop = INT_MIN;
  void SetStyleStates(BOOL bold, BOOL italic, BOOL strikethrough, BOOL bulletedList);

  const Vrel::CStringW& GetOwnerText() const { return m_ownerText; }
  IFontStyleWndSink* GetSink() const { return m_pSink; }
  DuiLib::CPaintManagerUI* GetOwnerManager() const { return m_pOwnerManager; }

 protected:
  LPCTSTR GetWindowClassName() const override;

 private:
  friend class CFontStyleWndTestApi;

  void FindControls();
  void FocusCurrentButton();
  bool OnButtonNotify(void* param);
  bool OnButtonEvent(void* param);
  void ReportStyleClicked(UINT style);
  void PressFocusedButton();
  // True when the key was the bar's.
  bool OnKeyDown(WPARAM key);
  void OnDestroy();
  void DetachButtons();
  // The four buttons in their order: bold, italic, strikethrough, bulleted list.
  DuiLib::COptionUI* const* Buttons() const { return m_pButtons; }
  UINT StyleOf(DuiLib::CControlUI* button) const;
  BOOL StateOf(UINT style) const;

  Vrel::CStringW m_ownerText;
  DuiLib::CPaintManagerUI* m_pOwnerManager = nullptr;
  DuiLib::CHorizontalTabBarUI* m_pBar = nullptr;
  DuiLib::COptionUI* m_pButtons[4] = {};
  IFontStyleWndSink* m_pSink = nullptr;
  CLayeredWndFrame* m_pFrame = nullptr;
  BOOL m_bBold = FALSE;
  BOOL m_bItalic = FALSE;
  BOOL m_bStrikethrough = FALSE;
  BOOL m_bBulletedList = FALSE;
};
