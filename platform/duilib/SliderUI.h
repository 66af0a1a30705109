#pragma once
// A slider: a progress bar with a thumb the user drags (or clicks to) along the bar. The
// value moves in steps of the step size and stays within the range; each change the user
// makes sends "valuechanged" (while dragging too, unless "sendmove" is off, then once at the
// release). The thumb is drawn centred on the value's point of the bar.

#include "duilib/ProgressUI.h"

namespace DuiLib {

class CSliderUI : public CProgressUI {
 public:
  CSliderUI();
  LPCTSTR GetClass() const override;
  LPVOID GetInterface(LPCTSTR name) override;
  UINT GetControlFlags() const override;

  int GetChangeStep() const { return m_nStep; }
  void SetChangeStep(int step);
  // The thumb's size in design units (scaled to the window when drawn and hit-tested).
  SIZE GetThumbSize() const { return m_szThumb; }
  void SetThumbSize(SIZE size);
  // Where the thumb is drawn, in pixels of the window: centred on the point of the bar that
  // the value gives (the bar's start for a value at or below the minimum, its end at or
  // above the maximum, its start for an empty range).
  RECT GetThumbRect() const;
  bool IsSendMove() const { return m_bSendMove; }
  void SetCanSendMove(bool sendMove) { m_bSendMove = sendMove; }
  // Whether the thumb is held by the mouse.
  bool IsDragging() const { return m_bDragging; }

  LPCTSTR GetThumbImage() const { return m_diThumb.sDrawString; }
  void SetThumbImage(LPCTSTR image);
  LPCTSTR GetThumbHotImage() const { return m_diThumbHot.sDrawString; }
  void SetThumbHotImage(LPCTSTR image);
  LPCTSTR GetThumbPushedImage() const { return m_diThumbPushed.sDrawString; }
  void SetThumbPushedImage(LPCTSTR image);

  // The value clamped to the range; the slider stores no value outside it.
  void SetValue(int value) override;
  void DoEvent(TEventUI& event) override;
  // "step", "thumbsize" ("cx,cy"), "thumbimage", "thumbhotimage", "thumbpushedimage",
  // "sendmove"; the rest is the bar's.
  void SetAttribute(LPCTSTR name, LPCTSTR value) override;
  void PaintStatusImage(HDC hDC) override;

 protected:
  // The value the point of the bar (pixels of the window) stands for, on the step grid.
  int ValueAtPoint(POINT pt) const;
  // Sets the value as the user moved it: stored, drawn and told ("valuechanged") when it
  // changed and notify is set.
  void MoveTo(int value, bool notify);

  int m_nStep = 1;
  SIZE m_szThumb = {10, 10};
  bool m_bSendMove = true;
  bool m_bDragging = false;
  bool m_bThumbHot = false;
  // The value when the drag began: a release without change sends nothing.
  int m_nDragStartValue = 0;
  TDrawInfo m_diThumb;
  TDrawInfo m_diThumbHot;
  TDrawInfo m_diThumbPushed;
};

}  // namespace DuiLib
