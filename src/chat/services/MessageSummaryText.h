#pragma once
// The one-line text that stands for a message where the message itself is not drawn: the
// last-message line of a chat list row and the body of a new-message toast. It is plain
// text; names and file names from other users appear as written.

#include "host/MessengerRecords.h"
#include "vadorar/StringT.h"

struct ChatMessageInfo;

// By the message's kind: its text, a picture, voice or card text, a code snippet's
// "{name}", an outside file's name, the files summary of a text with files, a member
// notice with the member's name; the body text when that leaves nothing. Empty without the
// session service, for a message the session does not hold and for a sender without an
// entry (tagBuddyItemData).
Vrel::CStringW GetMessageSummaryText(const ChatMessageInfo& record);

// The summary of a text with files and pictures in it, counted from its style items (each
// position once); a file is named by the file-name part of its stored path.
Vrel::CStringW GetFilesSummaryText(const Vrel::CStringW& bodyText,
                                   const ns_kavo_messager::StyleRangeMap& styles);
