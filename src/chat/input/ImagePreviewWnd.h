#pragma once
// A borderless popup that shows one picture file larger than its thumbnail, centred above
// an anchor: above a picture attachment of the compose box, or in a small mode above a
// sticker. It shows the picture only, never takes the activation, and closes on Escape or
// when another window is activated. Its picture never changes: every showing is a new one.

#include "controls/PopupWindow.h"
#include "vadorar/StringT.h"
#include "vadorar/TimerProc.h"
#include "win32/WinTypes.h"

class CD2DImageUI;
class CLayeredWndFrame;
namespace DuiLib {
class CPaintManagerUI;
}

class CImagePreviewWnd : public CPopupWindow, public Vrel::CTimerProc {
 public:
  CImagePreviewWnd(const Vrel::CStringW& path, DuiLib::CPaintManagerUI* ownerManager);
  ~CImagePreviewWnd() override;

  LRESULT HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) override;
  void InitWindow() override;
  UINT GetSkinRes() override;
  bool HidePopup() override;
  void InitControls() override;
  SIZE GetContentSize() override;
  DuiLib::CControlUI* CreateControl(LPCTSTR pstrClass) override;
  void OnTimer(Vrel::CTimerID* timer) override;

  // The largest side: 480 and kept on the screen, or in small mode 240 and left where the
  // anchor puts it.
  void SetSmallMode(BOOL small) { m_bSmallMode = small; }
  // The anchor is on the screen, in logical pixels: the window's bottom edge sits on it.
  void ShowAtPoint(POINT anchor);

 protected:
  LPCTSTR GetWindowClassName() const override;

 private:
  friend class CImagePreviewWndTestApi;

  const Vrel::CStringW& GetImagePath() const { return m_path; }

  void LoadImage();

  DuiLib::CControlUI* m_pMain = nullptr;
  CD2DImageUI* m_pImage = nullptr;
  CLayeredWndFrame* m_pFrame = nullptr;
  Vrel::CStringW m_path;
  DuiLib::CPaintManagerUI* m_pOwnerManager = nullptr;
  BOOL m_bSmallMode = FALSE;
};
