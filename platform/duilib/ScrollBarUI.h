#pragma once
// A scroll bar of a container: a track with a thumb. Its owner is the container it scrolls;
// dragging the thumb, a click on the track and the wheel change the owner's scroll
// position through the owner, so overrides of the owner's SetScrollPos see every scroll.
// A vertical bar has a fixed width and a horizontal one a fixed height (logical pixels).

#include "duilib/ControlUI.h"

namespace DuiLib {

class CContainerUI;

class CScrollBarUI : public CControlUI {
 public:
  CScrollBarUI();

  LPCTSTR GetClass() const override;
  LPVOID GetInterface(LPCTSTR name) override;

  CContainerUI* GetOwner() const { return m_pOwner; }
  void SetOwner(CContainerUI* owner) { m_pOwner = owner; }
  bool IsHorizontal() const { return m_bHorizontal; }
  // Switches the axis; the fixed size moves to the bar's cross axis.
  void SetHorizontal(bool horizontal = true);
  // Range and position in pixels of the owner's content.
  int GetScrollRange() const { return m_nRange; }
  void SetScrollRange(int range);
  int GetScrollPos() const { return m_nPos; }
  void SetScrollPos(int pos);
  // Pixels one arrow step or click on the track scrolls (a page is the owner's view).
  int GetLineSize() const { return m_nLineSize; }
  void SetLineSize(int size) { m_nLineSize = size > 0 ? size : 1; }
  DWORD GetThumbColor() const { return m_dwThumbColor; }
  void SetThumbColor(DWORD color);
  // The track's pictures per state (normal, hot, pushed, disabled); empty draws the plain
  // track.
  enum BkState { kBkNormal = 0, kBkHot, kBkPushed, kBkDisabled, kBkStateCount };
  const CDuiString& GetBkStateImage(BkState state) const { return m_bkImages[state]; }
  void SetBkStateImage(BkState state, LPCTSTR image);
  void ClearBkStateImages();
  // The thumb in window pixels, from the range, the position and the bar's rect.
  RECT GetThumbRect() const;

  void SetPos(RECT rc, bool needInvalidate = true) override;
  void DoEvent(TEventUI& event) override;
  void DoPaint(HDC hDC, const RECT& rcPaint) override;
  void SetAttribute(LPCTSTR name, LPCTSTR value) override;

 private:
  // Asks the owner to scroll to pos on the bar's axis.
  void ScrollOwnerTo(int pos);

  CContainerUI* m_pOwner = nullptr;
  bool m_bHorizontal = false;
  int m_nRange = 0;
  int m_nPos = 0;
  int m_nLineSize = 8;
  DWORD m_dwThumbColor = 0xFFC2C2C2;
  CDuiString m_bkImages[kBkStateCount];
  // Thumb drag: the pointer and the position where it started; -1 when not dragging.
  int m_nDragFrom = -1;
  int m_nDragPos = 0;
};

}  // namespace DuiLib
