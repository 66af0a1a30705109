#include "controls/UpTailVertiaclLayoutUI.h"

#include <algorithm>
#include <cstdint>

#include "duilib/PaintManagerUI.h"
#include "duilib/RenderEngine.h"
#include "skarn/TKImage.h"
#include "win32/Win32.h"

CUpTailVertiaclLayoutUI::~CUpTailVertiaclLayoutUI() {
  if (m_hBitmap) DeleteObject(m_hBitmap);
}

LPCTSTR CUpTailVertiaclLayoutUI::GetClass() const { return u"UpTailVertiaclLayoutUI"; }

void CUpTailVertiaclLayoutUI::LoadTailPicture() {
  if (!m_pManager || m_hBitmap) return;
  Skarn::CTKImage image;
  if (!image.LoadFromResource(DuiLib::CPaintManagerUI::GetResourceDll(), m_strPicName.GetString(),
                              u"TKIMGRES"))
    return;
  const int w = image.GetImageWidth(), h = image.GetImageHeight();
  HDC paint = m_pManager->GetPaintDC();
  HBITMAP bitmap = CreateCompatibleBitmap(paint, w, h);
  if (!bitmap) return;
  HDC mem = CreateCompatibleDC(paint);
  if (!mem) {
    DeleteObject(bitmap);
    return;
  }
  HGDIOBJ old = SelectObject(mem, bitmap);
  image.FastRender(mem, RECT{0, 0, ToLogic(w), ToLogic(h)});
  SelectObject(mem, old);
  DeleteDC(mem);
  m_hBitmap = bitmap;
  m_nPicWidth = w;
  m_nPicHeight = h;
}

void CUpTailVertiaclLayoutUI::DoPaint(HDC hDC, const RECT& rcPaint) {
  RECT inside;
  if (!m_pManager || !DuiLib::CRenderEngine::IntersectRect(inside, rcPaint, m_rcItem)) return;
  if (!m_hBitmap) LoadTailPicture();
  if (m_hBitmap) {
    const RECT R = m_rcItem;
    const int64_t W = int64_t{R.right} - R.left, H = int64_t{R.bottom} - R.top;
    const int64_t tw = ToPixel(m_rcTip.right - m_rcTip.left);
    const LONG tipLeft = std::clamp<LONG>(m_rcTip.left, 0, m_nPicWidth);
    const LONG tipRight = std::clamp<LONG>(m_rcTip.right, tipLeft, m_nPicWidth);
    const LONG first = static_cast<LONG>(static_cast<double>(W - tw) * m_fTipPos);
    const LONG second = static_cast<LONG>(first + tw);
    const RECT empty = {0, 0, 0, 0};
    const struct {
      RECT dest, source;
    } slices[] = {
        {{0, 0, first, static_cast<LONG>(H)}, {0, 0, tipLeft, m_nPicHeight}},
        {{first, 0, second, static_cast<LONG>(H)}, {tipLeft, 0, tipRight, m_nPicHeight}},
        {{second, 0, static_cast<LONG>(W), static_cast<LONG>(H)},
         {tipRight, 0, m_nPicWidth, m_nPicHeight}},
    };
    for (const auto& s : slices)
      DuiLib::CRenderEngine::DrawImage(hDC, m_hBitmap, s.dest, R, s.source, m_rcCorner, empty, true,
                                       255, false, false, false, u"", u"", true, false, this);
  }
  CVerticalLayoutUI::DoPaint(hDC, rcPaint);
}
