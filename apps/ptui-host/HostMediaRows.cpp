/*
 * Reads the rows of a chat's message list that are on screen and prints what the media rows among
 * them show. PrintMediaRows reaches the list through the session's shown panel, drops the rows
 * outside the list's view and asks each remaining row for its media interface. A row that hands
 * one over is printed by PrintMediaRow, and the others are passed over.
 */
#include "HostMediaRows.h"

#include <cstdio>
#include <string>

#include "chat/items/MediaRowFacts.h"
#include "chat/messages/panel/MessagePanelFacts.h"
#include "duilib/UIlib.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

namespace host {

DuiLib::CContainerUI* ShownMessagePanel(const std::u16string& sessionId,
                                        IMessagePanelFacts** facts);
DuiLib::CListUI* MessageListOf(DuiLib::CContainerUI* panel);

namespace {

// The row meets the list's view.
bool MediaRowOnScreen(DuiLib::CControlUI* row, const RECT& view) {
  if (!row || !row->IsVisible()) return false;
  RECT overlap{};
  const RECT pos = row->GetPos();
  // IntersectRect succeeds only for a non-empty overlap: with a view from 100 to 500, a row from
  // 60 to 100 is off screen, and one from 60 to 101 is on.
  return ::IntersectRect(&overlap, &pos, &view) != FALSE;
}

void PrintMediaRow(const IMediaRowFacts& facts) {
  const std::u16string shown = facts.GetMediaShownText();
  const std::string what = shown.empty() ? std::string() : " (" + pt::Utf16ToUtf8(shown) + ")";
  std::printf("  %s %s: %s%s\n", pt::Utf16ToUtf8(facts.GetMediaKind()).c_str(),
              pt::Utf16ToUtf8(facts.GetMediaName()).c_str(),
              pt::Utf16ToUtf8(facts.GetMediaStateName()).c_str(), what.c_str());
}

}  // namespace

void PrintMediaRows(const std::u16string& sessionId) {
  IMessagePanelFacts* facts = nullptr;
  DuiLib::CContainerUI* panel = ShownMessagePanel(sessionId, &facts);
  DuiLib::CListUI* list = MessageListOf(panel);
  if (!list) return;
  std::printf("media rows of %s:\n", pt::Utf16ToUtf8(sessionId).c_str());
  const RECT view = list->GetPos();
  for (int i = 0; i < list->GetCount(); ++i) {
    DuiLib::CControlUI* row = list->GetItemAt(i);
    if (!MediaRowOnScreen(row, view)) continue;
    if (auto* media = static_cast<IMediaRowFacts*>(row->GetInterface(kMediaRowFacts)))
      PrintMediaRow(*media);
  }
}

}  // namespace host
