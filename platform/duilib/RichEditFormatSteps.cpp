// Formatting as a step of the undo stack: a change of the characters' or the paragraphs'
// formats is taken back and done again on its own, apart from the typing around it.
#include <algorithm>
#include <utility>
#include <vector>

#include "duilib/RichEditUI.h"

namespace DuiLib {

bool CRichEditUI::SameFormat(const TCharFormat& a, const TCharFormat& b) {
  return a == b && a.paraNumber == b.paraNumber;
}

std::vector<std::pair<long, CRichEditUI::TCharFormat>> CRichEditUI::FormatRuns(
    const TCharFormat* formats, long count) {
  std::vector<std::pair<long, TCharFormat>> runs;
  for (long i = 0; i < count; ++i) {
    if (!runs.empty() && SameFormat(runs.back().second, formats[i])) ++runs.back().first;
    else runs.emplace_back(1, formats[i]);
  }
  return runs;
}

void CRichEditUI::RecordFormatStep(long start, std::vector<TCharFormat> before,
                                   const TParaFormat* lastBefore, long selStart, long selEnd) {
  const long count = static_cast<long>(before.size());
  bool changed = lastBefore && !(*lastBefore == m_pfLast);
  const bool lastChanged = changed;
  for (long i = 0; i < count && !changed; ++i) {
    const TCharFormat& was = before[static_cast<size_t>(i)];
    const TCharFormat& is = m_aFormats[static_cast<size_t>(start + i)];
    changed = !SameFormat(was, is);
  }
  // Formatting that changed nothing is no step: undo would seem to do nothing.
  if (!changed) return;
  TUndoStep step;
  step.start = start;
  step.inText = count;
  step.formatRuns = FormatRuns(before.data(), count);
  step.kind = EditKind::Format;
  step.lastPara = lastChanged;
  if (lastChanged) step.otherLast = *lastBefore;
  step.selStart = selStart;
  step.selEnd = selEnd;
  m_aRedo.clear();
  m_aUndo.push_back(std::move(step));
  m_bTypingOpen = false;
}

void CRichEditUI::SwapFormatStep(TUndoStep& step) {
  TCharFormat* at = m_aFormats.data() + step.start;
  std::vector<std::pair<long, TCharFormat>> now = FormatRuns(at, step.inText);
  for (const auto& [count, format] : step.formatRuns) at = std::fill_n(at, count, format);
  step.formatRuns = std::move(now);
  if (step.lastPara) std::swap(m_pfLast, step.otherLast);
  ForgetLayout();
  const long oldStart = m_iSelStart, oldCaret = m_iCaret;
  m_iSelStart = step.selStart;
  m_iCaret = step.selEnd;
  m_cfInsert = TCharFormat{};
  m_bTypingOpen = false;
  NeedParentUpdate();
  Invalidate();
  RequestResizeIfChanged();
  SelectionMoved(oldStart, oldCaret);
}

}  // namespace DuiLib
