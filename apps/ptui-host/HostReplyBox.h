#pragma once
// What the demo host tells of a thread's reply box: whether it holds the focus (a Return
// there sends a reply, not the compose box's message) and the thread after a reply went.

#include <string>

namespace host {

// True when the focus of the session's shown panel lies in a thread's reply box.
bool IsReplyBoxFocused(const std::u16string& sessionId);
// "reply box of <message> in <session> after the send: <empty|"text">; thread <message>:
// <n> comments, newest "<text>" from "<sender>""; false when the row is not shown.
bool PrintReplyBoxAfterSend(const std::u16string& sessionId, const std::u16string& messageId);

}  // namespace host
