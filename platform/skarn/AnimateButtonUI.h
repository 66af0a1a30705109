#pragma once
// A button that shows a strip of frames (one picture, the frames side by side) in turn, one
// frame per period on the control timers, while its animation runs, at the frame's own size
// beside the text (in the text padding's left room). Layouts place it as "AnimateButton".

#include "duilib/ButtonUI.h"
#include "duilib/DuiString.h"

namespace Skarn {

class AnimateButtonUI : public DuiLib::CButtonUI {
 public:
  static constexpr UINT kFrameTimerId = 0x41;

  AnimateButtonUI();
  ~AnimateButtonUI() override;

  LPCTSTR GetClass() const override;
  LPVOID GetInterface(LPCTSTR name) override;
  void DoEvent(DuiLib::TEventUI& event) override;
  void SetPos(RECT rc, bool needInvalidate = true) override;

  // The strip's name, its number of frames, the part of the strip to use (empty: all of it),
  // the period in milliseconds and the direction (0 forward and round again, 1 backward).
  void SetAnimationImage(LPCTSTR image, int frames, RECT source, UINT period, int loopDirection);
  // Starts from the current frame; nothing without an image of two frames or more or without
  // a paint manager.
  void StartAnimation();
  void StopAnimation();
  bool IsAnimating() const { return m_bAnimating; }
  int GetCurrentFrame() const { return m_nFrame; }
  int GetFrameCount() const { return m_nFrames; }
  LPCTSTR GetAnimationImage() const { return m_sImage; }

 private:
  void ShowFrame();

  DuiLib::CDuiString m_sImage;
  RECT m_rcSource = {};
  int m_nFrames = 0;
  int m_nFrame = 0;
  UINT m_uPeriod = 0;
  int m_nDirection = 0;
  bool m_bAnimating = false;
};

}  // namespace Skarn
