#pragma once
// Records the chat data manager keeps for the session service and the chat views.

#include <cstdint>

#include "chat/threads/MsgCheckInfo.h"
#include "vadorar/StringT.h"
#include "win32/WinTypes.h"

// A shared message whose final form arrives later, stored under a GUID text until then.
// Copying copies every field.
// A content check the user has not answered yet, kept under its check id until the message
// is sent anyway or the check is dropped.
struct PendingContentCheck {
  Vrel::CStringW sessionId;
  Vrel::CStringW messageId;
  tagMsgCheckInfo info;
  // The user's answer to the check's dialog; -1 until there is one.
  int answer = -1;
};

struct PendingShareRecord {
  Vrel::CStringW reserved;  // left empty
  Vrel::CStringW sourceText;
  Vrel::CStringW messageId;
  // The peer's or the session's display name.
  Vrel::CStringW displayName;
  Vrel::CStringW sourceTextB;
  Vrel::CStringW sourceTextC;
  UINT state = 0;
  // Milliseconds since 1970.
  int64_t createdMs = 0;
  Vrel::CStringW sessionId;
  // "groupchat" for a group, "chat" otherwise.
  Vrel::CStringW chatType;
  double value = 0.0;
};

// The quiet hours as the conference process writes them; see ParseDoNotDisturbText.
struct DoNotDisturbText {
  bool flag = false;
  int startHour = 0;
  int startMinute = 0;
  int endHour = 0;
  int endMinute = 0;
};

// A chat asked for from outside the client, as the module frame keeps it for the chat
// manager, which takes it once: the chat's JID, the request's id, a text, the request's kind
// (from 102) and an address to invite when the JID is unknown.
struct ChatLaunchRecord {
  Vrel::CStringW jid;
  Vrel::CStringW requestId;
  Vrel::CStringW text;
  int kind = 102;
  Vrel::CStringW address;
};

// A call asked for the same way: the request it answers (id and kind) and whom to call (a
// JID, or a key that names the contact).
struct ChatCallRequest {
  Vrel::CStringW requestId;
  int kind = 0;
  Vrel::CStringW jid;
  Vrel::CStringW key;
};
