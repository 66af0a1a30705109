// The rich edit's word breaks, and the links under the pointer and under the keyboard.

#include <algorithm>

#include "duilib/PaintManagerUI.h"
#include "duilib/RenderEngine.h"
#include "duilib/RichEditUI.h"
#include "duilib/Win32Deps.h"

namespace DuiLib {

namespace {

constexpr int kWordClassLetters = 0;
constexpr int kWordClassBlank = 1;
constexpr int kWordClassPunctuation = 2;
constexpr int kWordClassBreak = 3;
constexpr int kWordClassObject = 4;

bool WordBreakIsBlank(char16_t ch) {
  return ch == u' ' || ch == u'\t' || ch == 0x00A0 || (ch >= 0x2000 && ch <= 0x200A) ||
         ch == 0x202F || ch == 0x3000;
}

bool WordBreakIsPunctuation(char16_t ch) {
  if (ch < 0x80)
    return (ch >= 0x21 && ch <= 0x2F) || (ch >= 0x3A && ch <= 0x40) || (ch >= 0x5B && ch <= 0x60) ||
           (ch >= 0x7B && ch <= 0x7E);
  return (ch >= 0x00A1 && ch <= 0x00BF) || ch == 0x00D7 || ch == 0x00F7 ||
         (ch >= 0x2010 && ch <= 0x2027) || (ch >= 0x2030 && ch <= 0x205E) ||
         (ch >= 0x3001 && ch <= 0x3003) || (ch >= 0x3008 && ch <= 0x3011) ||
         (ch >= 0xFF01 && ch <= 0xFF0F) || (ch >= 0xFF1A && ch <= 0xFF20);
}

int WordClassOf(char16_t ch) {
  if (ch == u'\r' || ch == u'\n') return kWordClassBreak;
  if (WordBreakIsBlank(ch)) return kWordClassBlank;
  if (ch == WCH_EMBEDDING) return kWordClassObject;
  if (WordBreakIsPunctuation(ch)) return kWordClassPunctuation;
  return kWordClassLetters;
}

bool SameCharRange(const CHARRANGE& a, const CHARRANGE& b) {
  return a.cpMin == b.cpMin && a.cpMax == b.cpMax;
}

}  // namespace

long CRichEditUI::FindWordBreak(int code, long cp) const {
  const std::u16string& text = m_sText.Str();
  const long len = static_cast<long>(text.size());
  cp = std::clamp<long>(cp, 0, len);
  auto cls = [&](long at) { return WordClassOf(text[static_cast<size_t>(at)]); };
  // The end of the word that starts at `at`, and the start of the word that ends at `at`;
  // a line break is a word on its own.
  auto wordEnd = [&](long at) {
    const int c = cls(at);
    long e = at + 1;
    if (c != kWordClassBreak)
      while (e < len && cls(e) == c) ++e;
    return e;
  };
  auto wordStart = [&](long at) {
    const int c = cls(at - 1);
    long s = at - 1;
    if (c != kWordClassBreak)
      while (s > 0 && cls(s - 1) == c) --s;
    return s;
  };
  switch (code) {
    case WB_CLASSIFY: {
      if (cp >= len) return 0;
      const int c = cls(cp);
      // A line may break after any punctuation character.
      return c | (c == kWordClassBlank ? WBF_ISWHITE : 0) |
             (c == kWordClassBreak ? WBF_BREAKLINE : 0) |
             (c == kWordClassPunctuation ? WBF_BREAKAFTER : 0);
    }
    case WB_ISDELIMITER: return cp < len && cls(cp) == kWordClassBlank ? 1 : 0;
    case WB_LEFT:
    case WB_MOVEWORDLEFT: {
      long at = cp;
      while (at > 0 && cls(at - 1) == kWordClassBlank) --at;
      return at > 0 ? wordStart(at) : 0;
    }
    case WB_LEFTBREAK: {
      // Back over the word cp stands in (or just after), then over the blanks before it.
      long at = cp > 0 && cls(cp - 1) != kWordClassBlank ? wordStart(cp) : cp;
      while (at > 0 && cls(at - 1) == kWordClassBlank) --at;
      return at;
    }
    case WB_RIGHTBREAK:
      if (cp >= len) return len;
      return cls(cp) == kWordClassBlank ? cp : wordEnd(cp);
    case WB_RIGHT:
    case WB_MOVEWORDRIGHT: {
      long at = cp < len && cls(cp) != kWordClassBlank ? wordEnd(cp) : cp;
      while (at < len && cls(at) == kWordClassBlank) ++at;
      return at;
    }
    default: return cp;
  }
}

// ---- the link under the pointer ----------------------------------------------------------

void CRichEditUI::SetHighlight(CHARRANGE range) {
  if (SameCharRange(range, m_chrgHighlight)) return;
  m_chrgHighlight = range;
  Invalidate();
}

// ---- the links under the keyboard --------------------------------------------------------

void CRichEditUI::RebuildFocusItems() {
  std::vector<CHARRANGE> items;
  const long len = GetTextLength();
  for (const CHARRANGE& link : m_aLinks) {
    const CHARRANGE cut = {std::min<LONG>(link.cpMin, len), std::min<LONG>(link.cpMax, len)};
    if (cut.cpMin < cut.cpMax) items.push_back(cut);
  }
  for (long cp = 0; cp < len;) {
    if (!(EffectiveFormatAt(cp).effects & CFE_LINK)) {
      ++cp;
      continue;
    }
    long end = cp + 1;
    while (end < len && (EffectiveFormatAt(end).effects & CFE_LINK)) ++end;
    if (!IsExistLink(cp, end)) items.push_back({static_cast<LONG>(cp), static_cast<LONG>(end)});
    cp = end;
  }
  std::stable_sort(items.begin(), items.end(),
                   [](const CHARRANGE& a, const CHARRANGE& b) { return a.cpMin < b.cpMin; });
  m_aFocusItems = std::move(items);
  m_iFocusItem = -1;
  Invalidate();
}

void CRichEditUI::SetURLTabKeyNavigate(bool on) {
  m_bURLTabNavigate = on;
  if (!on && m_iFocusItem >= 0) {
    m_iFocusItem = -1;
    Invalidate();
  }
}

CHARRANGE CRichEditUI::GetCurrentFocusRange() const {
  if (m_iFocusItem < 0 || m_iFocusItem >= static_cast<int>(m_aFocusItems.size())) return {0, 0};
  return m_aFocusItems[static_cast<size_t>(m_iFocusItem)];
}

bool CRichEditUI::PtInTabbedLink(POINT pt) {
  if (!HasFocusedLink()) return false;
  const CHARRANGE focus = GetCurrentFocusRange();
  for (const TCharBox& box : CharBoxes(focus.cpMin, focus.cpMax))
    if (box.cp >= focus.cpMin && box.cp < focus.cpMax && PtInRect(&box.rc, pt)) return true;
  return false;
}

bool CRichEditUI::WalkFocusLink(bool forward) {
  if (!m_bURLTabNavigate || m_aFocusItems.empty()) return false;
  const int count = static_cast<int>(m_aFocusItems.size());
  int next = m_iFocusItem < 0 ? (forward ? 0 : count - 1) : m_iFocusItem + (forward ? 1 : -1);
  if (next >= count) next = -1;
  m_iFocusItem = next;
  Invalidate();
  return next >= 0;
}

bool CRichEditUI::RaiseLinkMenu() {
  if (!HasFocusedLink()) return false;
  const CHARRANGE focus = GetCurrentFocusRange();
  TRichEditLinkMenu menu;
  menu.pSender = this;
  menu.sText = CDuiString(m_sText.Str().substr(static_cast<size_t>(focus.cpMin),
                                               static_cast<size_t>(focus.cpMax - focus.cpMin)));
  OnLinkMenu(&menu);
  return menu.bHandled;
}

void CRichEditUI::PaintFocusedLink(HDC hDC) {
  if (!HasFocusedLink() || !IsFocused()) return;
  const CHARRANGE focus = GetCurrentFocusRange();
  // One frame per line the link covers.
  RECT frame = {0, 0, 0, 0};
  bool open = false;
  for (const TCharBox& box : CharBoxes(focus.cpMin, focus.cpMax)) {
    if (box.cp < focus.cpMin || box.cp >= focus.cpMax) continue;
    if (open && box.rc.top == frame.top) {
      frame.right = std::max(frame.right, box.rc.right);
      continue;
    }
    if (open) CRenderEngine::DrawFocusIndicator(hDC, frame);
    frame = box.rc;
    open = true;
  }
  if (open) CRenderEngine::DrawFocusIndicator(hDC, frame);
}

}  // namespace DuiLib
