#include "chat/input/RichEditUIEx.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "duilib/UIlib.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

namespace {

// Room around the numbers, in logical pixels: the gutter holds the digits and 8 more, and a
// number stands 4 in from each side.
constexpr int kRichEditExGutterPadding = 8;
constexpr int kRichEditExNumberMargin = 4;
// The largest position WM_VSCROLL's thumb code carries.
constexpr LONG kRichEditExThumbLimit = 65536;

}  // namespace

CRichEditUIEx::CRichEditUIEx() = default;
CRichEditUIEx::~CRichEditUIEx() = default;

LPCTSTR CRichEditUIEx::GetClass() const { return u"RichEditUIEx"; }

LPVOID CRichEditUIEx::GetInterface(LPCTSTR name) {
  if (DuiLib::CompareNoCase(pt::WideView(name), u"RichEditEx") == 0) return this;
  return CRichEditUI::GetInterface(name);
}

void CRichEditUIEx::UpdateGutterWidth() {
  if (!m_pManager) return;
  if (m_nFixedGutterWidth > 0) {
    m_nGutterWidth = ToPixel(m_nFixedGutterWidth);
  } else {
    const SIZE zero = DuiLib::CRenderEngine::GetTextSize(m_pManager->GetPaintDC(), m_pManager, u"0",
                                                         m_iFont, DT_SINGLELINE);
    const int digits = std::max(2, static_cast<int>(std::log10(std::max(1, m_nLineCount))) + 1);
    m_nGutterWidth = digits * static_cast<int>(zero.cx) + ToPixel(kRichEditExGutterPadding);
  }
  // The inset is in logical units and scaled when laid out: give it the logical width that
  // scales to the gutter.
  const int hundred = std::max(1, ToPixel(100));
  RECT inset = GetInset();
  inset.left = (m_nGutterWidth * 100 + hundred / 2) / hundred;
  SetInset(inset);
}

void CRichEditUIEx::DoInit() {
  CRichEditUI::DoInit();
  if (m_bShowLineNumber) SetEventMask(GetEventMask() | ENM_CHANGE);
  UpdateGutterWidth();
  TxSendMessage(EM_EXLIMITTEXT, 0, GetLimitText(), nullptr);
}

void CRichEditUIEx::SetPos(RECT rc, bool needInvalidate) {
  CRichEditUI::SetPos(rc, needInvalidate);
  // A wrapping edit sizes its gutter by the lines it shows.
  if (IsMultiLine()) {
    m_nLineCount = GetLineCount();
    UpdateGutterWidth();
  }
}

void CRichEditUIEx::SetAttribute(LPCTSTR name, LPCTSTR value) {
  const std::u16string_view n = pt::WideView(name);
  auto is = [&](std::u16string_view attr) { return DuiLib::CompareNoCase(n, attr) == 0; };
  if (is(u"showlinenumber")) {
    m_bShowLineNumber = DuiLib::CompareNoCase(pt::WideView(value), u"true") == 0;
  } else if (is(u"linenumberbkcolor")) {
    DuiLib::WithColor(name, value, [&](DWORD c) {
      m_dwLineNumberBkColor = c;
      Invalidate();
    });
  } else if (is(u"linenumbercolor")) {
    DuiLib::WithColor(name, value, [&](DWORD c) {
      m_dwLineNumberColor = c;
      Invalidate();
    });
  } else if (is(u"fixedlinenumberwidth")) {
    DuiLib::WithInt(name, value, [&](int v) { m_nFixedGutterWidth = std::max(0, v); });
  } else {
    CRichEditUI::SetAttribute(name, value);
  }
}

void CRichEditUIEx::OnTxNotify(DWORD code, void* data) {
  CRichEditUI::OnTxNotify(code, data);
  if (code != EN_CHANGE || !m_bShowLineNumber) return;
  // The gutter follows the count from before this change; the next change catches up.
  UpdateGutterWidth();
  if (!m_sTextCache.IsEmpty()) return;  // a change told while the last one is being read
  const long length = GetTextLength();
  const int limit = GetLimitText();
  const long wanted = limit > 0 && limit < length ? limit : length;
  std::vector<WCHAR> buffer(static_cast<size_t>(wanted) + 1, 0);
  GETTEXTEX get = {};
  get.cb = static_cast<DWORD>(buffer.size() * sizeof(WCHAR));
  get.codepage = 1200;
  TxSendMessage(EM_GETTEXTEX, reinterpret_cast<WPARAM>(&get),
                reinterpret_cast<LPARAM>(buffer.data()), nullptr);
  m_sTextCache = DuiLib::CDuiString(buffer.data());
  RebuildParagraphStarts();
  m_sTextCache.Empty();
  m_nLineCount = static_cast<int>(m_paragraphStarts.size());
}

void CRichEditUIEx::RebuildParagraphStarts() {
  const std::u16string& text = m_sTextCache.Str();
  m_paragraphStarts.clear();
  m_paragraphStarts.push_back(0);
  for (size_t i = 0; i < text.size(); ++i) {
    const bool lineFeed = text[i] == u'\n';
    const bool loneReturn = text[i] == u'\r' && (i + 1 >= text.size() || text[i + 1] != u'\n');
    if (lineFeed || loneReturn) m_paragraphStarts.push_back(static_cast<long>(i + 1));
  }
}

int CRichEditUIEx::ParagraphNumberAt(long cp) const {
  auto it = std::lower_bound(m_paragraphStarts.begin(), m_paragraphStarts.end(), cp);
  if (it == m_paragraphStarts.end() || *it != cp) return 0;
  return static_cast<int>(it - m_paragraphStarts.begin()) + 1;
}

void CRichEditUIEx::DoPaint(HDC hDC, const RECT& rcPaint) {
  RECT dirty = {};
  if (!m_pManager || !IntersectRect(&dirty, &rcPaint, &m_rcItem)) return;
  CRichEditUI::DoPaint(hDC, rcPaint);
  if (!m_bShowLineNumber) return;
  const RECT gutter = {m_rcItem.left, m_rcItem.top, m_rcItem.left + m_nGutterWidth,
                       m_rcItem.bottom};
  DuiLib::CRenderEngine::DrawColor(hDC, gutter, m_dwLineNumberBkColor);
  LRESULT first = 0;
  TxSendMessage(EM_GETFIRSTVISIBLELINE, 0, 0, &first);
  const int margin = ToPixel(kRichEditExNumberMargin);
  // Every display line moves y on, numbered or not, so the walk ends below the control
  // after the lines that show, however long a wrapped paragraph runs.
  LONG y = m_rcItem.top;
  for (int line = static_cast<int>(first); y < m_rcItem.bottom; ++line) {
    LRESULT cp = -1;
    TxSendMessage(EM_LINEINDEX, static_cast<WPARAM>(line), 0, &cp);
    if (cp < 0) break;
    y = GetCharPos(static_cast<long>(cp)).y;
    if (y > dirty.bottom) break;
    const int number = ParagraphNumberAt(static_cast<long>(cp));
    if (number == 0) continue;
    RECT rc = {m_rcItem.left + margin, y, m_rcItem.left + m_nGutterWidth - margin, m_rcItem.bottom};
    WCHAR text[16];
    swprintf(text, 16, u"%d", number);
    DuiLib::CRenderEngine::DrawText(hDC, m_pManager, rc, text, m_dwLineNumberColor, m_iFont,
                                    DT_RIGHT | DT_SINGLELINE);
  }
}

void CRichEditUIEx::SetScrollPos(SIZE pos, bool, bool pixels) {
  if (!IsVScrollBarVisible()) return;
  const int moved = SetVScrollBarPos(pixels ? pos.cy : ToPixel(static_cast<int>(pos.cy)));
  if (moved == 0) return;
  const int barPos = GetVScrollBarPos();
  const LONG barRange = GetVScrollRange().cx;
  LONG min = 0, max = 0, current = 0, page = 0;
  TxGetVScroll(&min, &max, &current, &page);
  const LONG target =
      barRange > 0 ? static_cast<LONG>(int64_t{barPos} * (max - min) / barRange) : 0;
  if (target < kRichEditExThumbLimit) {
    TxSendMessage(WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, target), 0, nullptr);
  } else {
    while (std::abs(current - target) > page) {
      TxSendMessage(WM_VSCROLL, current > target ? SB_PAGEUP : SB_PAGEDOWN, 0, nullptr);
      const LONG before = current;
      TxGetVScroll(nullptr, nullptr, &current, &page);
      // A step that does not move would never get there.
      if (current == before) break;
    }
  }
  // The services' own scrolling moved the bar short of the position asked for.
  if (moved > 0 && !IsScrollBarAdjusting() && GetVScrollBarPos() <= barPos)
    SetVScrollBarPos(barPos);
}
