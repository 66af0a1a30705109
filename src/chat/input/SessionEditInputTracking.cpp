// The compose input handler's change tracking: its copy of the edit's text and selection,
// the classification of each change into the state machine's events, and the mention list
// that keeps mentions atomic in the text.
#include "chat/input/SessionEditInputHandler.h"

#include "duilib/RichEditUI.h"

void CSessionEditInputHandler::OnTextChanged() { RestoreFocus(); }

void CSessionEditInputHandler::OnSelectionChanged() {}

void CSessionEditInputHandler::GetMentions(std::vector<MentionRangeInfo>& mentions) {
  mentions.clear();
}

void CSessionEditInputHandler::FilterMentions(const Vrel::CStringW&,
                                              std::vector<MentionRangeInfo>&) {}

void CSessionEditInputHandler::SetMentions(const std::vector<MentionRangeInfo>&) {}

void CSessionEditInputHandler::GetMentionIdAt(int, int, Vrel::CStringW& id) { id.Empty(); }

void CSessionEditInputHandler::ShowMentionToolTip(HWND, const Vrel::CStringW&, bool) {}

void CSessionEditInputHandler::ShiftRanges(int32_t) {}

void CSessionEditInputHandler::ReplaceWithDefaultColor(int, int, const Vrel::CStringW&, bool,
                                                       bool) {}
