#pragma once
// A small layered top-level window that draws a shadowed panel picture around another
// window, its target. It never takes the focus or the pointer, and can't be closed by the
// user; its whole content comes from UpdateLayered.

#include "win32/Atl.h"
#include "win32/WinTypes.h"

namespace Skarn {
class ITKUIPicEx;
}

class CLayeredWndFrame : public ATL::CWindowImplRoot<ATL::CWindow> {
 public:
  // The background pictures, by style.
  enum { kStyleAtList = 0, kStyleEmoji = 1, kStyleAtListAlt = 2, kStyleEmojiRightArrow = 3 };
  enum { kFollowTarget = 0, kExplicitRect = 1 };
  static constexpr DWORD kWindowStyle = 0x86000000;    // popup, clipping siblings and children
  static constexpr DWORD kWindowExStyle = 0x080800A0;  // no activation, layered, tool, transparent

  CLayeredWndFrame();
  ~CLayeredWndFrame() override;

  BOOL ProcessWindowMessage(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam, LRESULT& lResult,
                            DWORD dwMsgMapID) override;
  WNDPROC GetWindowProc() override;
  void OnFinalMessage(HWND hWnd) override;

  // Null when the parent is not a window. The two values after it are not used.
  HWND Create(HWND parent, int, int, int left, int right, int top, int bottom);
  void Destroy();
  // Moves the frame around its target and puts the target right behind it.
  void PlaceAroundTarget();
  // Moves (and shows) the frame at its rectangle; the three values are not used.
  void ShowAtFrameRect(int, int, int);
  // The rectangle the frame covers, in screen coordinates: the target's grown by the margins.
  RECT GetFrameRect() const;
  // The target window when it is set and a window, else the frame's parent.
  HWND GetTargetWindow() const;
  // Gives the layered window its picture; nothing in high-contrast mode.
  void UpdateLayered();
  // Draws the current style's picture around the target into a DC of the frame's size.
  void PaintFrame(HDC hdc);

  // What users set before PlaceAroundTarget or ShowAtFrameRect.
  void SetStyle(int style) { m_nStyle = style; }
  void SetMargins(int left, int right, int top, int bottom);
  void SetTargetWindow(HWND target) { m_hTargetWnd = target; }
  void SetExplicitRect(const RECT& rc) { m_rcExplicit = rc; }

 private:
  friend class CLayeredWndFrameTestApi;

  // Create chooses the rectangle mode; only its tests read the style back or switch the mode.
  int GetStyle() const { return m_nStyle; }
  void SetRectMode(int mode) { m_nRectMode = mode; }
  int GetRectMode() const { return m_nRectMode; }

  void LoadPictures();
  void ReleasePictures();

  int m_nStyle = kStyleAtList;
  int m_nMarginLeft = 0;
  int m_nMarginRight = 0;
  int m_nMarginTop = 0;
  int m_nMarginBottom = 0;
  Skarn::ITKUIPicEx* m_pPics[4] = {};
  DWORD m_dwStyle = 0;
  DWORD m_dwExStyle = 0;
  HWND m_hTargetWnd = nullptr;
  RECT m_rcExplicit = {0, 0, 0, 0};
  int m_nRectMode = kFollowTarget;
};
