// The reaction rows of the shown chat, as a reader of its controls sees them.

#include "HostReactions.h"

#include <cstdio>
#include <string>

#include "chat/messages/panel/MessagePanelFacts.h"
#include "duilib/UIlib.h"
#include "emoji/reactions/ReactionRowFacts.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

namespace host {

// Declared by hand here, so the parameter lists must stay the same as in the definitions, or the
// link fails.
DuiLib::CContainerUI* AnyShownMessagePanel(IMessagePanelFacts** facts);
DuiLib::CListUI* MessageListOf(DuiLib::CContainerUI* panel);

namespace {

// The first shown reaction row under the control.
IReactionRowFacts* ShownReactionRowIn(DuiLib::CControlUI* control) {
  // A hidden control ends the search for its whole subtree, so a row inside a hidden container is
  // not found even if its own flag says visible.
  if (!control || !control->IsVisible()) return nullptr;
  // The cast is unchecked: it relies on a control that answers to this name handing out exactly an
  // IReactionRowFacts pointer.
  if (auto* facts = static_cast<IReactionRowFacts*>(control->GetInterface(kReactionRowFacts)))
    return facts;
  auto* container = dynamic_cast<DuiLib::CContainerUI*>(control);
  for (int i = 0; container && i < container->GetCount(); ++i)
    if (IReactionRowFacts* facts = ShownReactionRowIn(container->GetItemAt(i))) return facts;
  return nullptr;
}

}  // namespace

void PrintReactionRows() {
  IMessagePanelFacts* facts = nullptr;
  DuiLib::CListUI* list = MessageListOf(AnyShownMessagePanel(&facts));
  if (!list) return;
  const RECT view = list->GetPos();
  for (int i = 0; i < list->GetCount(); ++i) {
    DuiLib::CControlUI* row = list->GetItemAt(i);
    RECT overlap{};
    const RECT pos = row ? row->GetPos() : RECT{};
    // IntersectRect answers zero when the overlap has no area. With a view from y 100 to 500, a
    // row from 500 to 540 merely touches the edge and is skipped; one from 490 to 530 is reported.
    if (!row || !row->IsVisible() || !::IntersectRect(&overlap, &pos, &view)) continue;
    IReactionRowFacts* reactions = ShownReactionRowIn(row);
    if (!reactions) continue;
    std::string line;
    for (const ReactionChipFact& chip : reactions->GetReactionChips()) {
      if (!line.empty()) line += ", ";
      line += pt::Utf16ToUtf8(chip.shortName.empty() ? chip.emoji : chip.shortName) + " " +
              pt::Utf16ToUtf8(chip.countText) + (chip.own ? " own" : " other");
    }
    // A row whose chips are all gone would otherwise print a heading with nothing after it.
    if (line.empty()) continue;
    std::printf("reactions of %s in %s: %s\n",
                pt::Utf16ToUtf8(reactions->GetReactionMessageId()).c_str(),
                pt::Utf16ToUtf8(reactions->GetReactionSessionId()).c_str(), line.c_str());
  }
}

}  // namespace host
