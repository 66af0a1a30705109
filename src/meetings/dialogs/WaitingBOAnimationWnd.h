#pragma once
// The animated window shown while the user moves into or out of a breakout room. It stands
// where the meeting window stood: it keeps its place under the meeting window's placement
// keys and, without a usable saved place, takes the default meeting-window rectangle.

#include "module/MeetingUIPosHelper.h"
#include "module/PTUIWinPopupBase.h"

namespace DuiLib {
class CControlUI;
class CLabelUI;
}  // namespace DuiLib

class CWaitingBOAnimationWnd : public CPTUIWinPopupBase, public CMeetingUIPosHelper {
 public:
  static constexpr UINT kAnimationTimerId = 100;
  static constexpr UINT kAnimationPeriodMs = 300;

  CWaitingBOAnimationWnd();
  ~CWaitingBOAnimationWnd() override;

  UINT GetSkinRes() override;
  LRESULT HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) override;
  void InitWindow() override;

  // Joining (non-zero) or leaving: the arrow, the description, the window's place, and the
  // boxes' animation.
  void ShowForMode(int joining);
  // Puts the arrow beside the centred box row, for the window's width.
  void LayoutArrow();
  // Where the window goes: the saved place when it is usable, else the default rectangle.
  RECT GetPlacementRect();

  void GetWindowSize(RECT* pRect, const RECT& rcScreen) override;
  void GetWindowRect(RECT* pRect, int nFlag, const RECT& rcAnchor) override;

 protected:
  LPCTSTR GetWindowClassName() const override;

 private:
  friend class CWaitingBOAnimationWndTestApi;

  int GetAnimationStep() const { return m_nStep; }

  void AnimateBoxes(int step);
  void SavePlacement();
  // False when nothing usable is stored.
  bool LoadSavedPlacement(RECT* pRect);

  DuiLib::CControlUI* m_pAnimRow = nullptr;
  DuiLib::CControlUI* m_pArrow = nullptr;
  DuiLib::CControlUI* m_pBoxRow = nullptr;
  DuiLib::CControlUI* m_pTopLeft = nullptr;
  DuiLib::CControlUI* m_pBottomLeft = nullptr;
  DuiLib::CControlUI* m_pTopRight = nullptr;
  DuiLib::CControlUI* m_pBottomRight = nullptr;
  DuiLib::CLabelUI* m_pDescription = nullptr;
  int m_nStep = 0;
  // The move that creation makes is not the user's: it is not stored.
  bool m_bSkipNextSave = true;
};
