/*
 * Answers two questions about the reply box inside a message's thread by walking the controls of
 * the session's shown panel. The focus check climbs from the focused control to its parents, while
 * the report goes down from the message's row to the box, the comment list and the texts in them.
 * Both start from ShownMessagePanel, which also fills in the facts pointer the report needs to
 * find the row. Nothing is kept between calls, so the answers describe the controls as they stand
 * at that moment.
 */
#include "HostReplyBox.h"

#include <cstdio>

#include "HostUi.h"
#include "chat/messages/panel/MessagePanelFacts.h"
#include "duilib/ListUI.h"
#include "duilib/PaintManagerUI.h"
#include "duilib/UIlib.h"
#include "win32/Utf.h"

namespace host {

DuiLib::CContainerUI* ShownMessagePanel(const std::u16string& sessionId,
                                        IMessagePanelFacts** facts);

namespace {

// A missing container, a missing child and a child without text all give the same empty string, so
// callers cannot tell them apart.
std::string ReplyText(DuiLib::CContainerUI* in, const char16_t* name) {
  DuiLib::CControlUI* control = in ? in->FindSubControl(name) : nullptr;
  return control ? pt::Utf16ToUtf8(std::u16string(control->GetText().GetData())) : std::string();
}

}  // namespace

bool IsReplyBoxFocused(const std::u16string& sessionId) {
  IMessagePanelFacts* facts = nullptr;
  DuiLib::CContainerUI* panel = ShownMessagePanel(sessionId, &facts);
  DuiLib::CPaintManagerUI* manager = panel ? panel->GetManager() : nullptr;
  // The focus may sit on a control nested inside the box, so the parents are tried in turn until
  // the box's name turns up or the chain ends. Without a panel or a manager the loop does not run.
  for (DuiLib::CControlUI* c = manager ? manager->GetFocus() : nullptr; c; c = c->GetParent())
    if (std::u16string(c->GetName().GetData()) == u"comment_input_item") return true;
  return false;
}

bool PrintReplyBoxAfterSend(const std::u16string& sessionId, const std::u16string& messageId) {
  IMessagePanelFacts* facts = nullptr;
  if (!ShownMessagePanel(sessionId, &facts)) return false;
  // The facts pointer may be used here because a panel was found above. A message without a row
  // comes out of the cast as null and is reported as not shown.
  auto* row = dynamic_cast<DuiLib::CContainerUI*>(facts->GetMessageRow(messageId));
  auto* box = row ? dynamic_cast<DuiLib::CContainerUI*>(row->FindSubControl(u"comment_input_item"))
                  : nullptr;
  const std::string message = pt::Utf16ToUtf8(messageId);
  if (!box) {
    std::printf("reply box of %s in %s: not shown\n", message.c_str(),
                pt::Utf16ToUtf8(sessionId).c_str());
    return false;
  }
  const std::string text = ReplyText(box, u"chat_comment_edit_input");
  auto* comments = dynamic_cast<DuiLib::CListUI*>(row->FindSubControl(u"thread_comments_list"));
  const int count = comments ? comments->GetCount() : 0;
  std::string newest = "none";
  if (count > 0) {
    // A comment under the one before it from the same sender shows no name of its own.
    std::string sender;
    // Walks back from the newest comment to the nearest one that shows a name. With names "Ann",
    // "" and "" it starts at index 2, goes past 1 and stops at 0 with "Ann". If none shows a name,
    // the sender stays empty.
    for (int k = count - 1; k >= 0 && sender.empty(); --k)
      sender =
          ReplyText(dynamic_cast<DuiLib::CContainerUI*>(comments->GetItemAt(k)), u"lb_sendername");
    auto* last = dynamic_cast<DuiLib::CContainerUI*>(comments->GetItemAt(count - 1));
    newest = "\"" + ReplyText(last, u"edit_msg") + "\" from \"" + sender + "\"";
  }
  // The result tells that the box was found, not that it was cleared: text still in it is printed
  // in quotes and the answer is still true. The quoted temporary lives until printf returns, so
  // its c_str() stays valid for the call.
  std::printf("reply box of %s in %s after the send: %s; thread %s: %d comments, newest %s\n",
              message.c_str(), pt::Utf16ToUtf8(sessionId).c_str(),
              text.empty() ? "empty" : ("\"" + text + "\"").c_str(), message.c_str(), count,
              newest.c_str());
  return true;
}

}  // namespace host
