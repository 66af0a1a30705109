// CRichEditUI's HTML content: the subset parsed by ParseHtmlSubset becomes the text with its
// formats and link runs.

#include "duilib/RichEditHtml.h"
#include "duilib/RichEditUI.h"
#include "duilib/Win32Deps.h"

namespace DuiLib {

// Sets the plain text first, then writes the spans over its formats. A null html gives empty
// content.
void CRichEditUI::SetHtmlText(LPCTSTR html) {
  THtmlSubset content = ParseHtmlSubset(html ? std::u16string_view(html) : std::u16string_view());
  SetText(content.text.c_str());
  // SetText dropped what a character may have set; the spans are set directly, one pass.
  const long length = GetTextLength();
  for (const THtmlSubsetSpan& span : content.spans) {
    CHARFORMAT2W cf = {};
    cf.cbSize = sizeof(cf);
    cf.dwMask = CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE | CFM_LINK;
    cf.dwEffects = (span.bold ? CFE_BOLD : 0) | (span.italic ? CFE_ITALIC : 0) |
                   (span.underline ? CFE_UNDERLINE : 0) | (span.link >= 0 ? CFE_LINK : 0);
    // The text held may be shorter than the parsed one; the clip keeps the index inside the
    // formats.
    const long end = span.end < length ? span.end : length;
    for (long i = span.start; i < end; ++i) m_aFormats[static_cast<size_t>(i)].Apply(cf);
    if (span.link < 0 || span.start >= end) continue;
    // Spans of one link that touch become one run: "one <b>two</b>" inside a link gives 0 to 4 and
    // 4 to 7, kept as 0 to 7.
    if (!m_aHtmlLinkRuns.empty() && m_aHtmlLinkRuns.back().index == span.link &&
        m_aHtmlLinkRuns.back().end == span.start) {
      m_aHtmlLinkRuns.back().end = end;
    } else {
      m_aHtmlLinkRuns.push_back({span.start, end, span.link});
    }
  }
  m_aHtmlLinks = std::move(content.links);
  // The formats were written directly, so a kept layout would show the old ones.
  ForgetLayout();
  Invalidate();
}

CDuiString CRichEditUI::GetHtmlLinkAddress(int index) const {
  if (index < 0 || index >= GetHtmlLinkCount()) return CDuiString();
  return CDuiString(m_aHtmlLinks[static_cast<size_t>(index)].c_str());
}

// The end is exclusive: a run 0 to 7 holds position 6 but not 7.
int CRichEditUI::HtmlLinkAt(long cp) const {
  for (const THtmlLinkRun& run : m_aHtmlLinkRuns)
    if (cp >= run.start && cp < run.end) return run.index;
  return -1;
}

int CRichEditUI::HtmlLinkAtPoint(POINT pt) {
  // Without links no layout is needed for the answer.
  if (m_aHtmlLinkRuns.empty()) return -1;
  TCharBox box = {0, {0, 0, 0, 0}};
  return BoxAtPoint(pt, box) ? HtmlLinkAt(box.cp) : -1;
}

}  // namespace DuiLib
