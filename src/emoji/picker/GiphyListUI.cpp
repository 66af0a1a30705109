/*
 * Adds vertical scrolling to the tile layout of the base class. The scroll bar is a member and not
 * one of the list's items, so its manager, painting and hit testing are passed on by hand. SetPos
 * brings the layout, the scroll range and the bar into line, while the wheel moves the position
 * through SetScrollPos. Both report a changed position with the "listscroll" notification.
 */
#include "emoji/picker/GiphyListUI.h"

#include <algorithm>
#include <cstdint>

#include "duilib/PaintManagerUI.h"
#include "duilib/RenderEngine.h"
#include "duilib/ScrollBarUI.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

namespace {

constexpr int kGiphyListWheelDelta = 120;

}  // namespace

CGiphyListUI::CGiphyListUI() : m_pVScroll(std::make_unique<DuiLib::CScrollBarUI>()) {
  m_pVScroll->SetOwner(this);
  m_pVScroll->SetVisible(false);
  m_pVScroll->SetManager(nullptr, this, false);
}

CGiphyListUI::~CGiphyListUI() = default;

LPCTSTR CGiphyListUI::GetClass() const { return u"GiphyListUI"; }

LPVOID CGiphyListUI::GetInterface(LPCTSTR name) {
  if (name && DuiLib::CompareNoCase(pt::WideView(name), u"GiphyList") == 0) return this;
  return DuiLib::CEditStyleLayoutUI::GetInterface(name);
}

int CGiphyListUI::GetVisibleScrollBarWidth() const {
  return m_pVScroll->IsVisible() ? m_pVScroll->GetFixedWidth(true) : 0;
}

// Measures children where they were last placed, so the base layout has to run first. With the
// area's top at 10 and the lowest child ending at 200 with padding 5, the height is 195; an empty
// list gives 0.
int CGiphyListUI::ContentHeight() const {
  const RECT area = GetContentArea();
  int bottom = area.top;
  for (DuiLib::CControlUI* child : m_items) {
    if (!child->IsVisible() || child->IsFloat()) continue;
    bottom =
        std::max(bottom, static_cast<int>(child->GetPos().bottom + child->GetPadding().bottom));
  }
  return bottom - area.top;
}

void CGiphyListUI::SetPos(RECT rc, bool needInvalidate) {
  const SIZE before = m_szScrollPos;
  DuiLib::CEditStyleLayoutUI::SetPos(rc, needInvalidate);
  UpdateScrollRange(0, ContentHeight());
  // The range shrank under the position: the tiles go where the clamped position puts them.
  if (m_szScrollPos.cy != before.cy) DuiLib::CEditStyleLayoutUI::SetPos(rc, needInvalidate);
  const bool scrolls = m_szScrollRange.cy > 0;
  m_pVScroll->SetVisible(scrolls);
  if (scrolls) {
    m_pVScroll->SetScrollRange(m_szScrollRange.cy);
    m_pVScroll->SetScrollPos(m_szScrollPos.cy);
    m_pVScroll->SetLineSize(ToPixel(kWheelLinePixels));
    const RECT inset = ToPixel(m_rcInset);
    const int width = m_pVScroll->GetFixedWidth(true);
    // The maximum keeps the bar inside a list narrower than itself: with left 0, right 10 and a
    // bar width of 16, it starts at 0 instead of -6.
    m_pVScroll->SetPos({std::max<LONG>(m_rcItem.left, m_rcItem.right - width),
                        m_rcItem.top + inset.top, m_rcItem.right, m_rcItem.bottom - inset.bottom},
                       false);
  }
  if (m_szScrollPos.cy != before.cy) SendScrollNotify();
}

void CGiphyListUI::SetScrollPos(SIZE pos, bool notify) {
  const SIZE before = m_szScrollPos;
  DuiLib::CEditStyleLayoutUI::SetScrollPos(pos, notify);
  // Compares the position the base class kept, not the one requested, so a call that moves nothing
  // vertically sends no notification.
  if (m_szScrollPos.cy == before.cy) return;
  m_pVScroll->SetScrollPos(m_szScrollPos.cy);
  SendScrollNotify();
}

void CGiphyListUI::SendScrollNotify() {
  if (!m_pManager) return;
  const LONG pos = m_szScrollPos.cy;
  // With a range of 400, position 0 gives 1 (top), 400 gives 2 (bottom) and 150 gives 3. The top
  // is tested first, so a list with nothing to scroll reports 1. The sender is the bar, not the
  // list.
  const WPARAM where = pos <= 0 ? 1 : pos >= m_szScrollRange.cy ? 2 : 3;
  m_pManager->SendNotify(m_pVScroll.get(), u"listscroll", where, 0, false);
}

void CGiphyListUI::DoEvent(DuiLib::TEventUI& event) {
  if (event.Type == DuiLib::UIEVENT_SCROLLWHEEL && m_szScrollRange.cy > 0) {
    const int delta = static_cast<short>(HIWORD(event.wParam));
    const int lines = m_pManager ? m_pManager->GetWheelScrollLines() : 3;
    // Rolling down gives a negative delta and so a positive dy. If a line were 20 pixels, a delta
    // of -120 at 3 lines would move 60; multiplying before dividing lets a partial notch of -40
    // still move 20. The sum stays in 64 bits until it is clamped.
    const int64_t dy = -int64_t{delta} * lines * ToPixel(kWheelLinePixels) / kGiphyListWheelDelta;
    SIZE pos = m_szScrollPos;
    pos.cy = static_cast<LONG>(std::clamp<int64_t>(pos.cy + dy, 0, m_szScrollRange.cy));
    SetScrollPos(pos);
    return;
  }
  DuiLib::CEditStyleLayoutUI::DoEvent(event);
}

void CGiphyListUI::DoPaint(HDC hDC, const RECT& rcPaint) {
  DuiLib::CEditStyleLayoutUI::DoPaint(hDC, rcPaint);
  RECT within;
  if (m_pVScroll->IsVisible() && DuiLib::CRenderEngine::IntersectRect(within, rcPaint, m_rcItem))
    m_pVScroll->DoPaint(hDC, within);
}

DuiLib::CControlUI* CGiphyListUI::FindControl(DuiLib::FINDCONTROLPROC proc, LPVOID data,
                                              UINT flags) {
  // The data is a POINT only in a hit test, so the flag is checked before the cast. The bar is
  // asked before the tiles, and a miss falls through to them.
  if ((flags & UIFIND_HITTEST) != 0 && m_pVScroll->IsVisible() && IsVisible()) {
    const POINT* pt = static_cast<const POINT*>(data);
    const RECT bar = m_pVScroll->GetPos();
    if (pt->x >= bar.left && pt->x < bar.right && pt->y >= bar.top && pt->y < bar.bottom)
      if (DuiLib::CControlUI* hit = m_pVScroll->FindControl(proc, data, flags)) return hit;
  }
  return DuiLib::CEditStyleLayoutUI::FindControl(proc, data, flags);
}

void CGiphyListUI::SetManager(DuiLib::CPaintManagerUI* manager, DuiLib::CControlUI* parent,
                              bool init) {
  m_pVScroll->SetManager(manager, this, init);
  DuiLib::CEditStyleLayoutUI::SetManager(manager, parent, init);
}
