#include "duilib/GifImageUI.h"

#include <cstring>
#include <span>
#include <vector>

#include "duilib/PaintManagerUI.h"
#include "duilib/RenderEngine.h"
#include "duilib/Win32Deps.h"
#include "win32/Utf.h"

namespace DuiLib {

CGifImageUI::CGifImageUI() = default;

CGifImageUI::~CGifImageUI() {
  if (m_pManager) m_pManager->KillTimer(this, kFrameTimerId);
  DropFrameBitmap();
}

LPCTSTR CGifImageUI::GetClass() const { return u"GifImageUI"; }

LPVOID CGifImageUI::GetInterface(LPCTSTR name) {
  if (CompareNoCase(pt::WideView(name), u"GifImage") == 0) return static_cast<CGifImageUI*>(this);
  return CControlUI::GetInterface(name);
}

void CGifImageUI::SetAttribute(LPCTSTR name, LPCTSTR value) {
  std::u16string_view n = pt::WideView(name);
  if (CompareNoCase(n, u"bkimage") == 0 || CompareNoCase(n, u"gifimage") == 0) {
    SetGifImage(value);
  } else if (CompareNoCase(n, u"restype") == 0) {
    m_sResType = value;
  } else if (CompareNoCase(n, u"autoplay") == 0) {
    m_bAutoPlay = CompareNoCase(pt::WideView(value), u"true") == 0;
  } else {
    CControlUI::SetAttribute(name, value);
  }
}

void CGifImageUI::SetGifImage(LPCTSTR name) {
  // A bare name or an image string ("res='busy.gif' restype='TKIMGRES'"), as other
  // controls' images are given; the string is kept whole for a picture of one still frame.
  TDrawInfo info;
  info.Parse(name ? name : u"");
  if (m_sGifImage == info.sName && m_diStill.sDrawString == info.sDrawString) return;
  m_sGifImage = info.sName;
  if (!info.sResType.IsEmpty()) m_sResType = info.sResType;
  m_diStill = info;
  ReleaseGif();
  if (m_bPlaying) ArmTimer();
  Invalidate();
}

void CGifImageUI::SetGifImageResName(LPCTSTR name, LPCTSTR resType) {
  if (resType && *resType) m_sResType = resType;
  m_diStill = TDrawInfo();
  m_diStill.sName = name ? name : u"";
  m_diStill.sResType = m_sResType;
  m_diStill.sDrawString = m_diStill.sName;
  m_sGifImage = m_diStill.sName;
  ReleaseGif();
  if (m_bPlaying) ArmTimer();
  Invalidate();
}

void CGifImageUI::ReleaseGif() {
  m_pGif.reset();
  m_pComposer.reset();
  m_bLoadTried = false;
  m_nFrame = 0;
  DropFrameBitmap();
}

void CGifImageUI::SetVisible(bool visible) {
  CControlUI::SetVisible(visible);
  // A hidden animation costs nothing: its timer stops and starts again when it shows.
  if (!m_bPlaying || !m_pManager) return;
  if (IsVisible()) {
    ArmTimer();
  } else {
    m_pManager->KillTimer(this, kFrameTimerId);
  }
}

void CGifImageUI::DoInit() {
  Load();
  if (m_bAutoPlay) Play();
}

bool CGifImageUI::Load() {
  if (m_pComposer) return true;
  if (m_bLoadTried || m_sGifImage.IsEmpty()) return false;
  m_bLoadTried = true;
  HINSTANCE res = CPaintManagerUI::GetResourceDll();
  HRSRC found = FindResourceW(res, m_sGifImage.GetData(), m_sResType.GetData());
  HGLOBAL global = found ? LoadResource(res, found) : nullptr;
  const void* data = global ? LockResource(global) : nullptr;
  const DWORD size = found ? SizeofResource(res, found) : 0;
  pt::ImageError error = pt::ImageError::None;
  if (data && size) {
    m_pGif =
        pt::DecodeGif(std::span<const uint8_t>(static_cast<const uint8_t*>(data), size), &error);
  } else {
    // Not in the resource library: a file by its path.
    std::vector<uint8_t> bytes;
    if (pt::ReadPictureFile(m_sGifImage.View(), &bytes) && !bytes.empty())
      m_pGif = pt::DecodeGif(bytes, &error);
  }
  const bool gifData = data && size >= 3 && std::memcmp(data, "GIF", 3) == 0;
  if ((!m_pGif || m_pGif->frames.empty()) && data && size && !gifData) {
    // A picture of another kind, which PaintBkImage draws still.
    m_pGif.reset();
    return false;
  }
  if (!m_pGif || m_pGif->frames.empty()) {
    std::u16string line =
        u"DirectUI: animation \"" + std::u16string(m_sGifImage.View()) + u"\" cannot be read";
    OutputDebugStringW(line.c_str());
    m_pGif.reset();
    return false;
  }
  m_pComposer = std::make_unique<pt::GifComposer>(m_pGif);
  return true;
}

UINT CGifImageUI::FrameDelay(size_t frame) const {
  if (!m_pGif || frame >= m_pGif->frames.size()) return 100;
  const int hundredths = m_pGif->frames[frame].delay;
  return hundredths < 2 ? 100 : static_cast<UINT>(hundredths) * 10;
}

void CGifImageUI::ArmTimer() {
  if (!m_pManager) return;
  m_pManager->KillTimer(this, kFrameTimerId);
  if (GetFrameCount() > 1 && IsVisible())
    m_pManager->SetTimer(this, kFrameTimerId, FrameDelay(m_nFrame));
}

void CGifImageUI::Play() {
  m_bPlaying = true;
  Load();
  ArmTimer();
}

void CGifImageUI::Stop() {
  m_bPlaying = false;
  if (m_pManager) m_pManager->KillTimer(this, kFrameTimerId);
  if (m_nFrame != 0) {
    m_nFrame = 0;
    Invalidate();
  }
}

void CGifImageUI::DoEvent(TEventUI& event) {
  if (event.Type == UIEVENT_TIMER && event.wParam == kFrameTimerId) {
    const size_t count = GetFrameCount();
    if (count > 1) {
      m_nFrame = (m_nFrame + 1) % count;
      ArmTimer();
      Invalidate();
    }
    return;
  }
  CControlUI::DoEvent(event);
}

void CGifImageUI::DropFrameBitmap() {
  if (m_hFrame) DeleteObject(m_hFrame);
  m_hFrame = nullptr;
  m_nFrameInBitmap = static_cast<size_t>(-1);
}

void CGifImageUI::PaintBkImage(HDC hDC) {
  if (!Load()) {
    // Not an animation (a PNG or an SVG): drawn as the still picture it is.
    if (!m_diStill.IsEmpty()) DrawImageString(hDC, m_diStill);
    return;
  }
  if (m_nFrameInBitmap != m_nFrame) {
    DropFrameBitmap();
    const pt::Image& frame = m_pComposer->Frame(m_nFrame);
    if (frame.Empty()) return;
    m_hFrame = pt::BitmapFromImage(frame);
    m_nFrameInBitmap = m_nFrame;
  }
  if (!m_hFrame) return;
  const RECT part = {0, 0, m_pGif->screenWidth, m_pGif->screenHeight};
  const RECT none = {0, 0, 0, 0};
  CRenderEngine::DrawImage(hDC, m_hFrame, m_rcItem, m_rcItem, part, none, none, true);
}

}  // namespace DuiLib
