#pragma once
// The hover bar over a message of a shown chat, as the host reads it off the message's row:
// what the demo prints at its hover picture.

#include <string>

namespace host {

// "hover bar on <message> of <session>: btn_emojireaction <shown|hidden>, btn_comment
// <shown|hidden>, btn_more <shown|hidden>" while the row holds the bar and the bar shows;
// "hover bar on <message> of <session>: not shown" otherwise.
void PrintHoverBar(const std::u16string& sessionId, const std::u16string& messageId);

}  // namespace host
