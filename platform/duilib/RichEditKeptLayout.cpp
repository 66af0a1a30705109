// The rich edit's layout: its text made into runs and laid out, kept paragraph by paragraph
// between changes, and what reads the kept lines: painting, the content's size, character
// boxes, positions and hits.

#include "duilib/RichEditKeptLayout.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "duilib/PaintManagerUI.h"
#include "duilib/RenderEngine.h"
#include "duilib/RichEditUI.h"
#include "duilib/Win32Deps.h"

namespace DuiLib {

namespace {

bool KeptIsBreak(char16_t ch) { return ch == u'\r' || ch == u'\n'; }

// COLORREF keeps red in the lowest byte, ARGB keeps blue there, so the two swap places and the
// alpha is set to opaque: 0x000000FF becomes 0xFFFF0000.
DWORD KeptArgb(COLORREF c) {
  return 0xFF000000u | ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
}

// Gives every run an index of its own, so its rectangles can be found for backgrounds and
// hits; painting sets them aside.
void NumberRuns(THtmlDocument& doc) {
  // As many empty addresses as runs, so that each run's number is a valid index into the links.
  doc.links.assign(doc.runs.size(), std::u16string());
  for (size_t r = 0; r < doc.runs.size(); ++r) doc.runs[r].link = static_cast<int>(r);
}

// Where a piece's text starts in its run's text: the pieces of a run follow each other, the
// blanks a wrap dropped left out.
size_t PieceOffset(const THtmlLayout& layout, const THtmlPiece& piece,
                   std::vector<size_t>& cursor) {
  const std::u16string& runText = layout.doc.runs[piece.run].text;
  // The search starts where the run's last piece ended. "one two" wrapped after "one" finds "one"
  // at 0 and sets the cursor to 3, then finds "two" at 4. The cursors must start at zero and the
  // pieces be taken in layout order, or repeated words would be found at the wrong place.
  size_t at = runText.find(piece.text, cursor[piece.run]);
  if (at == std::u16string::npos) at = cursor[piece.run];
  cursor[piece.run] = at + piece.text.size();
  return at;
}

// The top of the content in rc, aligned as the whole text is.
int ContentTop(const TRichEditKeptLayout& kept, const RECT& rc, UINT style) {
  const int64_t h = int64_t{rc.bottom} - rc.top;
  // With a height of 100 and content of 40 the top moves down by 30; content taller than rc starts
  // above it.
  if (style & DT_VCENTER) return static_cast<int>(rc.top + (h - kept.size.cy) / 2);
  if (style & DT_BOTTOM) return static_cast<int>(rc.bottom - kept.size.cy);
  return static_cast<int>(rc.top);
}

// A paragraph stands in its own band, so its lines align within it alone.
UINT BandStyle(UINT style) { return style & ~static_cast<UINT>(DT_VCENTER | DT_BOTTOM); }

}  // namespace

// ---- runs and layouts ---------------------------------------------------------------------

void CRichEditUI::BuildRuns(HDC hDC, long from, long to, bool leadAtStart, bool leadAfterLast,
                            size_t& object, THtmlDocument& doc,
                            std::vector<long>* runStarts) const {
  // One mask character stands for each real one, so positions in the masked text are those of the
  // real text.
  const std::u16string bullets =
      m_bPasswordMode ? std::u16string(m_sText.Str().size(), m_cPasswordChar) : std::u16string();
  const std::u16string& text = m_bPasswordMode ? bullets : m_sText.Str();
  const size_t end = std::min(static_cast<size_t>(to), text.size());
  const DWORD autoColor = GetStateTextColor();
  // What a paragraph shows before its text, as runs that stand for no character.
  auto lead = [&](size_t at) {
    AddParagraphLead(hDC, ParaFormatAt(static_cast<long>(at)), doc.runs);
    // The entries just added for the lead are -1, which readers take as "no character". The list
    // must stay as long as doc.runs, since both are read by the same index.
    if (runStarts) runStarts->resize(doc.runs.size(), -1);
  };
  if (leadAtStart) lead(static_cast<size_t>(from));
  size_t i = static_cast<size_t>(from);
  while (i < end) {
    if (text[i] == WCH_EMBEDDING && !m_bPasswordMode) {
      // An object shows its picture at its character, at the picture's size.
      THtmlRun run;
      // The object counter tells which picture belongs to this character. The caller passes the
      // number of objects before `from`, and it is raised below even when there is no picture, or
      // later ones would be shifted.
      if (HBITMAP picture = EmbeddedPicture(object)) {
        BITMAP bm = {};
        GetObjectW(picture, sizeof(bm), &bm);
        run.kind = THtmlRun::Image;
        run.bitmap = picture;
        run.box = {bm.bmWidth, bm.bmHeight};
      } else {
        run.text = std::u16string(1, text[i]);
        run.font = m_iFont;
      }
      ++object;
      doc.runs.push_back(run);
      if (runStarts) runStarts->push_back(static_cast<long>(i));
      ++i;
      continue;
    }
    if (KeptIsBreak(text[i])) {
      // "\r\n" is one paragraph break.
      size_t next = i + 1;
      if (text[i] == u'\r' && next < end && text[next] == u'\n') ++next;
      THtmlRun brk;
      brk.kind = THtmlRun::Break;
      doc.runs.push_back(brk);
      if (runStarts) runStarts->push_back(static_cast<long>(i));
      i = next;
      // A single paragraph passes false for leadAfterLast: what follows its break is the next
      // paragraph's text, which gets its lead in its own layout. The whole text passes true, so an
      // empty last line has its lead too.
      if (m_bMultiLine && (i < end || leadAfterLast)) lead(i);
      continue;
    }
    TCharFormat f = EffectiveFormatAt(static_cast<long>(i));
    size_t j = i + 1;
    // A run reaches as far as the effective format stays equal, ending before a break or an
    // object, as those become runs of their own.
    while (j < end && !KeptIsBreak(text[j]) && text[j] != WCH_EMBEDDING &&
           EffectiveFormatAt(static_cast<long>(j)) == f)
      ++j;
    THtmlRun run;
    run.text = text.substr(i, j - i);
    run.font = RunFont(f);
    run.bold = (f.effects & CFE_BOLD) != 0;
    run.italic = (f.effects & CFE_ITALIC) != 0;
    // A link is shown underlined whatever its own underline says.
    run.underline = (f.effects & CFE_UNDERLINE) != 0 || (f.effects & CFE_LINK) != 0 ||
                    ((f.mask & CFM_UNDERLINETYPE) && f.underlineType != CFU_UNDERLINENONE);
    run.color = (f.effects & CFE_AUTOCOLOR) ? autoColor : KeptArgb(f.color);
    doc.runs.push_back(run);
    if (runStarts) runStarts->push_back(static_cast<long>(i));
    i = j;
  }
}

// The control's own font serves unless the format names a face or a height. A height of 240 twips
// gives 240 * 96 / 1440 = 16 pixels; the limit of 255 keeps the size within the low eight bits of
// the font id, with the face above them.
int CRichEditUI::RunFont(const TCharFormat& f) const {
  const bool face = (f.mask & CFM_FACE) && f.face != 0;
  const bool size = (f.mask & CFM_SIZE) && f.height > 0;
  if (!m_pManager || (!face && !size)) return m_iFont;
  const TFontInfo* base = m_pManager->GetFontInfo(m_iFont);
  // 1,440 twips an inch, 96 logical pixels an inch.
  const int pixels = size ? std::clamp<int>(f.height * 96 / 1440, 1, 255) : base->iSize;
  const CDuiString name = face ? CDuiString(FaceName(f.face)) : base->sFontName;
  // Ids of their own, above any a layout gives, one per face and size.
  const int id = kRunFontIds + (static_cast<int>(f.face) << 8) + pixels;
  const TFontInfo* kept = m_pManager->GetFontInfo(id);
  // The font is added only when the id does not yet give this face and size, so later runs with
  // the same pair find it ready.
  if (kept->sFontName != name || kept->iSize != pixels)
    m_pManager->AddFont(id, name.GetData(), pixels, base->bBold, base->bUnderline, base->bItalic);
  return id;
}

// Lays out the whole text as one document without keeping it, for widths or states the kept layout
// does not cover.
THtmlLayout CRichEditUI::Layout(HDC hDC, int width, std::vector<long>* runStarts) const {
  THtmlDocument doc;
  size_t object = 0;
  BuildRuns(hDC, 0, GetTextLength(), true, true, object, doc, runStarts);
  NumberRuns(doc);
  return LayoutHtml(hDC, m_pManager, std::move(doc), width, m_iFont, LayoutStyle());
}

void CRichEditUI::LayOutParagraph(HDC hDC, int width, long from, size_t object,
                                  TRichEditParagraph& para) const {
  THtmlDocument doc;
  std::vector<long> starts;
  // A part that continues a paragraph gets no lead, or its bullet or number would show again in
  // the middle of the text.
  BuildRuns(hDC, from, from + para.length, !para.continued, false, object, doc, &starts);
  NumberRuns(doc);
  para.layout = LayoutHtml(hDC, m_pManager, std::move(doc), width, m_iFont, LayoutStyle());
  // Starts are kept relative to the paragraph, so an edit before it moves only the paragraph's own
  // start and this layout can stay. The -1 of a lead is left alone.
  for (long& start : starts)
    if (start >= 0) start -= from;
  para.runStarts = std::move(starts);
  // Each line's first character: the first piece of it that stands for characters.
  const THtmlLayout& layout = para.layout;
  std::vector<size_t> cursor(layout.doc.runs.size(), 0);
  para.heads.clear();
  for (const THtmlLine& line : layout.lines) {
    long head = -1;
    for (const THtmlPiece& piece : line.pieces) {
      if (piece.run >= para.runStarts.size() || para.runStarts[piece.run] < 0) continue;
      long at = para.runStarts[piece.run];
      // Of the pieces without text only a picture stands for a character.
      if (piece.text.empty()) {
        if (layout.doc.runs[piece.run].kind != THtmlRun::Image) continue;
      } else {
        // This is done for every text piece, even once the head is known, because the cursor must
        // pass over each of them.
        at += static_cast<long>(PieceOffset(layout, piece, cursor));
      }
      if (head < 0) head = at;
    }
    // A line without characters gets -1, so heads and layout lines keep the same index.
    para.heads.push_back(head);
  }
  para.laidOut = true;
}

// ---- the kept layout ----------------------------------------------------------------------

bool CRichEditUI::SplitsParagraphs() const { return m_bMultiLine && !m_bPasswordMode; }

// The values a kept layout is compared by before it is used again. Character formats are not among
// them, so code that changes them has to call ForgetLayout, as SwapFormatStep and SetHtmlText do.
TRichEditLayoutKey CRichEditUI::LayoutKey(int width) const {
  TRichEditLayoutKey key;
  key.manager = m_pManager;
  key.width = width;
  key.style = LayoutStyle();
  key.font = m_iFont;
  key.hfont = m_pManager ? m_pManager->GetFont(m_iFont) : nullptr;
  key.color = GetStateTextColor();
  // The scale is taken as the pixels of 1000 logical units, which shows small changes that a
  // single unit would round away.
  key.scale = ToPixel(1000);
  key.password = m_bPasswordMode;
  return key;
}

void CRichEditUI::ForgetLayout() { m_pKept.reset(); }

std::vector<TRichEditParagraph> CRichEditUI::SplitParagraphs(long from, long until,
                                                             bool continued) const {
  // A negative `until` means through the end of the text. "a\r\nb" gives the lengths 3 and 1. A
  // text that is empty or ends in a break still gets a last part of length zero, for the empty
  // line the caret can stand on.
  const std::u16string& text = m_sText.Str();
  const long n = static_cast<long>(text.size());
  std::vector<TRichEditParagraph> out;
  long at = from;
  for (;;) {
    TRichEditParagraph para;
    para.continued = continued && out.empty();
    long i = at;
    while (i < n && !KeptIsBreak(text[static_cast<size_t>(i)])) {
      if (text[static_cast<size_t>(i)] == WCH_EMBEDDING) ++para.objects;
      ++i;
    }
    if (i < n) {
      const bool pair = text[static_cast<size_t>(i)] == u'\r' && i + 1 < n &&
                        text[static_cast<size_t>(i + 1)] == u'\n';
      para.breakLength = pair ? 2 : 1;
    }
    para.length = i + para.breakLength - at;
    at = i + para.breakLength;
    const bool last = para.breakLength == 0;
    out.push_back(std::move(para));
    // A part ends at a break, so the last one may reach past `until`; LayoutEdited compares the
    // two.
    if (last || (until >= 0 && at >= until)) break;
  }
  return out;
}

// Lays out the paragraphs that need it and sums up the positions of all. Heights of 20 and 40 give
// the tops 0 and 20 and a total of 60. The paint DC is taken from the manager, which must exist.
void CRichEditUI::PlaceParagraphs(TRichEditKeptLayout& kept) const {
  HDC hdc = m_pManager->GetPaintDC();
  const size_t count = kept.paragraphs.size();
  kept.starts.resize(count);
  kept.tops.resize(count);
  kept.objectsBefore.resize(count);
  long at = 0;
  int top = 0;
  size_t objects = 0;
  LONG width = 0;
  size_t lines = 0;
  for (size_t i = 0; i < count; ++i) {
    TRichEditParagraph& para = kept.paragraphs[i];
    kept.starts[i] = at;
    kept.objectsBefore[i] = objects;
    // The start and the object count must be summed up to here first, as the paragraph is built
    // from them. One that is already laid out keeps its lines and only moves.
    if (!para.laidOut) LayOutParagraph(hdc, kept.key.width, at, objects, para);
    kept.tops[i] = top;
    top += static_cast<int>(para.layout.size.cy);
    width = std::max(width, para.layout.size.cx);
    lines += para.layout.lines.size();
    at += para.length;
    objects += para.objects;
  }
  kept.size = {width, top};
  kept.lineCount = lines;
  kept.placed = true;
  static unsigned s_placements = 0;
  // The counter is shared by all controls, so the number changes with each placement even when the
  // layout object itself was replaced.
  kept.placement = ++s_placements;
}

// Brings the layout up to date in two stages: it is started anew if the look or the text version
// differs, then placed if an edit or a new start left that open. The pointer holds only until the
// layout is next forgotten or replaced.
TRichEditKeptLayout* CRichEditUI::KeptLayout() {
  if (!m_pManager) return nullptr;
  const TRichEditLayoutKey key = LayoutKey(RectWidth(GetTextRect()));
  if (!m_pKept || !(m_pKept->key == key) || m_pKept->textVersion != m_nTextVersion) {
    auto kept = std::make_unique<TRichEditKeptLayout>();
    kept->key = key;
    kept->textVersion = m_nTextVersion;
    if (SplitsParagraphs()) {
      kept->paragraphs = SplitParagraphs(0, -1, false);
    } else {
      // A single-line or password text is one paragraph; breaks inside it become break runs of the
      // one layout.
      kept->paragraphs.emplace_back();
      kept->paragraphs.back().length = GetTextLength();
    }
    m_pKept = std::move(kept);
  }
  if (!m_pKept->placed) PlaceParagraphs(*m_pKept);
  return m_pKept.get();
}

TRichEditKeptLayout* CRichEditUI::KeptLayoutAt(int width) {
  // Another width gets null and the caller lays out for itself, so measuring does not throw away
  // the lines that painting uses.
  if (!m_pManager || width != RectWidth(GetTextRect())) return nullptr;
  return KeptLayout();
}

int CRichEditUI::BoxedLineAt(const TRichEditParagraph& part, long offset) {
  int found = -1;
  for (size_t i = 0; i < part.heads.size(); ++i)
    if (part.heads[i] >= 0 && part.heads[i] <= offset) found = static_cast<int>(i);
  return found;
}

int CRichEditUI::LastBoxedLineBefore(const TRichEditParagraph& part, int line) {
  for (int i = std::min(line, static_cast<int>(part.heads.size())) - 1; i >= 0; --i)
    if (part.heads[static_cast<size_t>(i)] >= 0) return i;
  return -1;
}

void CRichEditUI::KeepFirstLines(TRichEditParagraph& part, long base, int lines) const {
  const size_t kept = static_cast<size_t>(lines);
  // The kept part ends where the first dropped line begins, so that head is read before the lists
  // are cut. `lines` must be at least 1 and name a line that has a head.
  part.length = part.heads[kept];
  part.breakLength = 0;
  part.layout.lines.resize(kept);
  part.heads.resize(kept);
  LONG width = 0;
  for (const THtmlLine& line : part.layout.lines) width = std::max<LONG>(width, line.width);
  const THtmlLine& bottom = part.layout.lines.back();
  part.layout.size = {width, bottom.top + bottom.height};
  const std::u16string& text = m_sText.Str();
  // The edit is already in the text here, but the kept characters all lie before it, so counting
  // them there is right.
  part.objects = static_cast<size_t>(
      std::count(text.begin() + base, text.begin() + base + part.length, WCH_EMBEDDING));
}

// Called once the text has changed, with the range in the old text and the version before the
// edit. It replaces the paragraphs the edit touched and keeps the layouts of the others; nothing
// is laid out here, that waits for PlaceParagraphs.
void CRichEditUI::LayoutEdited(long start, long removed, long inserted, unsigned versionBefore) {
  if (!m_pKept) return;
  TRichEditKeptLayout& kept = *m_pKept;
  // A layout of another text or another look, or one paragraph that is the whole text, is
  // laid out anew when next asked for.
  if (kept.textVersion != versionBefore || !SplitsParagraphs() ||
      !(LayoutKey(kept.key.width) == kept.key)) {
    ForgetLayout();
    return;
  }
  const size_t count = kept.paragraphs.size();
  // The starts may be stale from an earlier edit that was not placed yet, so they are summed again
  // from the lengths.
  kept.starts.resize(count);
  long at = 0;
  for (size_t i = 0; i < count; ++i) {
    kept.starts[i] = at;
    at += kept.paragraphs[i].length;
  }
  auto containing = [&](long cp) {
    // With starts of 0, 5 and 9, position 4 lies in paragraph 0 and position 5 in paragraph 1.
    return static_cast<size_t>(std::upper_bound(kept.starts.begin(), kept.starts.end(), cp) -
                               kept.starts.begin()) -
           1;
  };
  // A line's breaks hang on the first word of the line after it, so the layout starts again
  // at the line before the one the edit's start stands on (a break typed at a paragraph's
  // start may join the break before it, so that is the character before the start).
  size_t first = containing(std::max<long>(0, start - 1));
  int cut = -1;  // the lines of `first` kept; -1: it is laid out again whole
  {
    const TRichEditParagraph& part = kept.paragraphs[first];
    const int line =
        part.laidOut ? BoxedLineAt(part, std::max<long>(0, start - 1) - kept.starts[first]) : -1;
    const int before = line > 0 ? LastBoxedLineBefore(part, line) : -1;
    if (before > 0) {
      cut = before;
    } else if (before < 0 && part.continued) {
      // On the part's first line: the line before it is the last of the part before.
      --first;
      const TRichEditParagraph& prev = kept.paragraphs[first];
      const int last =
          prev.laidOut ? LastBoxedLineBefore(prev, static_cast<int>(prev.heads.size())) : -1;
      if (last > 0) cut = last;
      // The part before has no lines to go by, so the restart moves back to where the paragraph
      // really begins.
      if (last < 0)
        while (first > 0 && kept.paragraphs[first].continued) --first;
    }
  }
  // Heads count from the paragraph's start. The restart lies at or before the edit, so this old
  // position is good in the new text too.
  const long restart =
      kept.starts[first] + (cut > 0 ? kept.paragraphs[first].heads[static_cast<size_t>(cut)] : 0);
  const bool continued = cut > 0 || kept.paragraphs[first].continued;
  // Through the end of the paragraph the edit's end stands in: the wrapped lines after the
  // edit move with it.
  size_t last = containing(start + removed);
  while (last + 1 < count && kept.paragraphs[last + 1].continued) ++last;
  const bool toTextEnd = last + 1 == count;
  // The old end moved by the edit: a paragraph from 10 to 25 with 3 characters removed and 5
  // inserted must now end at 27.
  const long until =
      toTextEnd ? -1 : kept.starts[last] + kept.paragraphs[last].length - removed + inserted;
  std::vector<TRichEditParagraph> fresh = SplitParagraphs(restart, until, continued);
  long end = restart;
  for (const TRichEditParagraph& para : fresh) end += para.length;
  // The paragraphs that stay follow directly on the fresh ones; if the ends do not meet, they
  // would start at the wrong characters, so all is given up.
  if (!toTextEnd && end != until) {
    ForgetLayout();
    return;
  }
  size_t replaced = first;
  // The shortened part stays in the list and the fresh ones go in behind it.
  if (cut > 0) {
    KeepFirstLines(kept.paragraphs[first], kept.starts[first], cut);
    ++replaced;
  }
  auto from = kept.paragraphs.begin() + static_cast<std::ptrdiff_t>(replaced);
  // Erasing makes the old iterator unusable, so the insert goes on from the one erase returns.
  from =
      kept.paragraphs.erase(from, kept.paragraphs.begin() + static_cast<std::ptrdiff_t>(last + 1));
  kept.paragraphs.insert(from, std::make_move_iterator(fresh.begin()),
                         std::make_move_iterator(fresh.end()));
  kept.placed = false;
  // Without the new version KeptLayout would take the layout as outdated and start anew.
  kept.textVersion = m_nTextVersion;
}

size_t CRichEditUI::ParagraphAt(const TRichEditKeptLayout& kept, long cp) {
  // A negative position counts as 0 and one past the end falls in the last paragraph. The starts
  // must be current, so the layout has to be placed.
  auto it = std::upper_bound(kept.starts.begin(), kept.starts.end(), std::max<long>(0, cp));
  return static_cast<size_t>(it - kept.starts.begin()) - 1;
}

RECT CRichEditUI::ParagraphBand(const TRichEditKeptLayout& kept, size_t index,
                                const RECT& rc) const {
  // The tops count from the content's top, which moves with the scrolled rectangle and the
  // alignment of the whole text.
  const int top = ContentTop(kept, rc, LayoutStyle()) + kept.tops[index];
  return {rc.left, top, rc.right, top + static_cast<int>(kept.paragraphs[index].layout.size.cy)};
}

// ---- painting -----------------------------------------------------------------------------

void CRichEditUI::PaintLayout(HDC hDC, THtmlLayout& layout, const std::vector<long>& starts,
                              long base, const RECT& rc, UINT style, const RECT* visible) {
  // The rectangles are found by the run numbers in the links, so they are taken before those are
  // set aside below.
  auto rects = HtmlLinkRects(layout, rc, style);
  for (size_t r = 0; r < rects.size() && r < starts.size(); ++r) {
    if (starts[r] < 0) continue;
    TCharFormat f = EffectiveFormatAt(base + starts[r]);
    // An automatic background has no colour of its own to fill. The others are filled before the
    // text is painted over them.
    if (f.effects & CFE_AUTOBACKCOLOR) continue;
    for (const RECT& part : rects[r])
      if (!visible || (part.bottom > visible->top && part.top < visible->bottom))
        CRenderEngine::DrawColor(hDC, part, KeptArgb(f.back));
  }
  // The runs paint as plain text: their indexes only find rectangles.
  std::vector<std::u16string> links;
  links.swap(layout.doc.links);
  for (THtmlRun& run : layout.doc.runs) run.link = -1;
  THtmlPaintState state;
  state.visible = visible;
  PaintHtml(hDC, m_pManager, layout, rc, GetStateTextColor(), style, state);
  // A kept layout is painted and hit-tested again, so the links and run numbers are put back;
  // LinkAtPoint finds its rectangles by them.
  links.swap(layout.doc.links);
  for (size_t r = 0; r < layout.doc.runs.size(); ++r) layout.doc.runs[r].link = static_cast<int>(r);
}

void CRichEditUI::PaintLaidOutText(HDC hDC) {
  const RECT rc = ScrolledTextRect();
  TRichEditKeptLayout* kept = KeptLayout();
  if (!kept) {
    std::vector<long> starts;
    THtmlLayout layout = Layout(hDC, RectWidth(rc), &starts);
    PaintLayout(hDC, layout, starts, 0, rc, LayoutStyle(), nullptr);
    return;
  }
  // Only the lines that show are painted, each paragraph in its own band, all cut to the
  // text.
  RECT view = GetTextRect();
  view.top = std::max(view.top, rc.top);
  view.bottom = std::min(view.bottom, rc.bottom);
  const int saved = SaveDC(hDC);
  // The clip holds for every band painted below, and RestoreDC takes it away again. Leaving the
  // loop must lead there.
  IntersectClipRect(hDC, view.left, view.top, view.right, view.bottom);
  const UINT style = BandStyle(LayoutStyle()) | DT_NOCLIP;
  // The tops grow with the index: start at the paragraph that holds the view's top.
  const int contentTop = ContentTop(*kept, rc, LayoutStyle());
  // With tops of 0, 40 and 100 and a view starting 50 into the content, the search gives paragraph
  // 1, whose band reaches into the view.
  auto first = std::upper_bound(kept->tops.begin(), kept->tops.end(),
                                static_cast<int>(view.top) - contentTop);
  size_t from =
      first == kept->tops.begin() ? 0 : static_cast<size_t>(first - kept->tops.begin()) - 1;
  for (size_t i = from; i < kept->paragraphs.size(); ++i) {
    const RECT band = ParagraphBand(*kept, i, rc);
    // The bands go downward, so none after this one can show.
    if (band.top >= view.bottom) break;
    if (band.bottom <= view.top) continue;
    TRichEditParagraph& para = kept->paragraphs[i];
    PaintLayout(hDC, para.layout, para.runStarts, kept->starts[i], band, style, &view);
  }
  RestoreDC(hDC, saved);
}

int CRichEditUI::GetFirstVisibleLine() {
  const std::vector<TLine>* lines = KeptLines();
  if (!lines || lines->empty()) return 0;
  // The last line whose top is at or above the text rectangle's top, where the content
  // stands as painted.
  const int origin = ContentTop(*m_pKept, ScrolledTextRect(), LayoutStyle());
  const int top = static_cast<int>(GetTextRect().top) - origin;
  auto it = std::upper_bound(lines->begin(), lines->end(), top,
                             [](int y, const TLine& line) { return y < line.top; });
  return it == lines->begin() ? 0 : static_cast<int>(it - lines->begin()) - 1;
}

// ---- sizes --------------------------------------------------------------------------------

int CRichEditUI::GetContentHeight() {
  if (!m_pManager) return 0;
  // With a fixed line height the lines are counted instead of measured, so the height agrees with
  // how they are spaced.
  if (const int exact = ExactLineHeight()) return exact * GetLineCount();
  if (TRichEditKeptLayout* kept = KeptLayoutAt(std::max<LONG>(1, RectWidth(GetTextRect()))))
    return static_cast<int>(kept->size.cy);
  THtmlLayout layout =
      Layout(m_pManager->GetPaintDC(), std::max<LONG>(1, RectWidth(GetTextRect())), nullptr);
  return static_cast<int>(layout.size.cy);
}

SIZE CRichEditUI::TextSizeAt(int textWidth) {
  SIZE laid = {0, 0};
  size_t lines = 0;
  // Callers have checked the manager, which the other branch uses unconditionally.
  if (const TRichEditKeptLayout* kept = KeptLayoutAt(textWidth)) {
    laid = kept->size;
    lines = kept->lineCount;
  } else {
    THtmlLayout layout = Layout(m_pManager->GetPaintDC(), textWidth, nullptr);
    laid = layout.size;
    lines = layout.lines.size();
  }
  if (const int exact = ExactLineHeight())
    laid.cy = SaturateLong(int64_t{exact} * static_cast<int64_t>(std::max<size_t>(1, lines)));
  return laid;
}

SIZE CRichEditUI::GetTextSize(int width, bool scaled) {
  if (!m_pManager) return {0, 0};
  // `scaled` means that the width and the result are in pixels; otherwise both are logical. A
  // width of zero or less is measured as 1.
  const int px = std::max(1, scaled ? width : ToPixel(width));
  const SIZE laid = TextSizeAt(px);
  return scaled ? laid : SIZE{ToLogic(laid.cx), ToLogic(laid.cy)};
}

SIZE CRichEditUI::MeasureSampleText(LPCTSTR sample, int width, bool scaled) {
  if (!m_pManager || !sample || !*sample) return {0, 0};
  const int px = std::max(1, scaled ? width : ToPixel(width));
  THtmlDocument doc;
  THtmlRun run;
  run.text = sample;
  doc.runs.push_back(std::move(run));
  // The sample is laid out as one run in the control's font, so neither the control's text nor its
  // kept layout is touched.
  SIZE laid =
      LayoutHtml(m_pManager->GetPaintDC(), m_pManager, std::move(doc), px, m_iFont, LayoutStyle())
          .size;
  if (const int exact = ExactLineHeight()) laid.cy = exact;
  return scaled ? laid : SIZE{ToLogic(laid.cx), ToLogic(laid.cy)};
}

SIZE CRichEditUI::GetFitContentSize(int width, bool scaled) {
  if (!m_pManager) return {0, 0};
  int px = scaled ? width : ToPixel(width);
  RECT pad = ToPixel(m_rcTextPadding);
  // The padding is no room for text, so it comes off before measuring and is added to the result
  // below.
  int textWidth = std::max(1, px - pad.left - pad.right);
  const SIZE laid = TextSizeAt(textWidth);
  int64_t h = int64_t{laid.cy} + pad.top + pad.bottom;
  int64_t w = int64_t{laid.cx} + pad.left + pad.right;
  int minH = ToPixel(m_cxyMin.cy);
  // A maximum of 0 or from 9999 up sets no limit of its own.
  int maxH = m_cxyMax.cy > 0 && m_cxyMax.cy < 9999 ? ToPixel(m_cxyMax.cy) : 9999;
  // The upper bound is never below the lower one, as std::clamp requires: a minimum of 50 with a
  // maximum of 30 gives 50.
  h = std::clamp<int64_t>(h, minH, std::max(minH, std::min(maxH, 9999)));
  SIZE sz = {SaturateLong(std::min<int64_t>(w, px)), SaturateLong(h)};
  if (!scaled) sz = {ToLogic(sz.cx), ToLogic(sz.cy)};
  return sz;
}

SIZE CRichEditUI::EstimateSize(SIZE available) {
  SIZE sz = CControlUI::EstimateSize(available);
  if (!m_pManager || !m_bAutoWidth) return sz;
  RECT pad = ToPixel(m_rcTextPadding);
  // Laid out 9999 pixels wide, so lines end at their breaks unless they are longer than that, and
  // the widest one gives the width. The limits below are applied afterwards.
  THtmlLayout layout = Layout(m_pManager->GetPaintDC(), 9999, nullptr);
  int64_t w = int64_t{layout.size.cx} + pad.left + pad.right;
  if (m_cxyMax.cx > 0 && m_cxyMax.cx < 9999) w = std::min<int64_t>(w, ToPixel(m_cxyMax.cx));
  if (m_iAutoMaxWidth > 0) w = std::min<int64_t>(w, ToPixel(m_iAutoMaxWidth));
  sz.cx = SaturateLong(w);
  return sz;
}

// ---- character boxes and positions --------------------------------------------------------

void CRichEditUI::ParagraphBoxes(const TRichEditKeptLayout& kept, size_t index, const RECT& rc,
                                 std::vector<TCharBox>& out) const {
  const TRichEditParagraph& para = kept.paragraphs[index];
  const THtmlLayout& layout = para.layout;
  const RECT band = ParagraphBand(kept, index, rc);
  // The band is already the paragraph's place, so aligning vertically inside it again is left out.
  const UINT style = BandStyle(LayoutStyle());
  const long base = kept.starts[index];
  HDC hdc = m_pManager->GetPaintDC();
  const size_t first = out.size();
  std::vector<size_t> cursor(layout.doc.runs.size(), 0);
  for (const THtmlLine& line : layout.lines) {
    const POINT at = HtmlLineOrigin(layout, line, band, style);
    // Every box of a line takes the line's full height. CharFromPos relies on this when it picks a
    // line's boxes by their top.
    const LONG top = at.y + line.top;
    const LONG bottom = top + line.height;
    for (const THtmlPiece& piece : line.pieces) {
      if (piece.run >= para.runStarts.size() || para.runStarts[piece.run] < 0) continue;
      const long runStart = base + para.runStarts[piece.run];
      if (piece.text.empty()) {
        // A picture is the box of its one character.
        if (layout.doc.runs[piece.run].kind == THtmlRun::Image)
          out.push_back({runStart, {at.x + piece.rc.left, top, at.x + piece.rc.right, bottom}});
        continue;
      }
      const long offset = static_cast<long>(PieceOffset(layout, piece, cursor));
      HGDIOBJ old = piece.font ? SelectObject(hdc, piece.font) : nullptr;
      int left = 0;
      for (size_t k = 0; k < piece.text.size(); ++k) {
        SIZE sz = {0, 0};
        // The text up to each character is measured, not the character alone, so spacing between
        // letters is counted in: widths of 7 and 15 give boxes from 0 to 7 and 7 to 15.
        GetTextExtentPoint32W(hdc, piece.text.c_str(), static_cast<int>(k + 1), &sz);
        out.push_back({runStart + offset + static_cast<long>(k),
                       {at.x + piece.rc.left + left, top, at.x + piece.rc.left + sz.cx, bottom}});
        left = sz.cx;
      }
      if (old) SelectObject(hdc, old);
    }
  }
  // Pieces need not come in text order, while readers take the last box as the last character.
  // Only the boxes added here are sorted; earlier paragraphs are already in place.
  std::sort(out.begin() + static_cast<std::ptrdiff_t>(first), out.end(),
            [](const TCharBox& a, const TCharBox& b) { return a.cp < b.cp; });
}

std::vector<CRichEditUI::TCharBox> CRichEditUI::CharBoxes(long from, long to) {
  std::vector<TCharBox> boxes;
  const TRichEditKeptLayout* kept = KeptLayout();
  if (!kept) return boxes;
  const RECT rc = ScrolledTextRect();
  const size_t first = ParagraphAt(*kept, from);
  for (size_t i = first; i < kept->paragraphs.size(); ++i) {
    // Whole paragraphs are given, so the list can hold characters before `from` and from `to` on.
    // The paragraph of `from` is included even for an empty range.
    if (i > first && kept->starts[i] >= to) break;
    ParagraphBoxes(*kept, i, rc, boxes);
  }
  return boxes;
}

bool CRichEditUI::BoxAtPoint(POINT pt, TCharBox& found) {
  const TRichEditKeptLayout* kept = KeptLayout();
  if (!kept) return false;
  const RECT rc = ScrolledTextRect();
  for (size_t i = 0; i < kept->paragraphs.size(); ++i) {
    const RECT band = ParagraphBand(*kept, i, rc);
    if (pt.y < band.top || pt.y >= band.bottom) continue;
    std::vector<TCharBox> boxes;
    ParagraphBoxes(*kept, i, rc, boxes);
    for (const TCharBox& box : boxes) {
      if (!PtInRect(&box.rc, pt)) continue;
      found = box;
      return true;
    }
    // No other paragraph's band holds this height, so a point beside or between the characters is
    // a miss, and `found` stays as it was.
    return false;
  }
  return false;
}

POINT CRichEditUI::GetCharPos(long cp) {
  const TRichEditKeptLayout* kept = KeptLayout();
  if (!kept) return {m_rcItem.left, m_rcItem.top};
  const RECT rc = ScrolledTextRect();
  const std::u16string& text = m_sText.Str();
  const size_t length = text.size();
  auto isBreak = [](char16_t c) { return c == u'\r' || c == u'\n'; };
  // A paragraph mark has no box: it stands after its paragraph's last character, or at the
  // start of an empty paragraph's line, never on the next paragraph's line. So does the end
  // of a text that ends in a break (its empty last line).
  const bool mark =
      cp >= 0 && (static_cast<size_t>(cp) < length ? isBreak(text[static_cast<size_t>(cp)])
                                                   : length > 0 && isBreak(text[length - 1]));
  // Else the first box at or after cp; past the last one, the end of the last character.
  std::vector<TCharBox> boxes;
  const size_t count = kept->paragraphs.size();
  // In "ab\rcd" the mark at 2 belongs to paragraph 0, which has no box from 2 on, so the answer is
  // the right edge of b. Position 5, the end, finds no box either and is answered by the backward
  // search below.
  const size_t own = ParagraphAt(*kept, cp);
  for (size_t i = own; i < count; ++i) {
    boxes.clear();
    ParagraphBoxes(*kept, i, rc, boxes);
    for (const TCharBox& box : boxes)
      if (box.cp >= cp) return {box.rc.left, box.rc.top};
    if (!mark || i != own) continue;
    if (!boxes.empty()) return {boxes.back().rc.right, boxes.back().rc.top};
    const RECT band = ParagraphBand(*kept, i, rc);
    return {band.left, band.top};
  }
  // Nothing stands at or after cp: the last character is looked for from the end, past paragraphs
  // that have none.
  for (size_t i = count; i-- > 0;) {
    boxes.clear();
    ParagraphBoxes(*kept, i, rc, boxes);
    if (!boxes.empty()) return {boxes.back().rc.right, boxes.back().rc.top};
  }
  const RECT textRect = GetTextRect();
  return {textRect.left, textRect.top};
}

long CRichEditUI::CharFromPos(POINT pt) {
  const TRichEditKeptLayout* kept = KeptLayout();
  if (!kept) return 0;
  const RECT rc = ScrolledTextRect();
  // The line whose band holds the point, else the nearest band, of the lines that show a
  // character.
  size_t paragraph = 0;
  LONG lineTop = 0;
  LONG best = -1;
  for (size_t i = 0; i < kept->paragraphs.size(); ++i) {
    const TRichEditParagraph& para = kept->paragraphs[i];
    const RECT band = ParagraphBand(*kept, i, rc);
    for (size_t l = 0; l < para.layout.lines.size(); ++l) {
      if (l >= para.heads.size() || para.heads[l] < 0) continue;
      const LONG top = band.top + para.layout.lines[l].top;
      const LONG bottom = top + para.layout.lines[l].height;
      // Zero inside the line, else the distance. The bottom is exclusive, hence the 1: for a line
      // from 20 to 40, y = 40 is 1 away and y = 18 is 2 away. On a tie the upper line stays
      // chosen.
      const LONG d = pt.y < top ? top - pt.y : pt.y >= bottom ? pt.y - bottom + 1 : 0;
      if (best < 0 || d < best) {
        best = d;
        paragraph = i;
        lineTop = top;
      }
    }
  }
  if (best < 0) return 0;
  std::vector<TCharBox> boxes;
  ParagraphBoxes(*kept, paragraph, rc, boxes);
  long found = -1;
  for (const TCharBox& box : boxes) {
    if (box.rc.top != lineTop) continue;
    // The last box that starts at or left of the point wins: with left edges at 0, 7 and 15, x = 9
    // gives the second. Left of them all the first is kept, and right of them all the last.
    if (found < 0 || box.rc.left <= pt.x) found = box.cp;
  }
  return found < 0 ? 0 : found;
}

// Gives the linked text itself as the target, not an address from the HTML links. On false the
// target is left unchanged.
bool CRichEditUI::LinkAtPoint(POINT pt, CDuiString& target) {
  TRichEditKeptLayout* kept = KeptLayout();
  if (!kept) return false;
  const RECT rc = ScrolledTextRect();
  const std::u16string& text = m_sText.Str();
  for (size_t i = 0; i < kept->paragraphs.size(); ++i) {
    const RECT band = ParagraphBand(*kept, i, rc);
    if (pt.y < band.top || pt.y >= band.bottom) continue;
    const TRichEditParagraph& para = kept->paragraphs[i];
    auto rects = HtmlLinkRects(para.layout, band, BandStyle(LayoutStyle()));
    for (size_t r = 0; r < rects.size() && r < para.runStarts.size(); ++r) {
      if (para.runStarts[r] < 0) continue;
      const long runStart = kept->starts[i] + para.runStarts[r];
      if (!(EffectiveFormatAt(runStart).effects & CFE_LINK)) continue;
      for (const RECT& part : rects[r]) {
        if (!PtInRect(&part, pt)) continue;
        // The whole stretch of linked text around the run is the target.
        long s = runStart, e = runStart;
        // A link can span several runs, for instance with one word bold, so it is widened both
        // ways while the link effect lasts, but not over a break. The stretch is s up to, not
        // including, e.
        while (s > 0 && (EffectiveFormatAt(s - 1).effects & CFE_LINK) &&
               !KeptIsBreak(text[static_cast<size_t>(s - 1)]))
          --s;
        while (e < GetTextLength() && (EffectiveFormatAt(e).effects & CFE_LINK) &&
               !KeptIsBreak(text[static_cast<size_t>(e)]))
          ++e;
        target = CDuiString(text.substr(static_cast<size_t>(s), static_cast<size_t>(e - s)));
        return true;
      }
    }
    return false;
  }
  return false;
}

}  // namespace DuiLib
