// The draw menu's painting, its icon list and the highlighted item with the sub-menu it
// opens.

#include <algorithm>
#include <cwctype>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

#include "duilib/HighContrast.h"
#include "duilib/HighDpi.h"
#include "duilib/PaintManagerUI.h"
#include "duilib/RenderEngine.h"
#include "skarn/AccHelper.h"
#include "skarn/DrawMenu.h"
#include "skarn/DrawMenuRecorder.h"
#include "win32/GdiPlus.h"
#include "win32/WinMenu.h"
#include "win32/WinUser.h"

namespace Skarn {
namespace {

// Sizes here are design units. DrawMenuItem scales them with ToPixel just before drawing, while
// ComputeWidth uses them unscaled because its whole result is in design units.
constexpr int kDmFontSize = 12;             // design units
constexpr int kDmRightTextGap = 12;         // between a right-hand text and the item's text
constexpr int kDmRightIconGap = 4;          // between a right icon and the texts before it
constexpr int kDmCheckSize = 16;            // the check mark of an item without an icon
constexpr int kDmItemHeight = 32;           // an item given no height
constexpr int kDmSeparatorHeight = 9;       // a separator given no height
// Both colours are already in the 0xAARRGGBB order that DrawColor is given, so they do not go
// through DmArgb, unlike the COLORREF members of the menu.
constexpr DWORD kDmHotColor = 0xFF0E71EB;   // a hot item without a selected picture
constexpr DWORD kDmLineColor = 0xFFE5E5E5;  // a separator without a picture

// COLORREF keeps red in its low byte, so red and blue change places and full alpha is added:
// 0x00EB710E becomes 0xFF0E71EB.
DWORD DmArgb(COLORREF color) {
  return 0xFF000000 | (static_cast<DWORD>(GetRValue(color)) << 16) |
         (static_cast<DWORD>(GetGValue(color)) << 8) | GetBValue(color);
}

// An item given no height still takes a row a user can see and pick.
int DmItemHeight(const CDrawMenuItem& item) {
  if (item.nHeight > 0) return item.nHeight;
  return item.bSeparator ? kDmSeparatorHeight : kDmItemHeight;
}

// An inverted rectangle counts as empty too, which lets callers pass the result of subtracting
// margins without checking it first.
bool DmIsEmpty(const RECT& rc) { return rc.right <= rc.left || rc.bottom <= rc.top; }

bool DmIsHex(char16_t c) { return c < 0x80 && std::iswxdigit(static_cast<wint_t>(c)); }

// A tint written "|:#RRGGBB" is an opaque one: the library's image names carry the alpha.
std::u16string DmOpaqueTints(std::u16string_view name) {
  std::u16string out(name);
  // The search resumes just past the marker it found, so a name holding several tints has each one
  // examined and inserted characters cannot cause an endless loop.
  for (size_t at = out.find(u"|:#"); at != std::u16string::npos; at = out.find(u"|:#", at + 3)) {
    size_t end = at + 3;
    while (end < out.size() && DmIsHex(out[end])) ++end;
    // Exactly six digits, ended by the string's end, '|' or '?', get the alpha: "a|:#0E71EB"
    // becomes "a|:#FF0E71EB". A tint that already has eight digits is left as it is.
    if (end - (at + 3) == 6 && (end == out.size() || out[end] == u'|' || out[end] == u'?'))
      out.insert(at + 3, u"FF");
  }
  return out;
}

// The library's default family at a size in pixels; the generic family when it is missing.
class DmFont {
 public:
  DmFont(int sizePx, bool bold) : m_family(GetDefaultFontFamily()) {
    // GenericSansSerif returns an object that GDI+ owns, so it is held by plain pointer here and
    // must not be deleted.
    const Gdiplus::FontFamily* family =
        m_family.IsAvailable() ? &m_family : Gdiplus::FontFamily::GenericSansSerif();
    m_font = std::make_unique<Gdiplus::Font>(
        family, static_cast<Gdiplus::REAL>(sizePx),
        bold ? Gdiplus::FontStyleBold : Gdiplus::FontStyleRegular, Gdiplus::UnitPixel);
  }
  const Gdiplus::Font* Get() const { return m_font.get(); }

 private:
  Gdiplus::FontFamily m_family;
  std::unique_ptr<Gdiplus::Font> m_font;
};

// One line, no wrapping, cut with an ellipsis, centred vertically.
std::unique_ptr<Gdiplus::StringFormat> DmFormat(Gdiplus::StringAlignment align) {
  // GenericTypographic hands out a shared GDI+ object. The copy is what gets changed below, so
  // other users of the shared format are not affected.
  auto format =
      std::make_unique<Gdiplus::StringFormat>(Gdiplus::StringFormat::GenericTypographic());
  // Counting trailing spaces keeps a text that ends in blanks from measuring narrower than the
  // room it takes when drawn.
  format->SetFormatFlags(Gdiplus::StringFormatFlagsNoWrap |
                         Gdiplus::StringFormatFlagsMeasureTrailingSpaces);
  format->SetAlignment(align);
  format->SetLineAlignment(Gdiplus::StringAlignmentCenter);
  format->SetTrimming(Gdiplus::StringTrimmingEllipsisWord);
  return format;
}

// A text's width in pixels (plain text: nothing in it is markup).
float DmMeasure(const DuiLib::CDuiString& text, int sizePx, bool bold) {
  if (text.IsEmpty()) return 0;
  // A one-pixel bitmap is enough to get a Graphics to measure with, so widths can be computed
  // before there is any window or paint DC.
  Gdiplus::Bitmap bitmap(1, 1);
  Gdiplus::Graphics graphics(&bitmap);
  DmFont font(sizePx, bold);
  auto format = DmFormat(Gdiplus::StringAlignmentNear);
  Gdiplus::RectF bounds;
  // The layout box is far wider than a menu text, so the ellipsis trimming does not shorten the
  // measured width. Callers add 0.999 and truncate, which rounds up: 40.2 gives 41 and 40.0 stays
  // 40.
  graphics.MeasureString(text.GetData(), text.GetLength(), font.Get(),
                         Gdiplus::RectF(0, 0, 9999, 100), format.get(), &bounds);
  return bounds.Width;
}

void DmDrawText(HDC hDC, const RECT& px, const DuiLib::CDuiString& text, COLORREF color, int sizePx,
                bool bold, Gdiplus::StringAlignment align) {
  // A narrow item can leave no room between its left and right parts; its text is then skipped.
  if (text.IsEmpty() || DmIsEmpty(px)) return;
  Gdiplus::Graphics graphics(hDC);
  graphics.SetTextRenderingHint(Gdiplus::TextRenderingHintClearTypeGridFit);
  DmFont font(sizePx, bold);
  auto format = DmFormat(align);
  Gdiplus::SolidBrush brush(
      Gdiplus::Color(0xFF, GetRValue(color), GetGValue(color), GetBValue(color)));
  graphics.DrawString(
      text.GetData(), text.GetLength(), font.Get(),
      Gdiplus::RectF(static_cast<Gdiplus::REAL>(px.left), static_cast<Gdiplus::REAL>(px.top),
                     static_cast<Gdiplus::REAL>(px.right - px.left),
                     static_cast<Gdiplus::REAL>(px.bottom - px.top)),
      format.get(), &brush);
}

}  // namespace

// The frames lie side by side in one picture. With nWidth 16, frame 2 is cut from x 32 to 48 over
// the full height. A frame outside 0 to nKind - 1 draws nothing and answers FALSE.
BOOL CDrawMenuIcon::Draw(HDC hDC, const RECT& rc, int frame) const {
  if (!hDC || !pImage || !pImage->hBitmap || DmIsEmpty(rc) || frame < 0 || frame >= nKind ||
      nWidth <= 0)
    return FALSE;
  const RECT part = {frame * nWidth, 0, (frame + 1) * nWidth, pImage->nY};
  DuiLib::CRenderEngine::DrawImage(hDC, pImage->hBitmap, rc, rc, part, RECT{0, 0, 0, 0},
                                   RECT{0, 0, 0, 0}, pImage->bAlpha);
  return TRUE;
}

DuiLib::CPaintManagerUI& CDrawMenu::Images() {
  if (!m_pImages) m_pImages = std::make_unique<DuiLib::CPaintManagerUI>();
  return *m_pImages;
}

// Finds or loads an icon strip, cached under the name as the caller wrote it, before the tint is
// changed. A returned pointer stays good while the list grows, because each entry is its own heap
// object.
const CDrawMenuIcon* CDrawMenu::GetIconList(LPCTSTR name) {
  if (!name || !*name) return nullptr;
  const DuiLib::CDuiString key(name);
  // An entry whose picture failed to load is kept with a null image, so later calls answer null at
  // once instead of trying the load on every paint.
  for (const auto& icon : m_icons)
    if (icon->strName == key) return icon->pImage ? icon.get() : nullptr;
  const int kind = GetIconResourceKind(name);
  if (kind == 0) return nullptr;  // not appended
  auto icon = std::make_unique<CDrawMenuIcon>();
  icon->strName = key;
  icon->nKind = std::max(1, kind);
  const std::u16string lookup = DmOpaqueTints(key.View());
  icon->pImage = DuiLib::CRenderEngine::GetImageOfName(&Images(), lookup.c_str(), u"TKIMGRES");
  if (icon->pImage) {
    // A strip 64 wide with a kind of 4 has frames 16 wide. The kind was raised to at least 1, so
    // the division cannot be by zero.
    icon->nWidth = icon->pImage->nX / icon->nKind;
    icon->nHeight = icon->pImage->nY;
  }
  m_icons.push_back(std::move(icon));
  return m_icons.back()->pImage ? m_icons.back().get() : nullptr;
}

int CDrawMenu::ToPixel(int logical) const {
  return DuiLib::CHighDpi::ToPixel(
      logical, m_pScalable ? m_pScalable->GetDpi() : DuiLib::CHighDpi::GetPrimaryScreenDpi());
}

// Each edge is converted by itself, so two rows sharing an edge in design units share the same
// pixel edge, with no gap or overlap between them.
RECT CDrawMenu::ToPixel(const RECT& rc) const {
  return {ToPixel(rc.left), ToPixel(rc.top), ToPixel(rc.right), ToPixel(rc.bottom)};
}

int CDrawMenu::ToLogic(int pixel) const {
  return DuiLib::CHighDpi::ToLogic(
      pixel, m_pScalable ? m_pScalable->GetDpi() : DuiLib::CHighDpi::GetPrimaryScreenDpi());
}

// Fitted to the widest item: its margins, icon, text, right-hand text and right icon.
int CDrawMenu::ComputeWidth() const {
  CDrawMenu& self = const_cast<CDrawMenu&>(*this);  // the icon list reads pictures once
  int widest = 0;
  for (const CDrawMenuItem& item : m_items) {
    if (item.bSeparator) continue;
    int width = m_nLeftInnerMargin + m_nRightInnerMargin;
    if (const CDrawMenuIcon* icon = item.bIconVisible ? self.GetIconList(item.strIcon) : nullptr)
      width += icon->nWidth + m_nLeftIconMargin;
    // The font size is passed unscaled, so the measured pixels count as design units. DrawMenuItem
    // measures at the scaled size instead and converts back.
    const int size = item.bOnlyDisplay ? m_nOnlyDisplayFontSize : kDmFontSize;
    width += static_cast<int>(DmMeasure(item.strText, size, item.bBold) + 0.999f);
    if (!item.strRightText.IsEmpty())
      width += kDmRightTextGap +
               static_cast<int>(DmMeasure(item.strRightText, kDmFontSize, false) + 0.999f);
    if (const CDrawMenuIcon* right = self.GetIconList(item.strRightIcon))
      width += right->nWidth + m_nRightIconMargin + kDmRightIconGap;
    widest = std::max(widest, width);
  }
  // The cap applies to the items alone and the insets are added afterwards: a limit of 200 with
  // insets of 4 and 4 gives a menu up to 208 wide. Zero or less means no limit.
  if (m_nMaxWidth > 0) widest = std::min(widest, m_nMaxWidth);
  return m_rcInset.left + widest + m_rcInset.right;
}

// While the menu is shown its width is fixed at the value taken on opening, so painting and item
// rectangles agree and the texts are not measured again for each item.
int CDrawMenu::GetMenuWidth() const {
  return m_bShown && m_nShownWidth > 0 ? m_nShownWidth : ComputeWidth();
}

int CDrawMenu::GetMenuHeight() const {
  int height = m_rcInset.top + m_rcInset.bottom;
  for (const CDrawMenuItem& item : m_items) height += DmItemHeight(item);
  return height;
}

// The rectangle is in design units from the menu's top left. Items are matched by address, so the
// target must point into m_items; a copy or null gives an empty rectangle. With a top inset of 4
// and rows of 32 and 9, the third item starts at 45.
RECT CDrawMenu::ItemRect(const CDrawMenuItem* target) const {
  int top = m_rcInset.top;
  for (const CDrawMenuItem& item : m_items) {
    if (&item == target)
      return {m_rcInset.left, top, GetMenuWidth() - m_rcInset.right, top + DmItemHeight(item)};
    top += DmItemHeight(item);
  }
  return {0, 0, 0, 0};
}

// Takes a screen point in pixels and returns a screen rectangle in pixels. TPM_LEFTALIGN and
// TPM_TOPALIGN are zero, so they cannot be tested for and are simply the case where nothing is
// shifted.
RECT CDrawMenu::PlaceShown(POINT pixel, UINT align) const {
  const int width = ToPixel(GetMenuWidth()), height = ToPixel(GetMenuHeight());
  RECT rc{pixel.x, pixel.y, pixel.x + width, pixel.y + height};
  if (align & TPM_RIGHTALIGN) OffsetRect(&rc, -width, 0);
  else if (align & TPM_CENTERALIGN) OffsetRect(&rc, -width / 2, 0);
  if (align & TPM_BOTTOMALIGN) OffsetRect(&rc, 0, -height);
  else if (align & TPM_VCENTERALIGN) OffsetRect(&rc, 0, -height / 2);
  // A popup stays on the screen its point is on: pushed back from the far edges first, so
  // a menu larger than the screen keeps its top left on it.
  MONITORINFO info = {};
  info.cbSize = sizeof(info);
  if (GetMonitorInfoW(MonitorFromPoint(pixel, MONITOR_DEFAULTTONEAREST), &info)) {
    const RECT& work = info.rcWork;
    // For example, a menu 200 wide opened at x 1850 on a work area ending at 1920 reaches 2050, so
    // it moves 130 to the left and starts at 1720.
    if (rc.right > work.right) OffsetRect(&rc, work.right - rc.right, 0);
    if (rc.bottom > work.bottom) OffsetRect(&rc, 0, work.bottom - rc.bottom);
    if (rc.left < work.left) OffsetRect(&rc, work.left - rc.left, 0);
    if (rc.top < work.top) OffsetRect(&rc, 0, work.top - rc.top);
  }
  return rc;
}

RECT CDrawMenu::GetMenuItemRect(UINT nID) const { return ItemRect(GetMenuItem(nID)); }

// The answer tells whether a picture was drawn. Callers rely on false to fall back to a plain
// colour, so it must not become true for a missing image.
bool CDrawMenu::DrawPic(HDC hDC, const tagPicResData& pic, const RECT& rc) {
  if (!hDC || pic.strImageName.IsEmpty() || DmIsEmpty(rc)) return false;
  const DuiLib::TImageInfo* image = Images().GetImage(pic.strImageName, u"TKIMGRES");
  if (!image || !image->hBitmap) return false;
  // Only draw mode 1 uses the corner sizes; in other modes they are passed as zero.
  const RECT corners = pic.nDrawMode == 1 ? pic.rcCorner : RECT{0, 0, 0, 0};
  DuiLib::CRenderEngine::DrawImage(hDC, image->hBitmap, rc, rc, RECT{0, 0, image->nX, image->nY},
                                   corners, RECT{0, 0, 0, 0}, image->bAlpha);
  return true;
}

void CDrawMenu::PaintMenu(HDC hDC) {
  if (!hDC) return;
  const RECT whole = ToPixel(RECT{0, 0, GetMenuWidth(), GetMenuHeight()});
  // The owner may paint the background itself; the items are the menu's either way.
  if (!m_pSink || !m_pSink->OnOwnerDrawMenuBk(hDC, whole)) {
    DuiLib::CRenderEngine::DrawColor(hDC, whole, DmArgb(m_crBk));
    DrawPic(hDC, m_picBk, whole);
  }
  for (CDrawMenuItem& item : m_items) DrawMenuItem(&item, hDC);
}

// Later choices override earlier ones: the menu's colours first, then the item's own. High
// contrast comes before both, and disabled wins over hovered in each set.
COLORREF CDrawMenu::ItemTextColor(const CDrawMenuItem& item, bool right) const {
  if (DuiLib::HighContrastSupportAndModeON())
    return DuiLib::CHighContrast::RgbFromAbgr(
        DuiLib::GetHighContrastTextColor(item.bEnabled, item.bHovered));
  // Only the main text of a display-only item has this fixed colour; its right-hand text still
  // follows the enabled and hovered states below.
  if (item.bOnlyDisplay && !right) return m_crOnlyDisplayText & 0xFFFFFF;
  COLORREF color = !item.bEnabled ? m_crDisabledText : item.bHovered ? m_crHotText : m_crText;
  if (!right && item.bHasTextColor)
    color = !item.bEnabled ? item.crDisabledText : item.bHovered ? item.crHotText : item.crText;
  if (right && item.bHasRightTextColor)
    color = !item.bEnabled  ? item.crDisabledRightText
            : item.bHovered ? item.crHotRightText
                            : item.crRightText;
  return color & 0xFFFFFF;
}

void CDrawMenu::DrawMenuItemBk(CDrawMenuItem* pItem, HDC hDC) {
  if (!pItem || !hDC || pItem->bSeparator) return;
  const RECT px = ToPixel(ItemRect(pItem));
  if (DmIsEmpty(px)) return;
  if (DuiLib::HighContrastSupportAndModeON()) {
    DuiLib::CRenderEngine::DrawColor(
        hDC, px,
        DuiLib::HighContrastGetColor(pItem->bHovered ? DuiLib::kHcSelected
                                                     : DuiLib::kHcBackground));
    return;
  }
  if (pItem->bHovered) {
    if (!DrawPic(hDC, m_picSelected, px)) DuiLib::CRenderEngine::DrawColor(hDC, px, kDmHotColor);
  } else {
    // This picture goes under items that are not hovered. There is no fallback colour here, so
    // without it the menu's background stays visible.
    DrawPic(hDC, m_picHotBk, px);
  }
}

void CDrawMenu::DrawMenuItem(CDrawMenuItem* pItem, HDC hDC) {
  // An item is painted when either the menu or the item itself asks for it.
  if (!pItem || !hDC || (!m_bOwnerPaint && !pItem->bOwnerPaint)) return;
  const RECT rc = ItemRect(pItem);
  if (DmIsEmpty(rc)) return;
  if (pItem->bSeparator) {
    const RECT px = ToPixel(rc);
    if (!DrawPic(hDC, m_picSeparator, px)) {
      // Without a picture the separator is one pixel high at any scale, because the line is built
      // after conversion to pixels.
      const int middle = (px.top + px.bottom) / 2;
      DuiLib::CRenderEngine::DrawColor(hDC, RECT{px.left, middle, px.right, middle + 1},
                                       kDmLineColor);
    }
    return;
  }
  DrawMenuItemBk(pItem, hDC);
  CDrawMenuItem& item = *pItem;
  const int height = rc.bottom - rc.top;
  // From here left and right close in on the room for the main text: icon or check mark from one
  // side, right icon and right-hand text from the other. The main text is drawn last, in what
  // remains.
  int left = rc.left + m_nLeftInnerMargin;
  const CDrawMenuIcon* icon = nullptr;
  if (item.bIconVisible)
    icon = GetIconList(item.bHovered && !item.strHighlightIcon.IsEmpty() ? item.strHighlightIcon
                                                                         : item.strIcon);
  if (icon) {
    // Centred in the row: an icon 20 high in a row of 32 starts 6 below its top.
    const int top = rc.top + (height - icon->nHeight) / 2;
    icon->Draw(hDC, ToPixel(RECT{left, top, left + icon->nWidth, top + icon->nHeight}),
               item.bHovered || item.bChecked ? item.nIconHighlightFrame : item.nIconFrame);
    // The check mark below is drawn only when no icon was found, which includes an icon whose
    // picture could not be loaded. A checked item with an icon shows its highlight frame instead.
    left += icon->nWidth + m_nLeftIconMargin;
  } else if (item.bHasCheckbox && item.bChecked) {
    const int top = rc.top + (height - kDmCheckSize) / 2;
    DrawPic(hDC, m_picCheck, ToPixel(RECT{left, top, left + kDmCheckSize, top + kDmCheckSize}));
    left += kDmCheckSize + m_nLeftIconMargin;
  }
  int right = rc.right - m_nRightInnerMargin;
  const CDrawMenuIcon* rightIcon =
      GetIconList(item.bHovered && !item.strHoverRightIcon.IsEmpty() ? item.strHoverRightIcon
                                                                     : item.strRightIcon);
  if (rightIcon) {
    // The right icon is placed from the row's edge by its own margin, not by the inner margin.
    // With the edge at 200, margins of 10 and 8 and an icon 16 wide, it spans 176 to 192 and the
    // texts end at 172.
    const int iconRight = rc.right - m_nRightIconMargin;
    const int top = rc.top + (height - rightIcon->nHeight) / 2;
    const int frame = item.bHovered && !item.strHoverRightIcon.IsEmpty() ? item.nHoverRightIconFrame
                                                                         : item.nRightIconFrame;
    rightIcon->Draw(
        hDC, ToPixel(RECT{iconRight - rightIcon->nWidth, top, iconRight, top + rightIcon->nHeight}),
        frame);
    right = std::min(right, iconRight - rightIcon->nWidth - kDmRightIconGap);
  }
  if (!item.strRightText.IsEmpty()) {
    const int width = ToLogic(
        static_cast<int>(DmMeasure(item.strRightText, ToPixel(kDmFontSize), false) + 0.999f));
    DmDrawText(hDC, ToPixel(RECT{right - width, rc.top, right, rc.bottom}), item.strRightText,
               ItemTextColor(item, true), ToPixel(kDmFontSize), false, Gdiplus::StringAlignmentFar);
    right -= width + kDmRightTextGap;
  }
  const bool centre = item.bOnlyDisplay && m_bOnlyDisplayCenter;
  const int size = item.bOnlyDisplay ? m_nOnlyDisplayFontSize : kDmFontSize;
  DmDrawText(hDC, ToPixel(RECT{left, rc.top, right, rc.bottom}), item.strText,
             ItemTextColor(item, false), ToPixel(size), item.bBold,
             centre ? Gdiplus::StringAlignmentCenter : Gdiplus::StringAlignmentNear);
}

// m_pOpenSub may still point to a sub-menu that has been hidden, so the shown flag decides.
CDrawMenu* CDrawMenu::GetOpenSubMenu() const {
  return m_pOpenSub && m_pOpenSub->m_bShown ? m_pOpenSub : nullptr;
}

// Moves the highlight to an item, or clears it for 0. An item that cannot be picked answers FALSE
// and leaves the present highlight and sub-menu alone.
BOOL CDrawMenu::HighlightMenuItem(UINT nID) {
  if (!m_bShown) return FALSE;
  CDrawMenuItem* item = nID ? FindItem(nID) : nullptr;
  if (nID && (!item || item->bSeparator || item->bOnlyDisplay || !item->bEnabled)) return FALSE;
  if (nID && nID == m_nHotID) {
    // Still on the item: a sub-menu closed meanwhile opens again, nothing else is told.
    if (item->pSubMenu && !GetOpenSubMenu()) OpenSubMenu(*item);
    return TRUE;
  }
  // Calls made below can end this menu's life. m_pAlive points to a flag on this stack frame, and
  // once it reads false no member may be touched.
  bool alive = true;
  bool* outer = m_pAlive;
  m_pAlive = &alive;
  // Every return from here on must go through restore, or m_pAlive would keep pointing to a dead
  // local. If the menu is gone, the news is passed to the outer call's flag instead, since nested
  // calls each have their own.
  auto restore = [&](BOOL answer) {
    if (alive) m_pAlive = outer;
    else if (outer) *outer = false;
    return answer;
  };
  // The pointer leaves the item whose sub-menu is open: the sub-menu goes.
  if (CDrawMenu* open = m_pOpenSub) {
    open->HideMenu();
    if (!alive || !m_bShown) return restore(TRUE);
  }
  // Clearing all the flags before setting one keeps at most one item hovered.
  for (CDrawMenuItem& i : m_items) i.bHovered = false;
  m_nHotID = nID;
  if (!nID) return restore(TRUE);
  item = FindItem(nID);
  item->bHovered = true;
  {
    pt::skarn::DrawMenuRecorder& r = pt::skarn::DrawMenus();
    // The block ends the lock before the sink is called. A callback that opens a sub-menu takes
    // the same lock, and std::mutex cannot be locked twice by one thread.
    std::lock_guard<std::mutex> guard(r.lock);
    if (pt::testing::DrawMenuShowing* showing = r.Find(m_nShowing))
      showing->highlighted.push_back(nID);
  }
  if (m_pSink) m_pSink->OnMenuItemSelected(static_cast<int>(nID));
  // The sink may have destroyed or hidden the menu or moved the highlight on; opening this item's
  // sub-menu would then be out of date. The alive flag must be tested first, before any member is
  // read.
  if (!alive || !m_bShown || m_nHotID != nID) return restore(TRUE);
  // The item is looked up again because the callback may have changed the list and left the
  // earlier pointer stale.
  if (CDrawMenuItem* hot = FindItem(nID); hot && hot->pSubMenu) OpenSubMenu(*hot);
  return restore(TRUE);
}

BOOL CDrawMenu::OpenSubMenu(CDrawMenuItem& item) {
  CDrawMenu* sub = item.pSubMenu;
  // A menu cannot open itself, and one already shown is not placed a second time.
  if (!sub || sub == this || sub->m_bShown || sub->m_items.empty()) return FALSE;
  const RECT rc = ItemRect(&item);
  // The owner is only filled in when the sub-menu has none, while the scaling source is always
  // taken from this menu, so both use the same DPI.
  if (!sub->m_hOwner) sub->m_hOwner = m_hOwner;
  sub->m_pScalable = m_pScalable;
  sub->m_nHotID = 0;
  for (CDrawMenuItem& i : sub->m_items) i.bHovered = false;
  {
    pt::skarn::DrawMenuRecorder& r = pt::skarn::DrawMenus();
    std::lock_guard<std::mutex> guard(r.lock);
    pt::testing::DrawMenuShowing showing;
    showing.owner = sub->m_hOwner;
    showing.point = {rc.right, rc.top};  // beside the item, relative to this menu
    showing.logicalPoint = true;
    sub->FillShowing(showing);
    // The number is taken while the lock is held, so it is unique. The sub-menu keeps it, and
    // HighlightMenuItem uses it to find this record.
    showing.number = sub->m_nShowing = ++r.lastNumber;
    r.showings.push_back(std::move(showing));
  }
  sub->m_pOpenedFrom = this;
  m_pOpenSub = sub;
  sub->m_bShown = true;
  // With the shown flag already set, a width left from an earlier opening would be returned as it
  // is. Zero makes GetMenuWidth measure the items afresh, and PlaceShown then uses the new width.
  sub->m_nShownWidth = 0;
  sub->m_nShownWidth = sub->GetMenuWidth();
  // The item's corner is converted to pixels and added to this menu's screen position: with the
  // menu at x 300 and an item edge at 196 that scales to 392, the sub-menu starts at 692.
  sub->m_rcShown =
      sub->PlaceShown(POINT{m_rcShown.left + ToPixel(rc.right), m_rcShown.top + ToPixel(rc.top)},
                      TPM_LEFTALIGN | TPM_TOPALIGN);
  // Here it is the sub-menu that may vanish during the callbacks, so its own flag is watched. Its
  // state is complete by now, so the sink can already query it.
  bool alive = true;
  bool* outer = sub->m_pAlive;
  sub->m_pAlive = &alive;
  if (sub->m_pSink) sub->m_pSink->OnPrePopUpMenu(sub);
  // The sink is read again because the first callback may have replaced or cleared it.
  if (alive && sub->m_pSink) sub->m_pSink->OnBeginPopUpMenu();
  if (alive) sub->m_pAlive = outer;
  else if (outer) *outer = false;
  return TRUE;
}

}  // namespace Skarn
