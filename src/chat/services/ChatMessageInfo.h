#pragma once
// The module's own copy of one chat message, filled in one pass from the messenger's message
// (CChatSessionService::FillMessageRecord). It owns everything it holds and refers to no
// backend object, so it stays valid after the message is gone and copies freely.

#include <cstdint>
#include <utility>
#include <vector>

#include "chat/services/ChatFileRecords.h"
#include "host/MessengerRecords.h"
#include "vadorar/StringT.h"
#include "win32/WinTypes.h"

using ns_kavo_messager::MentionItem;
using ns_kavo_messager::MentionList;
// One style item of a message (a file or picture inside its text among them), keyed by its
// style kind in the message's style map; rangeStart is its position, rangeTextB a file
// item's name or path.
using MessageStyleItem = ns_kavo_messager::StyleRange;

// One marked span of the message text.
struct MessageSpanInfo {
  UINT start = 0;
  UINT end = 0;
  UINT styleKind = 0;  // a kind code or a mask of font styles
  UINT styleValue = 0;
  Vrel::CStringW textA;
  Vrel::CStringW textB;
};
// The backend's span as the module keeps it (the backend holds the two texts the other way
// round).
MessageSpanInfo ToMessageSpanInfo(const ns_kavo_messager::StyleSpan& span);

// What the search result views fill in; the fill leaves it alone.
struct SearchMatchBlock {
  Vrel::CStringW text;
  UINT matchKind = 4;
  Vrel::CStringW textA;
  Vrel::CStringW textB;
  std::vector<std::pair<UINT, UINT>> ranges;
};

// Message kinds as the fill and the message views tell them apart.
enum ChatMessageKind : UINT {
  ChatKind_Text = 0,
  ChatKind_Picture = 1,
  ChatKind_Voice = 2,
  ChatKind_PictureB = 5,
  ChatKind_PictureC = 6,
  ChatKind_VoiceB = 7,
  ChatKind_File = 10,
  ChatKind_Gif = 12,
  ChatKind_CodeSnippet = 13,
  ChatKind_ExternalFile = 15,
  ChatKind_Hidden = 16,
};

struct ChatMessageInfo {
  Vrel::CStringW sessionId;
  Vrel::CStringW messageId;
  Vrel::CStringW linkedId;
  Vrel::CStringW auxText;
  Vrel::CStringW bodyText;
  Vrel::CStringW imagePath;
  int64_t sendTime = -1;  // seconds since 1970
  int64_t threadTime = 0;
  int64_t serverTime = 0;
  int64_t auxTime = 0;
  Vrel::CStringW senderJid;
  Vrel::CStringW senderName;
  Vrel::CStringW gifId;
  UINT state = 0;  // 3: the placeholder of an unusable message
  UINT kind = 0;
  int64_t scaledValue = 0;
  UINT isOwn = 0;
  UINT isSpecialKind = 0;
  UINT specialKindSeen = 0;
  UINT voiceValue = 0;
  UINT localState = 0;
  std::vector<Vrel::CStringW> textList;
  MentionList mentions;
  StyleRangeMap styleRanges;
  std::vector<MessageSpanInfo> styles;
  UINT auxValue = 0;
  Vrel::CStringW filePath;
  UINT mediaState = 0;
  UINT fileNameValue = 0;
  UINT transferValueA = 0;
  UINT transferValueB = 0;
  UINT transferValueC = 0;
  UINT fileDisplayState = 0;
  ChatFileInfo file;
  UINT isUsable = 1;
  UINT isPinned = 0;
  UINT linkedCount = 0;
  SearchMatchBlock searchMatch;
  UINT markA = 0;
  UINT markB = 0;
  UINT markC = 0;
  UINT markD = 0;
  UINT markE = 0;
  UINT viewValueA = 0;
  UINT viewValueB = 0;
  UINT viewValueC = 0;
  bool viewFlag = false;
  int64_t viewTime = 0;
  UINT auxValue2 = 0;
  // The fields the chat views add to the record. The fill sets those the message answers
  // (times, thread, file state, notice kind, the withdrawn mark, the thread marks); the others
  // belong to the views and the local notices that write them.
  int64_t sortTime = 0;     // the server time in ms
  Vrel::CStringW threadId;  // a reply's thread root
  UINT contentState = 0;    // the file's state: 4 not available, 5 failed
  // The content's protection flag and the protected content's state (2 and 7 readable).
  UINT protectedFlag = 0;
  UINT protectedState = 0;
  UINT noticeKind = 0;  // 1 backend notices, 4 date lines
  // A local notice, which the backend never holds, carries 1 and 2 here.
  UINT localNoticeA = 0;
  UINT localNoticeB = 0;
  UINT placeholderFlag = 0;
  // The backend message's thread-reply mark and second thread mark.
  UINT threadReply = 0;
  UINT threadFlagB = 0;
  UINT threadRootDeleted = 0;
  UINT threadRootError = 0;
  UINT itemOption = 0;  // passed to text items unchanged
  UINT textOption = 0;
  UINT badgeFlag = 0;
  UINT skipReplyWait = 0;  // a reply shown without waiting for its thread root
  // 1 for a message withdrawn by its sender that is still available.
  UINT withdrawnMark = 0;
  // 1 for a message the backend no longer holds the content of (withdrawn or not).
  UINT unavailableMark = 0;
  int64_t jumpTime = 0;  // the time a jump target is shown at
  // Set by the message events, not by the fill: the event's 64-bit value, and 1 for a
  // message that has just arrived.
  int64_t eventValue = 0;
  int arrivalMark = 0;
  // ---- unread threads ----
  // The thread's key: a comment's root server time (0 when the session lacks the root),
  // else the message's own server time.
  int64_t threadKey = 0;
  // The message's thread keeps a position of its own (IMessengerMessage::HasThreadPosition).
  int64_t threadPosition = 0;
  // What the compose box's send fills in: the session was encrypted, the record is the
  // panel's own copy of what it sent, the birthday test's result, and the mark that this
  // panel sent it.
  UINT isEncrypted = 0;
  UINT isLocalRecord = 0;
  int isBirthdayGreeting = 0;
  BYTE sentByPanel = 0;
  // The backend message's second attribute: nonzero, the message starts no birthday shower.
  UINT skipsEffectTest = 0;
  // The backend's thread state of the message (IMessengerMessage::GetThreadState).
  UINT threadState = 0;
};
