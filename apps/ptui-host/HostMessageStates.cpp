/*
 * Prints single rows of a shown chat: a message row after its edit, and the file rows of a given
 * name with their transfer state and progress. PrintEditedRow gets its row from the panel by
 * message id, while PrintFileRow walks the whole list and compares names, without regard to what
 * is scrolled into view.
 */
#include "HostMessageStates.h"

#include <cstdio>
#include <string>

#include "chat/items/MediaRowFacts.h"
#include "chat/messages/panel/MessagePanelFacts.h"
#include "duilib/UIlib.h"
#include "win32/Utf.h"

namespace host {

DuiLib::CContainerUI* ShownMessagePanel(const std::u16string& sessionId,
                                        IMessagePanelFacts** facts);
DuiLib::CListUI* MessageListOf(DuiLib::CContainerUI* panel);

void PrintEditedRow(const std::u16string& sessionId, const std::u16string& messageId) {
  IMessagePanelFacts* facts = nullptr;
  if (!ShownMessagePanel(sessionId, &facts) || !facts) return;
  auto* row = dynamic_cast<DuiLib::CContainerUI*>(facts->GetMessageRow(messageId));
  DuiLib::CControlUI* body = row ? row->FindSubControl(u"edit_msg") : nullptr;
  // A null row also ends here, because it leaves body null; the lookup of the time label below
  // relies on that.
  if (!body) return;
  DuiLib::CControlUI* time = row->FindSubControl(u"lb_msgtime");
  // The edit mark stands in brackets after the time.
  const std::u16string timeText = time ? std::u16string(time->GetText().GetData()) : u"";
  // The space and bracket together are the mark: "10:15 (edited)" has it, "10:15" does not, and a
  // row without a time label counts as not edited.
  const bool edited = timeText.find(u" (") != std::u16string::npos;
  std::printf("message row %s of %s after the edit: \"%s\"%s\n", pt::Utf16ToUtf8(messageId).c_str(),
              pt::Utf16ToUtf8(sessionId).c_str(),
              pt::Utf16ToUtf8(std::u16string(body->GetText().GetData())).c_str(),
              edited ? " (edited)" : "");
}

void PrintFileRow(const std::u16string& sessionId, const std::u16string& fileName) {
  IMessagePanelFacts* facts = nullptr;
  DuiLib::CListUI* list = MessageListOf(ShownMessagePanel(sessionId, &facts));
  if (!list) return;
  for (int i = 0; i < list->GetCount(); ++i) {
    DuiLib::CControlUI* row = list->GetItemAt(i);
    auto* media = row ? static_cast<IMediaRowFacts*>(row->GetInterface(kMediaRowFacts)) : nullptr;
    // The kind is compared as well, so a picture of the same name is passed over. The loop goes on
    // after a match, and two files of one name give two lines.
    if (!media || media->GetMediaKind() != u"file" || media->GetMediaName() != fileName) continue;
    std::printf("file row %s of %s: state %d, progress %d\n", pt::Utf16ToUtf8(fileName).c_str(),
                pt::Utf16ToUtf8(sessionId).c_str(), media->GetMediaTransferState(),
                media->GetMediaProgress());
  }
}

}  // namespace host
