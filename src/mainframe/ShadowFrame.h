#pragma once
// The soft shadow around a frameless window: a layered, disabled, see-through popup owned by
// that window, a little larger than it on each side, that never takes the focus or closes on
// its own. Its whole picture is the shadow image drawn around the owner's rectangle; the
// owner's shadow template creates it and makes it follow the owner.

#include "win32/Atl.h"
#include "win32/WinTypes.h"

namespace Skarn {
class ITKUIPicEx;
}

class CShadowFrame : public ATL::CWindowImpl<CShadowFrame, ATL::CWindow, ATL::CNullTraits> {
 public:
  static LPCWSTR GetWndClassNameStatic() { return u"KavoPTUIShadow"; }
  static constexpr const WCHAR* kWindowName = u"KavoPTUIShadow";
  static constexpr DWORD kWindowStyle = 0x8E000000;    // popup, disabled, clipping
  static constexpr DWORD kWindowExStyle = 0x080800A0;  // no activation, layered, tool, transparent

  CShadowFrame() = default;
  ~CShadowFrame() override;

  // The first call loads the picture of that name (a frame picture whose corners are the
  // margins); every call keeps the margins, how far the shadow reaches outside the owner
  // (left, top, right, bottom). The second rectangle is not used.
  void Init(LPCWSTR imageName, const RECT& unused, const RECT& margins);
  void SetOwner(HWND owner) { m_hOwner = owner; }
  HWND GetOwner() const { return m_hOwner; }

  // The owner's window rectangle grown by the margins; empty without an owner window.
  void GetShadowRect(RECT* rc) const;
  // Moves and sizes the shadow window to the shadow rectangle, keeping its place in the
  // stacking order; paints again only when the size changed and bRepaintOnResize is set.
  void UpdatePosition(BOOL bRepaintOnResize);
  // Gives the layered window its picture at its current size; nothing in high contrast.
  void Paint();

  BOOL ProcessWindowMessage(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam, LRESULT& lResult,
                            DWORD dwMsgMapID) override;

 private:
  friend class CShadowFrameTestApi;

  // Gives the layered window a picture of its size: the shadow, or nothing at all.
  void UpdateLayered(bool drawShadow);
  // Draws the picture around the owner into a DC of the shadow window's size.
  void DrawShadow(HDC hdc) const;

  Skarn::ITKUIPicEx* m_pPicture = nullptr;
  RECT m_rcMargins = {0, 0, 0, 0};
  HWND m_hOwner = nullptr;
};
