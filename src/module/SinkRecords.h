#pragma once
// Records the backend sinks build on their stack and send with a hub notification. They
// live only while the synchronous send runs: a handler copies every field it keeps.
// Numbers are 32-bit unless they carry a pointer; strings are the common library's wide
// string. The messenger hands some of its own records straight through (tagStringTriple,
// tagSessionNotifyParam, tagBuddyDetailRecord, tagMsgStateCopy); those are the messenger's
// types, so sender and handler share one layout whichever side filled them.

#include <cstdint>
#include <set>
#include <vector>

#include "host/AppSinkRecords.h"
#include "host/MessageTemplateRecords.h"
#include "host/MessengerRecords.h"
#include "vadorar/StringT.h"
#include "win32/WinTypes.h"

using ns_kavo_messager::tagSessionNotifyParam;
using ns_kavo_messager::tagStringTriple;

// The messenger's buddy detail, as kNotifyBuddyDetailResult carries it.
using tagBuddyDetailRecord = ns_kavo_messager::BuddyDetailRecord;
// A meeting or call event of a chat, as kNotifyMessageStateEvent carries it. Its block of three
// further values also travels separately as the first value of the notification.
using tagMsgStateCopy = ns_kavo_messager::MessageStateRecord;

// Four strings; which of them an event fills is told where it is sent.
struct tagStringQuad {
  Vrel::CStringW first;
  Vrel::CStringW second;
  Vrel::CStringW third;
  Vrel::CStringW fourth;
};

// One string and up to three values, zero where not set.
struct tagStringIntRecord {
  Vrel::CStringW text;
  int valueA = 0;
  int valueB = 0;
  int valueC = 0;
};

// A list of ids with two values.
struct tagStringListRecord {
  std::vector<Vrel::CStringW> list;
  int valueA = 0;
  int valueB = 0;
};

// A message or file state: two strings, then six values. X is never set by the sinks;
// D and E take the two halves of a 64-bit value (low, high) where an event has one.
struct tagMsgStateRecord {
  Vrel::CStringW first;
  Vrel::CStringW second;
  int valueA = 0;
  int valueB = 0;
  int valueC = 0;
  int valueX = 0;
  int valueD = 0;
  int valueE = 0;
};

// Kinds of tagFileEventInfo.
enum FileEventKind : int {
  FileEvent_Progress = 0,
  FileEvent_ProgressById = 1,
  FileEvent_InfoUpdated = 2,
  FileEvent_InfoRemoved = 3,
  FileEvent_Shared = 4,
  FileEvent_Uploaded = 5,
  FileEvent_Forwarded = 6,
  FileEvent_Removed = 7,
  FileEvent_Downloaded = 8,
  FileEvent_UploadCompleted = 9,
  FileEvent_ShareCompleted = 10,
  FileEvent_Reset = 11,
  FileEvent_Canceled = 12,  // also the event with a third id
  FileEvent_Deleted = 13,
  FileEvent_Failed = 14,
};

// A file event. P is a percentage in the progress kinds. The backend record is set only by
// the transfer-result kinds and is the messenger's own, valid during the send.
struct tagFileEventInfo {
  int kind = 0;
  Vrel::CStringW s0;
  std::set<Vrel::CStringW> sessions;
  Vrel::CStringW s1;
  Vrel::CStringW s2;
  Vrel::CStringW s3;
  Vrel::CStringW s4;
  int p = 0;
  int q = 0;
  int r = 0;
  const ns_kavo_messager::FileTransferResult* backendRecord = nullptr;
};

// A page of a session's files or images. Kind 0 is the page's state as the messenger counts
// it (the hub's first value is its request number); kind 1 the answer to a paged query of the
// session's shared files (the hub's first value is its error code): the request's id, the
// files' ids, and how many the server still holds (0 or less: none).
struct tagFileStatusRecord {
  Vrel::CStringW s0;
  int flag = 0;
  Vrel::CStringW s1;
  int v1 = 0;
  int v2 = 0;
  int v3 = 0;
  int v4 = 0;
  int v5 = 0;
  int recordKind = 0;
  Vrel::CStringW requestId;
  std::vector<Vrel::CStringW> fileIds;
  int64_t remainder = 0;
};
enum FileStatusRecordKind : int {
  FileStatus_PageState = 0,
  FileStatus_QueryAnswer = 1,
};

// Kinds of tagTransferProgressRecord.
enum TransferProgressKind : int {
  TransferProgress_Finished = 0,
  TransferProgress_Progress = 1,
  TransferProgress_Aborted = 2,
};

// Progress of a download by request.
struct tagTransferProgressRecord {
  int kind = 0;
  int w1 = 0;
  int w2 = 0;
  int w3 = 0;
  int w4 = 0;
};

// The outcome of a custom buddy-group action with its members.
struct tagCustomGroupResult {
  int code = 0;
  Vrel::CStringW first;
  Vrel::CStringW second;
  int value = 0;
  std::vector<Vrel::CStringW> members;
  int values1[4] = {0, 0, 0, 0};
  Vrel::CStringW third;
  Vrel::CStringW fourth;
  int values2[3] = {0, 0, 0};
};

// The sign-in window's events. The progress, string and account events are sent and live
// only while the send runs; the notice and the result are posted on the heap, owned by the
// hub until the handler that receives them takes them.
struct tagSignInProgressRecord {
  Vrel::CStringW first;
  int valueA = 0;
  int valueB = 0;
  Vrel::CStringW second;
};
struct tagSignInStringEvent {
  Vrel::CStringW first;
  int value = 0;
  Vrel::CStringW second;
};
struct tagSignInAccountEvent {
  Vrel::CStringW first;
  Vrel::CStringW second;
  int value = 0;
  Vrel::CStringW third;
};
struct tagSignInNoticeRecord {
  int value = 0;
  Vrel::CStringW first;
  Vrel::CStringW second;
};
// The heap copy of the app module's sign-in result, whole.
using tagSignInResultRecord = tagAppSignInResult;

// The outcome of a channel or group action as the listeners of 123 to 134 read it. G1 is
// the buddy the event is about, G3 the group; the other strings and values only pass
// through. Member entries keep their id, name and value.
struct tagGroupEventInfo {
  Vrel::CStringW g1;
  Vrel::CStringW g2;
  Vrel::CStringW g3;
  Vrel::CStringW g4;
  std::vector<ns_kavo_messager::GroupMemberEntry> members;
  std::vector<Vrel::CStringW> ids;
  LONGLONG time = 0;
  std::vector<ns_kavo_messager::GroupMemberEntry> changes;
  Vrel::CStringW text1;
  Vrel::CStringW text2;
  int v1 = 0;
  int v2 = 0;
  int v3 = 0;
  int v4 = 0;
  int u3 = 0;
  int u1 = 0;
  int u2 = 0;
  int y = 0;
  int w = 0;
};

// A thread's parent message arrived: its session and message, and the event's last value.
struct tagThreadParentRecord {
  Vrel::CStringW sessionId;
  Vrel::CStringW messageId;
  int value = 0;
};
