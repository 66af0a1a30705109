// The rich edit's lines, its paragraph format, its resize requests and its vertical scroll.

#include <algorithm>
#include <cstdint>
#include <map>

#include "duilib/HtmlText.h"
#include "duilib/LayoutMath.h"
#include "duilib/PaintManagerUI.h"
#include "duilib/RichEditKeptLayout.h"
#include "duilib/RichEditUI.h"

namespace DuiLib {

namespace {

constexpr int kRichEditMaxLineCopy = 9999;
constexpr int kRichEditExactSpacingRule = 4;
constexpr int kRichEditTwipsPerPixel = 15;

bool RichEditIsBreak(char16_t ch) { return ch == u'\r' || ch == u'\n'; }

}  // namespace

const std::vector<CRichEditUI::TLine>* CRichEditUI::KeptLines() {
  const TRichEditKeptLayout* kept = SplitsParagraphs() ? KeptLayout() : nullptr;
  if (!kept) return nullptr;
  if (m_nLineTablePlacement == kept->placement) return &m_aLineTable;
  m_aLineTable.clear();
  // A paragraph's lines start where it does and at the first character of each wrapped
  // line after its first that shows a character.
  for (size_t i = 0; i < kept->paragraphs.size(); ++i) {
    const TRichEditParagraph& para = kept->paragraphs[i];
    const long base = kept->starts[i];
    long start = base;
    int top = kept->tops[i];
    bool first = true;
    for (size_t l = 0; l < para.heads.size(); ++l) {
      const long head = para.heads[l];
      if (head < 0) continue;
      if (!first) {
        m_aLineTable.push_back({start, base + head, top});
        start = base + head;
        top = kept->tops[i] + (l < para.layout.lines.size() ? para.layout.lines[l].top : 0);
      }
      first = false;
    }
    m_aLineTable.push_back({start, base + para.length - para.breakLength, top});
  }
  m_nLineTablePlacement = kept->placement;
  return &m_aLineTable;
}

std::vector<CRichEditUI::TLine> CRichEditUI::Lines() {
  std::vector<TLine> lines;
  if (const std::vector<TLine>* kept = KeptLines()) return *kept;
  // One paragraph laid out whole: the top of each character's box tells where wrapping
  // started a new line.
  std::map<long, LONG> tops;
  for (const TCharBox& box : CharBoxes(0, GetTextLength())) tops.emplace(box.cp, box.rc.top);
  const std::u16string& text = m_sText.Str();
  long start = 0;
  bool haveTop = false;
  LONG lastTop = 0;
  for (long cp = 0; cp < static_cast<long>(text.size()); ++cp) {
    const char16_t ch = text[static_cast<size_t>(cp)];
    if (RichEditIsBreak(ch)) {
      lines.push_back({start, cp});
      // "\r\n" is one break.
      if (ch == u'\r' && cp + 1 < static_cast<long>(text.size()) &&
          text[static_cast<size_t>(cp + 1)] == u'\n')
        ++cp;
      start = cp + 1;
      haveTop = false;
      continue;
    }
    auto it = tops.find(cp);
    if (it == tops.end()) continue;
    if (haveTop && it->second != lastTop) {
      lines.push_back({start, cp});
      start = cp;
    }
    haveTop = true;
    lastTop = it->second;
  }
  lines.push_back({start, static_cast<long>(text.size())});
  return lines;
}

RECT CRichEditUI::ScrolledTextRect() const {
  RECT rc = GetTextRect();
  rc.top -= m_iScrollY;
  rc.bottom -= m_iScrollY;
  return rc;
}

int CRichEditUI::GetLineCount() {
  if (const std::vector<TLine>* kept = KeptLines()) return static_cast<int>(kept->size());
  return static_cast<int>(Lines().size());
}

int CRichEditUI::LineFromChar(long cp) {
  if (cp < 0) cp = m_iCaret;
  if (const std::vector<TLine>* kept = KeptLines()) {
    auto it = std::upper_bound(kept->begin(), kept->end(), cp,
                               [](long at, const TLine& line) { return at < line.start; });
    return it == kept->begin() ? 0 : static_cast<int>(it - kept->begin()) - 1;
  }
  const std::vector<TLine> lines = Lines();
  int line = 0;
  for (size_t i = 1; i < lines.size(); ++i)
    if (lines[i].start <= cp) line = static_cast<int>(i);
  return line;
}

long CRichEditUI::LineIndex(int line) {
  if (line < 0) line = LineFromChar(-1);
  if (const std::vector<TLine>* kept = KeptLines())
    return line < static_cast<int>(kept->size()) ? (*kept)[static_cast<size_t>(line)].start : -1;
  const std::vector<TLine> lines = Lines();
  return line < static_cast<int>(lines.size()) ? lines[static_cast<size_t>(line)].start : -1;
}

CDuiString CRichEditUI::GetLine(int index, int maxLength) {
  const std::vector<TLine> lines = Lines();
  if (index < 0 || index >= static_cast<int>(lines.size()) || maxLength <= 0) return {};
  const TLine& line = lines[static_cast<size_t>(index)];
  // A line copies with the break that ends it, so a reader can tell a paragraph's end from
  // a wrap.
  const size_t next = static_cast<size_t>(index) + 1;
  const long end = next < lines.size() ? lines[next].start : line.end;
  const long count = std::min<long>(end - line.start, std::min(maxLength, kRichEditMaxLineCopy));
  return CDuiString(
      m_sText.Str().substr(static_cast<size_t>(line.start), static_cast<size_t>(count)));
}

void CRichEditUI::TParaFormat::Apply(const PARAFORMAT2& pf) {
  if (pf.dwMask & PFM_NUMBERING) numbering = pf.wNumbering;
  if (pf.dwMask & PFM_NUMBERINGSTYLE) numberingStyle = pf.wNumberingStyle;
  if (pf.dwMask & PFM_NUMBERINGTAB) numberingTab = pf.wNumberingTab;
  if (pf.dwMask & PFM_STARTINDENT) startIndent = std::max<LONG>(0, pf.dxStartIndent);
  if (pf.dwMask & PFM_OFFSET) offset = std::max<LONG>(0, pf.dxOffset);
  if (pf.dwMask & PFM_ALIGNMENT) alignment = pf.wAlignment;
}

namespace {

// The paragraph formats characters carry, by number; number 0 is the plain format. Paragraph
// formats in use are few (indents and bullets), so the table stays small; the map finds a
// format's number in log time however many there are.
// (A template: the format is the edit's own type, named only by its members.)
template <class Para>
struct TParaTable {
  std::vector<Para> formats{Para{}};
  std::map<Para, WORD> numbers{{Para{}, WORD{0}}};
};

template <class Para>
TParaTable<Para>& ParaTable() {
  static TParaTable<Para> table;
  return table;
}

}  // namespace

const CRichEditUI::TParaFormat& CRichEditUI::TCharFormat::Para() const {
  const auto& table = ParaTable<TParaFormat>();
  return paraNumber < table.formats.size() ? table.formats[paraNumber] : table.formats[0];
}

void CRichEditUI::TCharFormat::SetPara(const TParaFormat& para) {
  auto& table = ParaTable<TParaFormat>();
  const auto found = table.numbers.find(para);
  if (found != table.numbers.end()) {
    paraNumber = found->second;
    return;
  }
  // A full table keeps the character's format rather than give two formats one number.
  if (table.formats.size() > 0xFFFF) return;
  paraNumber = static_cast<WORD>(table.formats.size());
  table.formats.push_back(para);
  table.numbers.emplace(para, paraNumber);
}

void CRichEditUI::TCharFormat::ApplyPara(const PARAFORMAT2& pf) {
  TParaFormat para = Para();
  para.Apply(pf);
  SetPara(para);
}

CRichEditUI::TParaFormat CRichEditUI::ParaFormatAt(long cp) const {
  const std::u16string& text = m_sText.Str();
  for (size_t i = static_cast<size_t>(std::max<long>(0, cp)); i < text.size(); ++i)
    if (RichEditIsBreak(text[i])) return m_aFormats[i].Para();
  return m_pfLast;
}

bool CRichEditUI::SetParaFormat(const PARAFORMAT2& pf) {
  if (pf.cbSize != sizeof(PARAFORMAT2)) return false;
  if (pf.dwMask & PFM_LINESPACING) {
    if (pf.bLineSpacingRule > 5 || pf.dyLineSpacing < 0) return false;
    m_bLineSpacingRule = pf.bLineSpacingRule;
    m_dyLineSpacing = pf.dyLineSpacing;
  }
  constexpr DWORD kPerParagraph = PFM_NUMBERING | PFM_NUMBERINGSTYLE | PFM_NUMBERINGTAB |
                                  PFM_STARTINDENT | PFM_OFFSET | PFM_ALIGNMENT;
  if (pf.dwMask & kPerParagraph) {
    long s, e;
    GetSel(s, e);
    const std::u16string& text = m_sText.Str();
    // From the start of the first paragraph touched to the break that ends the last one.
    size_t i = static_cast<size_t>(s);
    while (i > 0 && !RichEditIsBreak(text[i - 1])) --i;
    const size_t first = i;
    // The breaks of the paragraphs touched: up to the first break at or past the selection's
    // end, or the text's end when the last paragraph (which no break ends) is touched.
    bool last = true;
    for (; i < text.size(); ++i) {
      if (!RichEditIsBreak(text[i])) continue;
      // "\r\n" is one break; both of its characters carry the format.
      if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
      if (static_cast<long>(i) >= e) {
        last = false;
        break;
      }
    }
    const size_t touched = last ? text.size() : i + 1;
    // What the paragraphs had, for the step that takes the change back: only the paragraphs
    // touched, so indenting one paragraph of a long text copies no more than it.
    std::vector<TCharFormat> before(m_aFormats.begin() + static_cast<long>(first),
                                    m_aFormats.begin() + static_cast<long>(touched));
    const TParaFormat lastBefore = m_pfLast;
    for (size_t k = first; k < touched; ++k)
      if (RichEditIsBreak(text[k])) m_aFormats[k].ApplyPara(pf);
    if (last) m_pfLast.Apply(pf);
    ForgetLayout();
    RecordFormatStep(static_cast<long>(first), std::move(before), last ? &lastBefore : nullptr,
                     m_iSelStart, m_iCaret);
  }
  NeedParentUpdate();
  Invalidate();
  RequestResizeIfChanged();
  return true;
}

DWORD CRichEditUI::GetParaFormat(PARAFORMAT2& pf) const {
  long s, e;
  GetSel(s, e);
  const TParaFormat para = ParaFormatAt(s);
  pf = PARAFORMAT2{};
  pf.cbSize = sizeof(PARAFORMAT2);
  pf.dwMask = PFM_LINESPACING | PFM_NUMBERING | PFM_NUMBERINGSTYLE | PFM_NUMBERINGTAB |
              PFM_STARTINDENT | PFM_OFFSET | PFM_ALIGNMENT;
  pf.bLineSpacingRule = m_bLineSpacingRule;
  pf.dyLineSpacing = m_dyLineSpacing;
  pf.wNumbering = para.numbering;
  pf.wNumberingStyle = para.numberingStyle;
  pf.wNumberingTab = para.numberingTab;
  pf.dxStartIndent = para.startIndent;
  pf.dxOffset = para.offset;
  pf.wAlignment = para.alignment;
  return pf.dwMask;
}

void CRichEditUI::AddParagraphLead(HDC hDC, const TParaFormat& para,
                                   std::vector<THtmlRun>& runs) const {
  auto pixels = [&](LONG twips) {
    return ToPixel(static_cast<int>((twips + kRichEditTwipsPerPixel / 2) / kRichEditTwipsPerPixel));
  };
  auto room = [&](int width) {
    THtmlRun space;
    space.kind = THtmlRun::Image;
    space.box = {width, 1};
    runs.push_back(space);
  };
  if (para.startIndent > 0) room(pixels(para.startIndent));
  if (para.numbering != PFN_BULLET) return;
  THtmlRun bullet;
  bullet.text = u"\u2022";
  bullet.font = m_iFont;
  bullet.color = GetStateTextColor();
  runs.push_back(bullet);
  // The text stands the larger of the offset and the numbering tab after the bullet's start.
  SIZE sz = {0, 0};
  HGDIOBJ old = m_pManager ? SelectObject(hDC, m_pManager->GetFont(m_iFont)) : nullptr;
  GetTextExtentPoint32W(hDC, bullet.text.c_str(), 1, &sz);
  if (old) SelectObject(hDC, old);
  const int after = std::max(pixels(std::max<LONG>(para.offset, para.numberingTab)), sz.cx + 1);
  room(after - sz.cx);
}

int CRichEditUI::ExactLineHeight() const {
  if (m_bLineSpacingRule != kRichEditExactSpacingRule || m_dyLineSpacing <= 0) return 0;
  return std::max(1, ToPixel(static_cast<int>(m_dyLineSpacing / kRichEditTwipsPerPixel)));
}

void CRichEditUI::RequestResize() {
  if (!(m_dwEventMask & ENM_REQUESTRESIZE) || !m_pManager) return;
  const RECT pad = ToPixel(m_rcTextPadding);
  const int height = GetContentHeight() + pad.top + pad.bottom;
  m_iLastRequestedHeight = height;
  REQRESIZE request = {};
  request.nmhdr.hwndFrom = m_pManager->GetPaintWindow();
  request.nmhdr.code = EN_REQUESTRESIZE;
  request.rc = m_rcItem;
  request.rc.bottom = request.rc.top + height;
  OnTxNotify(EN_REQUESTRESIZE, &request);
  RECT rc = request.rc;
  m_pManager->SendNotify(this, DUI_MSGTYPE_RICHEDITREQSIZE, 0, reinterpret_cast<LPARAM>(&rc));
}

void CRichEditUI::RequestResizeIfChanged() {
  if (!(m_dwEventMask & ENM_REQUESTRESIZE) || !m_pManager) return;
  const RECT pad = ToPixel(m_rcTextPadding);
  if (GetContentHeight() + pad.top + pad.bottom != m_iLastRequestedHeight) RequestResize();
}

SIZE CRichEditUI::GetVScrollRange() {
  const int content = GetContentHeight();
  const int view = m_pManager ? static_cast<int>(GetTextRect().bottom - GetTextRect().top) : 0;
  return {std::max(0, content - std::max(0, view)), content};
}

void CRichEditUI::SetVScrollPos(int pos) {
  const int top = std::clamp(pos, 0, static_cast<int>(GetVScrollRange().cx));
  if (top == m_iScrollY) return;
  m_iScrollY = top;
  // The bar follows the text.
  m_bScrollBarAdjusting = true;
  SetVScrollBarPos(m_iScrollY);
  m_bScrollBarAdjusting = false;
  Invalidate();
}

bool CRichEditUI::IsVScrollBarVisible() {
  return m_bVScrollBar && m_pManager && GetVScrollRange().cx > 0;
}

int CRichEditUI::SetVScrollBarPos(int pos) {
  const int before = m_iVScrollBarPos;
  m_iVScrollBarPos = std::clamp(pos, 0, static_cast<int>(GetVScrollRange().cx));
  return m_iVScrollBarPos - before;
}

void CRichEditUI::SetScrollPos(SIZE pos, bool, bool pixels) {
  if (!IsVScrollBarVisible()) return;
  if (SetVScrollBarPos(pixels ? pos.cy : ToPixel(static_cast<int>(pos.cy))) == 0) return;
  TxSendMessage(WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, m_iVScrollBarPos & 0xFFFF), 0, nullptr);
}

void CRichEditUI::TxGetVScroll(LONG* min, LONG* max, LONG* pos, LONG* page) {
  const RECT rc = GetTextRect();
  if (min) *min = 0;
  if (max) *max = GetVScrollRange().cx;
  if (pos) *pos = m_iScrollY;
  if (page) *page = m_pManager ? std::max<LONG>(0, rc.bottom - rc.top) : 0;
}

void CRichEditUI::ScrollCaretIntoView() {
  if (!m_pManager) return;
  const RECT rc = GetTextRect();
  const int view = static_cast<int>(rc.bottom - rc.top);
  // The caret's line in the content's own coordinates.
  const std::vector<TLine> lines = Lines();
  int index = 0;
  for (size_t i = 0; i < lines.size(); ++i)
    if (m_iCaret >= lines[i].start) index = static_cast<int>(i);
  // The lines share one font, so line i spans the content's height split evenly; exact
  // spacing makes each the given height.
  const int count = std::max(1, static_cast<int>(lines.size()));
  const int exact = ExactLineHeight();
  const int64_t content = exact ? int64_t{exact} * count : GetContentHeight();
  const int lineTop = static_cast<int>(content * index / count);
  const int lineBottom = static_cast<int>(content * (index + 1) / count);
  int pos = m_iScrollY;
  if (lineTop < pos) pos = lineTop;
  if (lineBottom > pos + view) pos = lineBottom - view;
  SetVScrollPos(pos);
}

void CRichEditUI::NotifyMouseFilter(UINT msg, const TEventUI& event) {
  if (!(m_dwEventMask & ENM_MOUSEEVENTS) || !m_pManager) return;
  MSGFILTER filter = {};
  filter.nmhdr.hwndFrom = m_pManager->GetPaintWindow();
  filter.nmhdr.code = EN_MSGFILTER;
  filter.msg = msg;
  filter.wParam = event.wParam;
  filter.lParam = event.lParam;
  OnTxNotify(EN_MSGFILTER, &filter);
}

}  // namespace DuiLib
