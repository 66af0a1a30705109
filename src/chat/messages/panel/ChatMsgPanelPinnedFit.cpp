// The pinned bar's size and the cut of its text to two lines.

#include "chat/messages/panel/ChatMsgPanel.h"
#include "duilib/HighDpi.h"
#include "duilib/PaintManagerUI.h"
#include "duilib/RichEditFormat.h"
#include "duilib/RichEditUI.h"
#include "module/ResourceText.h"

namespace {

constexpr int kPinnedBarMargin = 18;
constexpr int kPinnedOneLineHeight = 18;
constexpr int kPinnedTwoLinesHeight = 36;
constexpr int kPinnedTextMargin = 50;
constexpr int kPinnedAvatarWidth = 32;
constexpr int kPinnedTextRightGap = 8;
constexpr int kPinnedMaxLine = 9999;
constexpr int kPinnedFileCut = 4;
constexpr int kPinnedSecondLineCut = 7;
constexpr int kPinnedOneLineFitHeight = 22;

// The text with its last `units` UTF-16 units replaced by "..."; a surrogate pair the cut
// would split goes whole.
Vrel::CStringW PinnedCutTail(const Vrel::CStringW& text, int units) {
  return module_res::TextHead(text, text.GetLength() - units) + u"...";
}

Vrel::CStringW PinnedLine(DuiLib::CRichEditUI& edit, int index) {
  return Vrel::CStringW(edit.GetLine(index, kPinnedMaxLine).GetData());
}

bool EndsWithBreak(const Vrel::CStringW& line) {
  if (line.IsEmpty()) return false;
  const WCHAR last = line[line.GetLength() - 1];
  return last == u'\n' || last == u'\r';
}

}  // namespace

void CChatMsgPanel::FitPinnedBar() {
  if (!m_pPinContentArea || !m_pOptionsBar || !m_pPinRichEdit || !m_pPinMsgImg ||
      !m_pPinContentArea->IsVisible())
    return;
  m_pPinContentArea->SetFixedWidth(m_pOptionsBar->GetWidth() - kPinnedBarMargin);
  const int text = !m_strPinnedSnippetName.IsEmpty() || m_pPinRichEdit->GetLineCount() > 1
                       ? kPinnedTwoLinesHeight
                       : kPinnedOneLineHeight;
  const RECT inset = m_pPinRichEdit->GetInset();
  const int height = text + inset.top + inset.bottom;
  m_pPinRichEdit->SetMaxHeight(height);
  m_pPinRichEdit->SetFixedHeight(height);
  // The bar shows plain text: whatever formatting came with the message goes.
  m_pPinRichEdit->SetSelAll();
  // Lines stand 270 twips apart at the panel's scale, so two of them fill the bar.
  PARAFORMAT2 paragraph = {};
  paragraph.cbSize = sizeof(paragraph);
  paragraph.dwMask = PFM_LINESPACING;
  paragraph.bLineSpacingRule = 4;
  paragraph.dyLineSpacing =
      m_pManager ? DuiLib::CHighDpi::ConvertPixel(kPinnedLineSpacingTwips, 96, m_pManager->GetDPI())
                 : kPinnedLineSpacingTwips;
  m_pPinRichEdit->SetParaFormat(paragraph);
  CHARFORMAT2W format = {};
  format.cbSize = sizeof(format);
  format.dwMask = CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE | CFM_STRIKEOUT | CFM_UNDERLINETYPE;
  format.dwEffects = 0;
  format.bUnderlineType = CFU_UNDERLINENONE;
  m_pPinRichEdit->SetSelectionCharFormat(format);
  m_pPinRichEdit->SetSelNone();
}

void CChatMsgPanel::FitPinnedText() {
  if (!m_pPinContentArea || !m_pOptionsBar || !m_pPinRichEdit || !m_pPinMsgImg ||
      !m_pPinContentArea->IsVisible() || m_pPinRichEdit->GetWidth() == 0)
    return;
  int width = m_pOptionsBar->GetWidth() - kPinnedTextMargin;
  if (m_pPinMsgImg->IsVisible()) width -= kPinnedAvatarWidth;
  width -= kPinnedTextRightGap;
  const int lines = m_pPinRichEdit->GetLineCount();
  Vrel::CStringW result;
  if (!m_strPinnedSnippetName.IsEmpty() && lines >= 2) {
    Vrel::CStringW first = PinnedLine(*m_pPinRichEdit, 0);
    first.Trim();
    if (first.GetLength() < m_strPinnedSnippetName.GetLength() &&
        first.GetLength() > kPinnedFileCut)
      first = PinnedCutTail(first, kPinnedFileCut);
    result = first;
    for (int i = 1; i < lines; ++i) {
      if (!EndsWithBreak(PinnedLine(*m_pPinRichEdit, i - 1))) continue;
      Vrel::CStringW line = PinnedLine(*m_pPinRichEdit, i);
      if (i != lines - 1 && line.GetLength() > kPinnedFileCut)
        line = PinnedCutTail(line, kPinnedFileCut);
      result += u"\n" + line;
      break;
    }
  } else if (lines <= 2) {
    result = m_strPinnedText;
  } else {
    const Vrel::CStringW first = PinnedLine(*m_pPinRichEdit, 0);
    Vrel::CStringW second = PinnedLine(*m_pPinRichEdit, 1);
    second.Trim();
    second += u"...";
    // Measured off screen in the bar's window with the pinned text's font.
    DuiLib::CRichEditUI scratch;
    scratch.SetManager(m_pPinContentArea->GetManager(), nullptr, false);
    scratch.SetFont(m_pPinRichEdit->GetFont());
    scratch.SetMultiLine(true);
    scratch.SetText(second.GetString());
    const SIZE fit = scratch.GetFitContentSize(width);
    if (fit.cy > kPinnedOneLineFitHeight && second.GetLength() > kPinnedSecondLineCut)
      second = PinnedCutTail(second, kPinnedSecondLineCut);
    scratch.SetManager(nullptr, nullptr, false);
    result = first + second;
  }
  m_pPinRichEdit->SetText(result.GetString());
}
