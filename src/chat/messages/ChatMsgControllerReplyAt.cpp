// The thread item whose reply box a point of the page falls in.

#include "chat/messages/ChatMsgController.h"
#include "chat/threads/MessageThreadItem.h"
#include "duilib/ControlUI.h"

CMessageThreadItem* CChatMsgController::FindReplyItemAtPoint(DuiLib::CControlUI* control,
                                                             Vrel::CStringW& messageId,
                                                             POINT point) {
  for (DuiLib::CControlUI* c = control; c; c = c->GetParent()) {
    auto* thread = dynamic_cast<CMessageThreadItem*>(c);
    if (!thread) continue;
    // Only a thread whose reply input shows takes what lands on it.
    if (!thread->GetActiveEditor() || !thread->AcceptsPoint(point)) return nullptr;
    messageId = thread->GetMessageId();
    return thread;
  }
  return nullptr;
}
