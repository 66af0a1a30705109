#include "controls/PhotoWallElementUI.h"

#include <cstdint>
#include <string>

#include "duilib/DrawInfo.h"
#include "duilib/PaintManagerUI.h"
#include "duilib/Win32Deps.h"
#include "win32/Utf.h"

namespace {

// The quote that can hold the path inside an image description: the apostrophe unless the
// path holds one, then the double quote; none when it holds both.
bool QuoteFor(std::u16string_view path, char16_t* quote) {
  const bool apostrophe = path.find(u'\'') != std::u16string_view::npos;
  const bool doubleQuote = path.find(u'"') != std::u16string_view::npos;
  if (apostrophe && doubleQuote) return false;
  *quote = apostrophe ? u'"' : u'\'';
  return true;
}

std::u16string DecimalText(int64_t v) {
  std::string narrow = std::to_string(v);
  return std::u16string(narrow.begin(), narrow.end());
}

std::u16string RectText(int64_t l, int64_t t, int64_t r, int64_t b) {
  return DecimalText(l) + u"," + DecimalText(t) + u"," + DecimalText(r) + u"," + DecimalText(b);
}

}  // namespace

LPCTSTR CPhotoWallElementUI::GetClass() const { return u"PhotoWallElementUI"; }

LPVOID CPhotoWallElementUI::GetInterface(LPCTSTR name) {
  if (DuiLib::CompareNoCase(pt::WideView(name), u"PhotoWallElement") == 0)
    return static_cast<CPhotoWallElementUI*>(this);
  return CContainerUI::GetInterface(name);
}

DuiLib::CDuiString CPhotoWallElementUI::GetAccText() const { return DuiLib::CDuiString(); }

void CPhotoWallElementUI::SetPhoto(const Vrel::CStringW& path) {
  m_sPhotoPath = path.GetString();
  if (m_sPhotoPath.IsEmpty()) {
    SetBkImage(u"");
    return;
  }
  char16_t quote = u'\'';
  if (!QuoteFor(m_sPhotoPath.View(), &quote)) {
    OutputDebugStringW(u"PhotoWallElement: a photo path holds both quote characters\n");
    return;
  }
  if (!m_pManager) return;
  DuiLib::TDrawInfo photo;
  photo.sName = m_sPhotoPath;
  const DuiLib::TImageInfo* image = m_pManager->PrepareDrawInfo(photo);
  if (!image || image->nX <= 0 || image->nY <= 0) return;
  const int64_t W = int64_t{m_rcItem.right} - m_rcItem.left;
  const int64_t H = int64_t{m_rcItem.bottom} - m_rcItem.top;
  if (W <= 0 || H <= 0) return;
  const int64_t iw = image->nX, ih = image->nY;

  // A shorter photo keeps its size, centred; a taller one is scaled to the tile's height.
  double k = 1.0;
  int64_t top = 0, bottom = H;
  if (ih < H) {
    top = (H - ih) / 2;
    bottom = (ih + H) / 2;
  } else {
    k = static_cast<double>(ih) / static_cast<double>(H);
  }
  const int64_t sw = static_cast<int64_t>(static_cast<double>(iw) / k);
  int64_t left = 0, right = W, srcLeft = 0, srcRight = iw;
  if (sw < W) {
    left = (W - sw) / 2;
    right = (sw + W) / 2;
  } else {
    srcLeft = static_cast<int64_t>(static_cast<double>((sw - W) / 2) * k);
    srcRight = static_cast<int64_t>(static_cast<double>((sw + W) / 2) * k);
  }
  std::u16string q(1, quote);
  std::u16string description = u"file=" + q + std::u16string(m_sPhotoPath.View()) + q +
                               u" source='" + RectText(srcLeft, 0, srcRight, ih) + u"' dest='" +
                               RectText(left, top, right, bottom) + u"' antialiasing='false' ";
  SetBkImage(description.c_str());
  Invalidate();
}
