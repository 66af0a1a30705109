#include "skarn/AnimateButtonUI.h"

#include <string>

#include "duilib/PaintManagerUI.h"
#include "duilib/RenderEngine.h"

namespace Skarn {

AnimateButtonUI::AnimateButtonUI() = default;

AnimateButtonUI::~AnimateButtonUI() {
  if (m_pManager) m_pManager->KillTimer(this, kFrameTimerId);
}

LPCTSTR AnimateButtonUI::GetClass() const { return u"AnimateButtonUI"; }

LPVOID AnimateButtonUI::GetInterface(LPCTSTR name) {
  if (std::u16string_view(name) == u"AnimateButton") return this;
  return CButtonUI::GetInterface(name);
}

void AnimateButtonUI::SetAnimationImage(LPCTSTR image, int frames, RECT source, UINT period,
                                        int loopDirection) {
  m_sImage = image ? image : u"";
  m_nFrames = frames < 0 ? 0 : frames;
  m_rcSource = source;
  m_uPeriod = period == 0 ? 1 : period;
  m_nDirection = loopDirection;
  m_nFrame = 0;
  ShowFrame();
}

void AnimateButtonUI::StartAnimation() {
  if (m_nFrames < 2 || m_sImage.IsEmpty() || !m_pManager) return;
  m_bAnimating = m_pManager->SetTimer(this, kFrameTimerId, m_uPeriod);
}

void AnimateButtonUI::StopAnimation() {
  m_bAnimating = false;
  if (m_pManager) m_pManager->KillTimer(this, kFrameTimerId);
}

void AnimateButtonUI::SetPos(RECT rc, bool needInvalidate) {
  CButtonUI::SetPos(rc, needInvalidate);
  ShowFrame();
}

// The frame is the strip's slice at its index (of the source part when one is given); a
// strip the library cannot read shows nothing rather than the whole strip. The frame keeps
// its own size, centred in the height and in the room the text padding leaves at the left,
// so it spins beside the text; without that room it is centred on the button.
void AnimateButtonUI::ShowFrame() {
  const DuiLib::TImageInfo* info =
      m_sImage.IsEmpty() || m_nFrames < 1 || !m_pManager
          ? nullptr
          : DuiLib::CRenderEngine::GetImageOfName(m_pManager, m_sImage, u"TKIMGRES");
  if (!info) {
    SetForeImage(u"");
    return;
  }
  RECT strip = m_rcSource;
  if (strip.right <= strip.left || strip.bottom <= strip.top) strip = {0, 0, info->nX, info->nY};
  const int width = (strip.right - strip.left) / m_nFrames;
  const int left = strip.left + width * m_nFrame;
  DuiLib::CDuiString image;
  image.Format(u"res='%s' restype='TKIMGRES' source='%d,%d,%d,%d'", m_sImage, left, strip.top,
               left + width, strip.bottom);
  const DuiLib::CHighDpi* dpi = m_pManager->GetDPIObj();
  const int buttonWidth = dpi->ToLogic(m_rcItem.right - m_rcItem.left);
  const int buttonHeight = dpi->ToLogic(m_rcItem.bottom - m_rcItem.top);
  if (buttonWidth > 0 && buttonHeight > 0) {
    const int height = strip.bottom - strip.top;
    const int room = GetTextPadding().left >= width ? GetTextPadding().left : buttonWidth;
    const int x = (room - width) / 2;
    const int y = (buttonHeight - height) / 2;
    DuiLib::CDuiString dest;
    dest.Format(u" dest='%d,%d,%d,%d'", x, y, x + width, y + height);
    image += dest;
  }
  if (image.Compare(GetForeImage()) != 0) SetForeImage(image);
}

void AnimateButtonUI::DoEvent(DuiLib::TEventUI& event) {
  if (event.Type == DuiLib::UIEVENT_TIMER && event.wParam == kFrameTimerId) {
    if (m_nFrames > 1) {
      m_nFrame =
          m_nDirection == 1 ? (m_nFrame + m_nFrames - 1) % m_nFrames : (m_nFrame + 1) % m_nFrames;
      ShowFrame();
    }
    return;
  }
  CButtonUI::DoEvent(event);
}

}  // namespace Skarn
