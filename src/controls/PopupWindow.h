#pragma once
// The base of the module's anchored popups: a borderless top-level window whose content
// sits in a speech bubble ("all" of the frame layout) with an arrow pointing at an anchor
// rectangle. The base builds the bubble around the derived popup's own layout, places the
// window on the anchor's screen (the asked side first, then right, below, left, above),
// keeps the arrow and the window on the screen, and shows, hides and re-places it.

#include "module/PTUIWinPopupBase.h"
#include "win32/WinTypes.h"

namespace DuiLib {
class CBubbleBoxUI;
}

class CPopupWindow : public CPTUIWinPopupBase {
 public:
  // Where the popup sits against its anchor.
  enum Placement { kRightOfAnchor = 0, kBelowAnchor = 1, kLeftOfAnchor = 2, kAboveAnchor = 3 };

  CPopupWindow(bool bArrow, UINT uContentLayout);
  CPopupWindow(DWORD dwColor, const RECT& rcMargins, int nArrowSize, UINT uContentLayout);
  ~CPopupWindow() override;

  void InitWindow() override;
  // A popup window under the parent at the caller's scale factor (percent).
  virtual HWND CreatePopup(HWND hParent, LPCWSTR pstrName, UINT uScaleFactor);
  UINT GetSkinRes() override;
  // Places the popup at the anchor (screen pixels) on the asked side with the arrow at the
  // alignment (0 to 1 along the bubble's edge) and the gap (logical) between them, and shows
  // it unless bNoShow. False when the window does not exist.
  virtual bool ShowPopup(const RECT& rcAnchor, int nPlacement, float fAlignment, int nGap,
                         bool bNoShow);
  // Without anchor and arrow, centred on the monitor of the reference window.
  virtual bool ShowPopupCentered(HWND hReference, bool bNoShow);
  virtual bool HidePopup();
  // Lays the popup out again for its present content and anchor and moves it there.
  virtual bool Reposition();
  virtual void RefreshLayout();
  // Runs after the bubble and its content are painted; derived popups paint a frame here.
  virtual void OnBubblePostPaint(HDC hDC, const RECT& rc);
  // The derived popup binds its controls; runs at the end of InitWindow, bubble or not.
  virtual void InitControls() = 0;
  // The content's size in pixels.
  virtual SIZE GetContentSize() = 0;
  // The window rectangle (screen pixels) for the present content and anchor; it also
  // settles the placement, alignment, arrow and bubble inset that Reposition applies.
  virtual RECT ComputePopupRect();

  // Hides the popup (the base's way, whatever a derived popup does) and destroys its window;
  // nothing when it has none. The popup may be gone afterwards (a self-deleting window).
  static void ClosePopup(CPopupWindow* pPopup);

 protected:
  // A popup, clipping siblings and children; a tool window with a window edge.
  static constexpr DWORD kPopupStyle = 0x86000000;
  static constexpr DWORD kPopupExStyle = 0x00000180;

  LPCTSTR GetWindowClassName() const override = 0;

  DuiLib::CBubbleBoxUI* GetBubble() const { return m_pBubble; }

 private:
  friend class CPopupWindowTestApi;

  bool OnBubbleEvent(void* param);
  bool OnBubbleDestroy(void* param);
  // Steps of ComputePopupRect.
  bool TryPlacement(int placement, const RECT& screen, int gap, int arrowSpan, SIZE size,
                    const RECT& margins, RECT* out);
  // ComputePopupRect, then the bubble's arrow and inset for it; the window is not moved.
  RECT LayOut();

  DWORD m_dwBubbleColor = 0xFFFFFFFF;
  float m_fSmoothness = 0.5f;
  int m_nCornerRadius = 8;
  bool m_bArrowWanted = true;
  bool m_bArrowShown = true;
  RECT m_rcAnchor = {0, 0, 0, 0};
  int m_nPlacement = kAboveAnchor;
  float m_fAlignment = 0.5f;
  int m_nGap = 0;
  UINT m_uContentLayout = 0;
  RECT m_rcMargins = {12, 12, 12, 12};
  int m_nArrowSize = 16;
  RECT m_rcBubbleInset = {12, 12, 12, 12};
  DuiLib::CBubbleBoxUI* m_pBubble = nullptr;
};
