#pragma once
// A waiting spinner: one picture turned a step further at each tick of a control timer while
// it runs. The picture is an image string whose "%d" stands for the angle in degrees.
// Layouts place it as "AnimateWaitingImg".

#include "duilib/ControlUI.h"
#include "duilib/DuiString.h"

namespace Skarn {

class CAnimateWaitingImg : public DuiLib::CControlUI {
 public:
  static constexpr UINT kTurnTimerId = 0x42;
  static constexpr UINT kPeriodMs = 80;
  static constexpr int kStepDegrees = 30;

  CAnimateWaitingImg();
  ~CAnimateWaitingImg() override;

  LPCTSTR GetClass() const override;
  LPVOID GetInterface(LPCTSTR name) override;
  void DoEvent(DuiLib::TEventUI& event) override;

  void SetCustomBkImage(LPCTSTR pattern);
  // Nothing without a paint manager.
  void Start();
  // Stops and turns back to 0 degrees.
  void Stop();
  bool IsRunning() const { return m_bRunning; }
  int GetAngle() const { return m_nAngle; }

 private:
  void ShowAngle();

  DuiLib::CDuiString m_sPattern;
  int m_nAngle = 0;
  bool m_bRunning = false;
};

}  // namespace Skarn
