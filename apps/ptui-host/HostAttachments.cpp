/*
 * Joins what the shown message panel reports about one message's files into a single stdout line;
 * the panel supplies the facts, and this code only formats them.
 */
#include "HostAttachments.h"

#include <cstdio>
#include <vector>

#include "chat/messages/panel/MessagePanelFacts.h"
#include "duilib/UIlib.h"
#include "win32/Utf.h"

namespace host {

DuiLib::CContainerUI* ShownMessagePanel(const std::u16string& sessionId,
                                        IMessagePanelFacts** facts);

void PrintAttachments(const std::u16string& sessionId, const std::u16string& messageId) {
  const std::string session = pt::Utf16ToUtf8(sessionId);
  const std::string message = pt::Utf16ToUtf8(messageId);
  IMessagePanelFacts* facts = nullptr;
  // Both are tested, since facts is read below; a chat that is not shown gets its own line rather
  // than "none", which stands for an empty fact list.
  if (!ShownMessagePanel(sessionId, &facts) || !facts) {
    std::printf("attachments of %s in %s: the chat is not shown\n", message.c_str(),
                session.c_str());
    return;
  }
  const std::vector<IMessagePanelFacts::AttachmentFact> shown =
      facts->GetAttachmentFacts(messageId);
  std::string line;
  for (const IMessagePanelFacts::AttachmentFact& fact : shown) {
    if (!line.empty()) line += ", ";
    // Holds 511 bytes and the terminator; snprintf cuts a longer entry there instead of
    // overrunning the buffer.
    char text[512];
    if (fact.picture)
      std::snprintf(text, sizeof text, "picture %s (%dx%d, corner mode %d)",
                    pt::Utf16ToUtf8(fact.name).c_str(), fact.width, fact.height, fact.corner);
    else
      std::snprintf(text, sizeof text, "file %s (\"%s\", state %d)",
                    pt::Utf16ToUtf8(fact.name).c_str(), pt::Utf16ToUtf8(fact.sizeLine).c_str(),
                    fact.state);
    line += text;
  }
  std::printf("attachments of %s in %s: %s\n", message.c_str(), session.c_str(),
              line.empty() ? "none" : line.c_str());
}

}  // namespace host
