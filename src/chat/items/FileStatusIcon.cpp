#include "chat/items/FileStatusIcon.h"

#include <algorithm>
#include <memory>
#include <string>

#include "chat/ResourceIds.h"
#include "duilib/PaintManagerUI.h"
#include "win32/GdiPlus.h"
#include "win32/Win32.h"

namespace {

std::u16string FsiBadgeImage(LPCWSTR image) {
  return u"res='" + std::u16string(image) +
         u"' restype='TKIMGRES' valign='center' halign='center' "
         u"highcontrast_coloradaptive='true'";
}

// The picture's pixels with their alpha, as the vector drawing takes them: drawn into a
// transparent 32-bit section (a plain bitmap handle would come out opaque).
std::unique_ptr<Gdiplus::Bitmap> FsiBitmapOf(Skarn::CTKImage& picture) {
  const int w = picture.GetImageWidth(), h = picture.GetImageHeight();
  if (picture.IsNull() || w <= 0 || h <= 0) return nullptr;
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = w;
  info.bmiHeader.biHeight = -h;  // top row first
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HDC dc = ::CreateCompatibleDC(nullptr);
  HBITMAP section = ::CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  std::unique_ptr<Gdiplus::Bitmap> bitmap;
  if (dc && section && bits) {
    HGDIOBJ old = ::SelectObject(dc, section);
    const RECT all{0, 0, w, h};
    if (picture.Render(dc, all)) {
      bitmap = std::make_unique<Gdiplus::Bitmap>(w, h, w * 4, PixelFormat32bppPARGB,
                                                 static_cast<BYTE*>(bits));
    }
    ::SelectObject(dc, old);
  }
  if (section) ::DeleteObject(section);
  if (dc) ::DeleteDC(dc);
  if (bitmap && bitmap->GetLastStatus() != Gdiplus::Ok) bitmap.reset();
  return bitmap;
}

}  // namespace

void CFileStatusIcon::SetState(int state, bool hovered) {
  if (state >= kNoState || (state == m_nState && state != 17)) return;
  if (ApplyState(state, hovered)) m_nState = state;
}

bool CFileStatusIcon::ApplyState(int state, bool hovered) {
  switch (state) {
    case 0: ShowBadge(chat_res::kImageFileStatusDownload); break;
    case 1:
    case 2:
    case 8:
    case 9:
      ShowBadge(chat_res::kImageFileStatusBusy);
      StartSpinner();
      return true;
    case 3:
    case 10: ShowBadge(chat_res::kImageFileStatusDone); break;
    case 4:
    case 5:
    case 11: ShowBadge(chat_res::kImageFileStatusFailed); break;
    case 6:
    case 13: ShowBadge(chat_res::kImageFileStatusPaused); break;
    case 7: HideBadge(); break;
    case 17:
      if (hovered) ShowBadge(chat_res::kImageFileStatusHoverArrow);
      else HideBadge();
      break;
    default: return false;
  }
  // Only the busy states turn the ring: any other would show it over its own badge.
  StopSpinner();
  return true;
}

void CFileStatusIcon::ShowBadge(LPCWSTR image) {
  SetBkImage(FsiBadgeImage(image).c_str());
  SetVisible(true);
}

void CFileStatusIcon::HideBadge() {
  SetBkImage(u"");
  SetVisible(false);
}

void CFileStatusIcon::StartSpinner() {
  if (IsNull()) {
    LoadFromResource(DuiLib::CPaintManagerUI::GetResourceDll(), chat_res::kImageFileStatusSpinner,
                     u"TKIMGRES");
  }
  if (!m_spinnerTimer.IsRunning()) {
    m_spinnerStart = ::GetTickCount64();
    m_spinnerTimer.Start(kSpinnerPeriodMs, this);
  }
  Invalidate();
}

void CFileStatusIcon::StopSpinner() {
  m_spinnerTimer.Stop();
  m_spinnerStart = 0;
  Release();
}

void CFileStatusIcon::DoInit() {
  CControlUI::DoInit();
  if (m_nState < kNoState) ApplyState(m_nState, false);
}

double CFileStatusIcon::SpinnerAngle() const {
  if (m_spinnerStart == 0) return 0;
  const ULONGLONG elapsed = ::GetTickCount64() - m_spinnerStart;
  return static_cast<double>((elapsed % 1000) / 10) * 3.6;
}

void CFileStatusIcon::DoPaint(HDC hDC, const RECT& rcPaint) {
  CControlUI::DoPaint(hDC, rcPaint);
  if (IsNull() || m_spinnerStart == 0) return;
  std::unique_ptr<Gdiplus::Bitmap> ring = FsiBitmapOf(*this);
  if (!ring) return;
  const RECT& rc = GetPos();
  const int side = std::min(rc.right - rc.left, rc.bottom - rc.top);
  if (side <= 0) return;
  Gdiplus::Graphics g(hDC);
  g.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
  g.SetInterpolationMode(Gdiplus::InterpolationModeHighQualityBicubic);
  g.TranslateTransform(Gdiplus::REAL(rc.left + rc.right) / 2,
                       Gdiplus::REAL(rc.top + rc.bottom) / 2);
  g.RotateTransform(Gdiplus::REAL(SpinnerAngle()));
  const Gdiplus::REAL half = Gdiplus::REAL(side) / 2;
  g.DrawImage(ring.get(), -half, -half, Gdiplus::REAL(side), Gdiplus::REAL(side));
}

void CFileStatusIcon::OnTimer(Vrel::CTimerID*) { Invalidate(); }
