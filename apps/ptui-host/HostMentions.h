#pragma once
// What the demo host tells of the compose box's mention list: the rows it shows, and the
// compose box with the mention the user chose.

#include <string>

namespace host {

// "mention list of <session>: " and each shown row's kind and name, the highlighted one
// marked; false when the list is not shown.
bool PrintMentionList(const std::u16string& sessionId);
// "compose box of <session> after the mention: " with the text and each mention's id, range
// and kind; false when the session's panel is not shown.
bool PrintComposeAfterMention(const std::u16string& sessionId);

}  // namespace host
