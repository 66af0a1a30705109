#include "skarn/AnimateWaitingImg.h"

#include <string>

#include "duilib/PaintManagerUI.h"

namespace Skarn {

CAnimateWaitingImg::CAnimateWaitingImg() = default;

CAnimateWaitingImg::~CAnimateWaitingImg() {
  if (m_pManager) m_pManager->KillTimer(this, kTurnTimerId);
}

LPCTSTR CAnimateWaitingImg::GetClass() const { return u"AnimateWaitingImg"; }

LPVOID CAnimateWaitingImg::GetInterface(LPCTSTR name) {
  if (std::u16string_view(name) == u"AnimateWaitingImg") return this;
  return CControlUI::GetInterface(name);
}

void CAnimateWaitingImg::SetCustomBkImage(LPCTSTR pattern) {
  m_sPattern = pattern ? pattern : u"";
  ShowAngle();
}

void CAnimateWaitingImg::Start() {
  if (!m_pManager) return;
  m_bRunning = m_pManager->SetTimer(this, kTurnTimerId, kPeriodMs);
}

void CAnimateWaitingImg::Stop() {
  m_bRunning = false;
  if (m_pManager) m_pManager->KillTimer(this, kTurnTimerId);
  m_nAngle = 0;
  ShowAngle();
}

void CAnimateWaitingImg::ShowAngle() {
  DuiLib::CDuiString image;
  // A pattern that is not a format of one number is shown as it is.
  if (m_sPattern.IsEmpty() || image.Format(m_sPattern, m_nAngle) < 0) image = m_sPattern;
  SetBkImage(image);
}

void CAnimateWaitingImg::DoEvent(DuiLib::TEventUI& event) {
  if (event.Type == DuiLib::UIEVENT_TIMER && event.wParam == kTurnTimerId) {
    m_nAngle = (m_nAngle + kStepDegrees) % 360;
    ShowAngle();
    return;
  }
  CControlUI::DoEvent(event);
}

}  // namespace Skarn
