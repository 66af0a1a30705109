// The messenger face: messages, pins, files and transfers, and the later events.

#include "module/YLPTUIMessengerSink.h"

#include "account/dialogs/SimpleDlgParams.h"
#include "chat/IPTUIChatManager.h"
#include "chat/ResourceIds.h"
#include "chat/messages/ChatMsgController.h"
#include "chat/messages/panel/ChatMsgPanel.h"
#include "chat/services/ChatFileRecords.h"
#include "chat/services/ISessionService.h"
#include "controls/ResourceIds.h"
#include "host/IKavoMessenger.h"
#include "host/IMessengerBuddy.h"
#include "host/IUserProfile.h"
#include "host/IWebFile.h"
#include "host/IYLPTAppAPI.h"
#include "module/ModuleAccessors.h"
#include "module/MethodInvokeManager.h"
#include "module/NotificationIds.h"
#include "module/ResourceIds.h"
#include "module/ResourceText.h"
#include "module/NotificationCenter.h"
#include "module/SinkRecords.h"
#include "module/YLWndContainer.h"
#include "skarn/LoadResString.h"
#include "vadorar/Time.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

using namespace ns_kavo_messager;

namespace {

// The buddy notice that names who accepted the user's contact request.
constexpr int kBuddyNoticeAccepted = 12;
// The leave notice's countdown, and the command of its restart button.
constexpr int kLeaveCountdownSeconds = 20;
constexpr DLG_CMD_CODE kCommandRestartNow = 58;

// The result is a bit pattern, not a quantity. For 5000000000 the low half is 705032704 and the
// high half 1, but a low half with its top bit set comes out negative, so it has to be made
// unsigned again before the halves are joined.
int Low32(LONGLONG value) {
  return static_cast<int>(static_cast<uint32_t>(static_cast<uint64_t>(value)));
}
// Shifts an unsigned value, so zeros come in from the top and the sign plays no part. For -1 both
// halves are all ones, and each returns -1.
int High32(LONGLONG value) {
  return static_cast<int>(static_cast<uint32_t>(static_cast<uint64_t>(value) >> 32));
}

// A 64-bit argument that the records keep as two adjacent 32-bit halves.
tagStringTriple MakeTriple(const WCHAR* first, const WCHAR* second, LONGLONG value = 0) {
  // A null string leaves its field at the default. The halves go in as unsigned values, low in
  // valueA and high in valueB, and are both 0 for callers that pass no value. The third string is
  // left for OnMessageArrived to fill.
  tagStringTriple triple;
  if (first) triple.first = first;
  if (second) triple.second = second;
  triple.valueA = static_cast<uint32_t>(Low32(value));
  triple.valueB = static_cast<uint32_t>(High32(value));
  return triple;
}

// Puts the time into valueD (low half) and valueE (high half), not into valueA and valueB as
// MakeTriple does. Those two and valueC are for OnFileTransferProgress, so the layouts must not be
// mixed up.
tagMsgStateRecord MakeMsgState(const WCHAR* first, const WCHAR* second, LONGLONG time) {
  tagMsgStateRecord record;
  record.first = first;
  record.second = second;
  record.valueD = Low32(time);
  record.valueE = High32(time);
  return record;
}

// What s1 and s2 hold depends on the kind. Progress events carry file id and session id, Forwarded
// events file id and file name, and the Deleted, InfoUpdated and InfoRemoved events a null s1 with
// the file id in s2. Listeners must look at the kind before reading either.
tagFileEventInfo MakeFileEvent(int kind, const WCHAR* s1, const WCHAR* s2, int percent = 0) {
  tagFileEventInfo event;
  event.kind = kind;
  event.s1 = s1;
  event.s2 = s2;
  event.p = percent;
  return event;
}

// Both custom-group results reach the handlers of 369 as the module's one record.
void SendCustomGroupResult(const CustomGroupResult& result) {
  // Both callers filter out code 0 first, so this record reports failures. The code travels inside
  // it while the second hub value stays 0, and the request id is stored twice, as second and as
  // fourth.
  tagCustomGroupResult record;
  record.code = result.code;
  record.first = result.groupId;
  record.second = result.requestId;
  record.value = result.result;
  for (const std::u16string& member : result.members) record.members.emplace_back(member);
  record.third = result.name;
  record.fourth = result.requestId;
  SendHub<kNotifyCustomGroupResult>(&record, 0);
}

// The first value is the result and the second the event. Handlers that have no result to report
// pass 0, which therefore does not prove success by itself: the kind has to be read with it.
void SendFileEvent(int value, const tagFileEventInfo& event) {
  SendHub<kNotifyFileEvent>(value, &event);
}

// The download id is the first value, and the record's kind says which numbers are filled: w1 to
// w3 for progress, w4 for a finished download, none for an aborted one.
void SendTransferProgress(INT_PTR downloadId, const tagTransferProgressRecord& record) {
  SendHub<kNotifyTransferProgress>(downloadId, &record);
}

tagFileStatusRecord MakeFileStatus(const WCHAR* s0, int flag, int v1, int v2, int v3, int v4,
                                   int v5) {
  // Leaves recordKind at its default; only OnSessionFileQueryAnswered sets it. The flag is 1 for
  // both file pages and 0 for the image page, which is how listeners of the shared notification
  // tell them apart.
  tagFileStatusRecord record;
  record.s0 = s0;
  record.flag = flag;
  record.v1 = v1;
  record.v2 = v2;
  record.v3 = v3;
  record.v4 = v4;
  record.v5 = v5;
  return record;
}

// Also used by the failure handlers, since they report the same kinds as the completed ones. A
// listener must judge by the result value, because 100 here means only that the transfer has
// ended.
constexpr int kPercentDone = 100;

// A pin action the backend refused: a red tip on the main window for three seconds, with a
// close button.
void ShowFailureTip(UINT textId) {
  constexpr int kErrorKind = 2;
  constexpr int kTimeoutMs = 3000;
  CYLWndContainer::GetInstance()->ShowTipOnMainFrame(Skarn::LoadResStringEx(textId, -1), kErrorKind,
                                                     kTimeoutMs, Vrel::CString(), 0, nullptr,
                                                     Vrel::CString(), false, 0, true);
}

}  // namespace

// ---- Pinned messages ----

int CYLPTUIMessengerSink::OnMessagePinned(const PinEventRecord& event) {
  // The tip does not replace the event. A refused pin is still sent with its result inside the
  // record, so listeners have to check that before they show the message as pinned.
  if (event.result != 0) ShowFailureTip(controls_res::kStringPinFailedTip);
  SendHub<kNotifyMessagePinned>(&event, 0);
  return 0;
}

int CYLPTUIMessengerSink::OnMessageUnpinned(const PinEventRecord& event) {
  if (event.result != 0) ShowFailureTip(controls_res::kStringUnpinFailedTip);
  SendHub<kNotifyMessageUnpinned>(&event, 0);
  return 0;
}

int CYLPTUIMessengerSink::OnPinRemoved(const PinEventRecord& event) {
  if (event.result != 0) ShowFailureTip(controls_res::kStringPinRemoveFailedTip);
  // Depends on alsoUnpinned alone, not on the result. When it is set, listeners hear of the
  // unpinned message before they hear that the pin is removed.
  if (event.alsoUnpinned != 0) SendHub<kNotifyMessageUnpinned>(&event, 0);
  SendHub<kNotifyPinRemoved>(&event, 0);
  return 0;
}

int CYLPTUIMessengerSink::OnPinStatesChanged(
    INT_PTR, INT_PTR state, const std::map<std::u16string, std::u16string>& bySession) {
  // Sends one event per session in key order, all with the same state. The mapped strings are not
  // read, and an empty map sends nothing.
  for (const auto& entry : bySession) {
    const std::u16string key = entry.first;
    SendHub<kNotifyPinStateChanged>(key.c_str(), state);
  }
  return 0;
}

// The anchor is a by-value parameter, so overwriting it leaves the caller's number alone. With an
// anchor of 1700 the listener gets 1700 when showTip is 0, and -1 when it is not.
int CYLPTUIMessengerSink::OnPinHistorySynced(INT_PTR, int showTip, const WCHAR* sessionId, INT_PTR,
                                             LONGLONG anchor) {
  // A failed sync tells the listener to give up the anchor and load from the start.
  if (showTip != 0) {
    ShowFailureTip(controls_res::kStringPinHistoryFailedTip);
    anchor = -1;
  }
  // Passes the address of this function's own parameter, so a listener that needs the anchor later
  // must copy the number during the send.
  SendHub<kNotifyPinHistorySynced>(sessionId, &anchor);
  return 0;
}

// ---- Messages ----

int CYLPTUIMessengerSink::OnMessageUpdated(const WCHAR* sessionId, const WCHAR* messageId,
                                           int result) {
  const tagStringTriple triple = MakeTriple(sessionId, messageId);
  SendHub<kNotifyMessageUpdated>(result, &triple);
  return 0;
}

int CYLPTUIMessengerSink::OnMessageSendResult(const WCHAR* sessionId, const WCHAR* messageId,
                                              LONGLONG serverTime, int result) {
  // A failure can also come through OnMessageSendFailed, which sends this same notification with
  // kMessengerFailedResult, so listeners need just one handler for both outcomes.
  const tagStringTriple triple = MakeTriple(sessionId, messageId, serverTime);
  SendHub<kNotifyMessageSendResult>(result, &triple);
  return 0;
}

int CYLPTUIMessengerSink::OnMessageEditResult(const WCHAR* sessionId, const WCHAR* messageId,
                                              LONGLONG serverTime, int result) {
  const tagStringTriple triple = MakeTriple(sessionId, messageId, serverTime);
  SendHub<kNotifyMessageEditResult>(result, &triple);
  return 0;
}

int CYLPTUIMessengerSink::OnMessageArrived(const WCHAR* sessionId, const WCHAR* senderJid,
                                           const WCHAR* messageId) {
  // The listeners read the message id second and the other id third.
  tagStringTriple triple = MakeTriple(sessionId, messageId);
  // A null sender leaves the third string at its default, and the event is still sent.
  if (senderJid) triple.third = senderJid;
  SendHub<kNotifyMessageArrived>(0, &triple);
  return 0;
}

int CYLPTUIMessengerSink::OnSessionValueChanged(const WCHAR* sessionId, int value) {
  tagStringIntRecord record;
  record.text = sessionId;
  record.valueA = value;
  SendHub<kNotifySessionValueChanged>(&record, 0);
  return 0;
}

int CYLPTUIMessengerSink::SendMessageStateCopy(const MessageStateRecord& event) {
  // Sends the block as a local array beside the full record. The array lives on the stack, so it
  // is valid only until the send returns.
  const int block[3] = {event.block[0], event.block[1], event.block[2]};
  SendHub<kNotifyMessageStateEvent>(block, &event);
  return 0;
}

// Meeting and call events leave through the same notification, and nothing is added to say which
// handler they came from. A listener that cares must tell from the record itself.
int CYLPTUIMessengerSink::OnMeetingChatEvent(const MessageStateRecord& event) {
  return SendMessageStateCopy(event);
}

int CYLPTUIMessengerSink::OnCallChatEvent(const MessageStateRecord& event) {
  return SendMessageStateCopy(event);
}

// Here the plain value goes first and the record second, the reverse of OnSessionValueChanged,
// although both use the same record type.
int CYLPTUIMessengerSink::OnSubscriptionEvent(const WCHAR* id, INT_PTR value, int valueA,
                                              int valueB) {
  tagStringIntRecord record;
  record.text = id;
  record.valueA = valueA;
  record.valueB = valueB;
  SendHub<kNotifySubscriptionEvent>(value, &record);
  return 0;
}

// ---- Files and transfers ----

int CYLPTUIMessengerSink::OnFileTransferResult(const WCHAR* sessionId, const WCHAR* messageId,
                                               LONGLONG time, int result) {
  const tagMsgStateRecord record = MakeMsgState(sessionId, messageId, time);
  SendHub<kNotifyFileTransferResult>(result, &record);
  return 0;
}

int CYLPTUIMessengerSink::OnFileTransferProgress(const WCHAR* sessionId, const WCHAR* messageId,
                                                 LONGLONG time, int valueA, int valueB,
                                                 int valueC) {
  tagMsgStateRecord record = MakeMsgState(sessionId, messageId, time);
  record.valueA = valueA;
  record.valueB = valueB;
  record.valueC = valueC;
  // Progress has no result, so the first value is a plain 0; the three numbers are in the record.
  SendHub<kNotifyFileTransferProgress>(0, &record);
  return 0;
}

int CYLPTUIMessengerSink::OnFileStateChanged(const WCHAR* sessionId, const WCHAR* messageId,
                                             LONGLONG time, int state) {
  const tagMsgStateRecord record = MakeMsgState(sessionId, messageId, time);
  SendHub<kNotifyFileStateChanged>(state, &record);
  return 0;
}

int CYLPTUIMessengerSink::OnFileProgress(const WCHAR* fileId, const WCHAR* sessionId, int percent,
                                         int q, int r) {
  tagFileEventInfo event = MakeFileEvent(FileEvent_Progress, fileId, sessionId, percent);
  event.q = q;
  event.r = r;
  SendFileEvent(0, event);
  return 0;
}

int CYLPTUIMessengerSink::OnDownloadProgress(INT_PTR downloadId, int w1, int w2, int w3) {
  tagTransferProgressRecord record;
  record.kind = TransferProgress_Progress;
  record.w1 = w1;
  record.w2 = w2;
  record.w3 = w3;
  SendTransferProgress(downloadId, record);
  return 0;
}

// Has no session to report, so s2 is null and the kind differs from that of OnFileProgress.
// Listeners must find the transfer by the file id alone.
int CYLPTUIMessengerSink::OnFileProgressById(const WCHAR* fileId, int percent, int q, int r) {
  tagFileEventInfo event = MakeFileEvent(FileEvent_ProgressById, fileId, nullptr, percent);
  event.q = q;
  event.r = r;
  SendFileEvent(0, event);
  return 0;
}

int CYLPTUIMessengerSink::OnMessageSendFailed(const WCHAR* sessionId, const WCHAR* messageId,
                                              LONGLONG serverTime) {
  const tagStringTriple triple = MakeTriple(sessionId, messageId, serverTime);
  SendHub<kNotifyMessageSendResult>(kMessengerFailedResult, &triple);
  return 0;
}

int CYLPTUIMessengerSink::OnFileTransferFailed(const WCHAR* sessionId, const WCHAR* messageId,
                                               LONGLONG time) {
  const tagMsgStateRecord record = MakeMsgState(sessionId, messageId, time);
  SendHub<kNotifyFileTransferResult>(kMessengerFailedResult, &record);
  return 0;
}

// Reports the same kind as OnFileShareCompleted with a percent of 100; only kMessengerFailedResult
// in the first value marks it as a failure.
int CYLPTUIMessengerSink::OnFileShareFailed(const WCHAR* fileId, const WCHAR* sessionId) {
  SendFileEvent(kMessengerFailedResult,
                MakeFileEvent(FileEvent_ShareCompleted, fileId, sessionId, kPercentDone));
  return 0;
}

// The session is not known here, so s2 is null, whereas OnFileUploadCompleted fills it for the
// same kind.
int CYLPTUIMessengerSink::OnFileUploadFailed(const WCHAR* fileId) {
  SendFileEvent(kMessengerFailedResult,
                MakeFileEvent(FileEvent_UploadCompleted, fileId, nullptr, kPercentDone));
  return 0;
}

int CYLPTUIMessengerSink::OnDownloadAborted(INT_PTR downloadId) {
  tagTransferProgressRecord record;
  record.kind = TransferProgress_Aborted;
  SendTransferProgress(downloadId, record);
  return 0;
}

int CYLPTUIMessengerSink::OnDownloadFinished(INT_PTR downloadId, int result) {
  tagTransferProgressRecord record;
  record.kind = TransferProgress_Finished;
  record.w4 = result;
  SendTransferProgress(downloadId, record);
  return 0;
}

int CYLPTUIMessengerSink::OnFileShared(const WCHAR* fileId, const WCHAR* sessionId,
                                       INT_PTR result) {
  SendFileEvent(result, MakeFileEvent(FileEvent_Shared, fileId, sessionId));
  return 0;
}

int CYLPTUIMessengerSink::OnFileForwarded(const WCHAR* fileId, const WCHAR* name,
                                          const WCHAR* sessionId, INT_PTR, const WCHAR* messageId,
                                          INT_PTR result) {
  // For this kind s2 holds the file's name, so the session moves to s0 and the message id to s3.
  tagFileEventInfo event = MakeFileEvent(FileEvent_Forwarded, fileId, name);
  event.s0 = sessionId;
  event.s3 = messageId;
  SendFileEvent(result, event);
  return 0;
}

int CYLPTUIMessengerSink::OnMessageFileShared(const WCHAR* fileId, const WCHAR* sessionId,
                                              const WCHAR* messageId, INT_PTR, INT_PTR result) {
  // The file is borrowed from the file-content store for its name and handed back when this
  // returns.
  ScopedFileObject file(sessionId, messageId, 0, 0);
  // Without the file there is no name to send, and both events below are skipped, the message
  // update included.
  if (!file) return 0;
  // The name pointer comes from the borrowed file. That file was declared first and so is released
  // last, after the event and both sends are done with.
  tagFileEventInfo event = MakeFileEvent(FileEvent_Forwarded, fileId, file.Get()->GetFileName());
  event.s0 = sessionId;
  event.s3 = messageId;
  SendFileEvent(result, event);
  // The share also changes the message that carried the file, so a message update with the same
  // result follows the file event.
  const tagStringTriple triple = MakeTriple(sessionId, messageId);
  SendHub<kNotifyMessageUpdated>(result, &triple);
  return 0;
}

int CYLPTUIMessengerSink::OnFileRemoved(const WCHAR* fileId, const WCHAR* sessionId,
                                        INT_PTR result) {
  tagFileEventInfo event = MakeFileEvent(FileEvent_Removed, fileId, sessionId);
  // A removal carries its session in s2. Keeping s0 empty sets it apart from Forwarded events,
  // where s0 is the session.
  event.s0.Empty();
  SendFileEvent(result, event);
  return 0;
}

int CYLPTUIMessengerSink::OnFileUploadCompleted(const WCHAR* fileId, const WCHAR* sessionId,
                                                INT_PTR result) {
  SendFileEvent(result, MakeFileEvent(FileEvent_UploadCompleted, fileId, sessionId, kPercentDone));
  return 0;
}

int CYLPTUIMessengerSink::OnFileShareCompleted(const WCHAR* fileId, const WCHAR* sessionId,
                                               INT_PTR result) {
  SendFileEvent(result, MakeFileEvent(FileEvent_ShareCompleted, fileId, sessionId, kPercentDone));
  return 0;
}

int CYLPTUIMessengerSink::OnFileTransferReset(const WCHAR* fileId, const WCHAR* sessionId,
                                              INT_PTR result) {
  SendFileEvent(result, MakeFileEvent(FileEvent_Reset, fileId, sessionId, 0));
  return 0;
}

int CYLPTUIMessengerSink::OnSessionFilesPage(const WCHAR* sessionId, INT_PTR requestId, int v1,
                                             int v2, int v3, int v4, int v5) {
  // The request id goes as the first value, so a listener can match the page to what it asked for.
  // Pages by key and image pages do the same.
  const tagFileStatusRecord record = MakeFileStatus(sessionId, 1, v1, v2, v3, v4, v5);
  SendHub<kNotifyFileStatus>(requestId, &record);
  return 0;
}

int CYLPTUIMessengerSink::OnSessionFilesPageByKey(const WCHAR* sessionId, const WCHAR* key,
                                                  INT_PTR requestId, int v1, int v2, int v3, int v4,
                                                  int v5) {
  tagFileStatusRecord record = MakeFileStatus(sessionId, 1, v1, v2, v3, v4, v5);
  // The key is the one difference from a plain file page; OnSessionFilesPage leaves s1 at its
  // default.
  record.s1 = key;
  SendHub<kNotifyFileStatus>(requestId, &record);
  return 0;
}

int CYLPTUIMessengerSink::OnSessionImagesPage(const WCHAR* sessionId, INT_PTR requestId, int v1,
                                              int v2, int v3, int v4, int v5) {
  const tagFileStatusRecord record = MakeFileStatus(sessionId, 0, v1, v2, v3, v4, v5);
  SendHub<kNotifyFileStatus>(requestId, &record);
  return 0;
}

int CYLPTUIMessengerSink::OnSessionFileQueryAnswered(int error, const WCHAR* requestId,
                                                     const WCHAR* sessionId, const IdList& fileIds,
                                                     LONGLONG remainder) {
  tagFileStatusRecord record;
  // Marks the record as a query answer, because the same notification also carries pages. For this
  // kind the first value is the error and the request id sits in the record, while for pages the
  // first value is the request id.
  record.recordKind = FileStatus_QueryAnswer;
  record.s0 = sessionId;
  record.requestId = requestId;
  record.fileIds.reserve(fileIds.size());
  for (const std::u16string& id : fileIds) record.fileIds.emplace_back(id.c_str());
  record.remainder = remainder;
  SendHub<kNotifyFileStatus>(error, &record);
  return 0;
}

int CYLPTUIMessengerSink::OnFileEvent(INT_PTR result, const WCHAR* fileId, const WCHAR* sessionId,
                                      const WCHAR* thirdId) {
  // Canceled events come in two layouts. Here s1 is the file and s2 the session; from
  // OnFileTransferCompleted s2 is the file, s3 the local path, and backendRecord is set.
  tagFileEventInfo event = MakeFileEvent(FileEvent_Canceled, fileId, sessionId, 0);
  event.s3 = thirdId;
  SendFileEvent(result, event);
  return 0;
}

int CYLPTUIMessengerSink::OnFileDeleted(const WCHAR* fileId) {
  SendFileEvent(0, MakeFileEvent(FileEvent_Deleted, nullptr, fileId, 0));
  return 0;
}

int CYLPTUIMessengerSink::OnFileInfoUpdated(const WCHAR* fileId) {
  SendFileEvent(0, MakeFileEvent(FileEvent_InfoUpdated, nullptr, fileId));
  return 0;
}

int CYLPTUIMessengerSink::OnFileInfoRemoved(const WCHAR* fileId) {
  SendFileEvent(0, MakeFileEvent(FileEvent_InfoRemoved, nullptr, fileId));
  return 0;
}

int CYLPTUIMessengerSink::OnMessageDeleted(const WCHAR* sessionId, const WCHAR* messageId) {
  const tagStringTriple triple = MakeTriple(sessionId, messageId);
  SendHub<kNotifyMessageDeleted>(0, &triple);
  // Deleting a message can change the unread count, so the session's counts are announced after
  // the deletion has been delivered. OnMessageRevoked keeps the same order.
  SendHub<kNotifyUnreadCountsChanged>(sessionId, 0);
  return 0;
}

// Translates the messenger's end state into an event kind. An unlisted state returns before a
// record is built, so listeners do not see a kind of 0.
int CYLPTUIMessengerSink::OnFileTransferCompleted(const FileTransferResult& result) {
  int kind = 0;
  switch (result.state) {
    case FileTransfer_Uploaded: kind = FileEvent_Uploaded; break;
    case FileTransfer_Downloaded: kind = FileEvent_Downloaded; break;
    case FileTransfer_Canceled: kind = FileEvent_Canceled; break;
    case FileTransfer_Failed: kind = FileEvent_Failed; break;
    default: return 0;  // the messenger reports no other end of a transfer
  }
  tagFileEventInfo event;
  event.kind = kind;
  event.s2 = result.fileId;
  event.s3 = result.localPath;
  for (const std::u16string& session : result.sharedSessions)
    event.sessions.insert(Vrel::CStringW(session));
  // Points at the caller's result and is not a copy, so listeners may use it only while the send
  // runs.
  event.backendRecord = &result;
  // The first value is 0 even for a canceled or failed transfer; the outcome is in the kind.
  SendFileEvent(0, event);
  return 0;
}

int CYLPTUIMessengerSink::OnFileMessageEditResult(const WCHAR* requestId, INT_PTR, INT_PTR result,
                                                  INT_PTR, INT_PTR, const WCHAR* sessionId,
                                                  const WCHAR* messageId, LONGLONG serverTime) {
  // One answer becomes two events: the first finds its listener by request id, the second by
  // session and message, in the same form as OnMessageEditResult.
  SendHub<kNotifyFileMessageEditResult>(requestId, static_cast<int>(result));
  const tagStringTriple triple = MakeTriple(sessionId, messageId, serverTime);
  SendHub<kNotifyMessageEditResult>(result, &triple);
  return 0;
}

int CYLPTUIMessengerSink::OnChatListInvalidated() { return OnChatListChanged(); }

// ---- Notes, redraws, counts and buddy states ----

int CYLPTUIMessengerSink::OnPersonalNoteResult(const WCHAR* requestId, int error) {
  SendHub<kNotifyPersonalNoteResult>(requestId, error);
  return 0;
}

int CYLPTUIMessengerSink::OnDisplaySettingsChanged(INT_PTR value) {
  SendHub<kNotifyDisplaySettingsChanged>(value, 0);
  return 0;
}

// The first argument is a string pointer carried as an integer and is cast back for the send, so
// it must point to a terminated string that outlives the call. The sessionId argument travels
// separately, in the record's text. OnMessageCountsChanged works the same way.
int CYLPTUIMessengerSink::OnSessionRedraw(INT_PTR value, const WCHAR* sessionId, int valueA,
                                          int valueB) {
  tagStringIntRecord record;
  record.text = sessionId;
  record.valueA = valueA;
  record.valueB = valueB;
  // The messenger's first value is the session's id.
  SendHub<kNotifySessionRedraw>(reinterpret_cast<const WCHAR*>(value), &record);
  return 0;
}

int CYLPTUIMessengerSink::OnMessageCountsChanged(INT_PTR value, const WCHAR* sessionId, int count) {
  tagStringIntRecord record;
  record.text = sessionId;
  record.valueA = count;
  // The messenger's first value is the session's id.
  SendHub<kNotifyMessageCountsChanged>(reinterpret_cast<const WCHAR*>(value), &record);
  return 0;
}

int CYLPTUIMessengerSink::OnMessageFilesChanged(const WCHAR* sessionId, const IdList& messageIds) {
  SendHub<kNotifyMessageFilesChanged>(sessionId, &messageIds);
  return 0;
}

int CYLPTUIMessengerSink::OnBuddyStatusChanged(const WCHAR* jid) {
  IKavoMessenger* messenger = GetSinkMessenger();
  IMessengerBuddy* myself = messenger ? messenger->GetMyself() : nullptr;
  if (!myself || !jid) return 0;
  // Compares the characters exactly, case included. A match means the user's own presence, which
  // is posted without data; any other id is sent with a local record, which must stay alive until
  // the listeners have read it.
  if (std::u16string_view(jid) == std::u16string_view(myself->GetJid())) {
    PostHub<kNotifyMyPresenceChanged>();
    return 0;
  }
  tagStringQuad quad;
  quad.first = jid;
  SendHub<kNotifyBuddyStatusChanged>(0, &quad);
  return 0;
}

int CYLPTUIMessengerSink::OnSessionBuddyChanged(const WCHAR* jid, int state) {
  // Only states 1 to 3 are announced, so 0 or 4 is dropped. The state itself is not passed on;
  // listeners get just the id.
  if (state >= 1 && state <= 3) SendHub<kNotifySessionBuddyChanged>(jid, 0);
  return 0;
}

// Takes the list by value, so the pointer sent refers to this function's own copy and not to the
// messenger's list.
int CYLPTUIMessengerSink::OnSessionsRemoved(IdList sessionIds) {
  SendHub<kNotifySessionsRemoved>(0, &sessionIds);
  return 0;
}

int CYLPTUIMessengerSink::OnMessageRevoked(const MessageChangeInfo& message, INT_PTR result) {
  SendHub<kNotifyMessageRevoked>(result, &message);
  SendHub<kNotifyUnreadCountsChanged>(message.sessionId.c_str(), 0);
  return 0;
}

int CYLPTUIMessengerSink::OnMessageEdited(const MessageChangeInfo& message, INT_PTR changed) {
  SendHub<kNotifyMessageEdited>(&message, changed);
  // The edit event goes out with either value, but the session is refreshed only for a real
  // change: with changed at 0 the list entry is left alone.
  if (changed != 0) SendHub<kNotifySessionUpdated>(message.sessionId.c_str(), 0);
  return 0;
}

int CYLPTUIMessengerSink::OnMessageChanged(const tagStringTriple& message, int result) {
  SendHub<kNotifyMessageUpdated>(result, &message);
  return 0;
}

int CYLPTUIMessengerSink::OnBlockedListChanged() {
  // Posted without a list or a direction. The two handlers below send the same notification with 1
  // for blocked and -1 for unblocked, together with the ids.
  PostHub<kNotifyBlockedListChanged>();
  PostHub<kNotifyChatDataRefreshed>();
  return 0;
}

int CYLPTUIMessengerSink::OnBuddiesBlocked(const IdList& jids) {
  SendHub<kNotifyBlockedListChanged>(1, &jids);
  PostHub<kNotifyChatDataRefreshed>();
  PostHub<kNotifyChatListRefresh>();
  // Runs after the block list event, so each buddy's presence is worked out again when listeners
  // already know of the block. An empty list simply skips it.
  for (const std::u16string& jid : jids) OnBuddyPresenceChanged(jid.c_str());
  return 0;
}

int CYLPTUIMessengerSink::OnBuddiesUnblocked(const IdList& jids) {
  // The sign is the only difference from OnBuddiesBlocked; a change to the steps of one belongs in
  // the other as well.
  SendHub<kNotifyBlockedListChanged>(-1, &jids);
  PostHub<kNotifyChatDataRefreshed>();
  PostHub<kNotifyChatListRefresh>();
  for (const std::u16string& jid : jids) OnBuddyPresenceChanged(jid.c_str());
  return 0;
}

int CYLPTUIMessengerSink::OnBuddyDetailResult(const BuddyDetailRecord& detail) {
  SendHub<kNotifyBuddyDetailResult>(0, &detail);
  return 0;
}

int CYLPTUIMessengerSink::OnServerNotice(const ServerNoticeRecord& notice) {
  // Sends the address of the notice's first member, not of the whole record, with the kind as the
  // first value. A listener must read it as that member.
  SendHub<kNotifyServerNotice>(notice.kind, &notice.first);
  return 0;
}

// ---- GIFs and reactions ----

int CYLPTUIMessengerSink::OnGiphyListResult(const GiphyListAnswer& answer) {
  SendHub<kNotifyGiphyListResult>(&answer, 0);
  return 0;
}

int CYLPTUIMessengerSink::OnGiphySearchResult(const GiphyListAnswer& answer) {
  SendHub<kNotifyGiphySearchResult>(&answer, 0);
  return 0;
}

int CYLPTUIMessengerSink::OnReactionChanged(const WCHAR* first, const WCHAR* second,
                                            const WCHAR* third, const WCHAR* fourth) {
  // The listeners read the fourth argument first and the first last.
  tagStringQuad quad;
  // The outer two arguments trade places and the middle two stay: a, b, c, d is sent as d, b, c,
  // a.
  quad.first = fourth;
  quad.second = second;
  quad.third = third;
  quad.fourth = first;
  SendHub<kNotifyReactionChanged>(&quad, 0);
  return 0;
}

int CYLPTUIMessengerSink::OnGiphyFileDownloaded(const GiphyDownloadAnswer& answer) {
  SendHub<kNotifyGiphyFileDownloaded>(&answer, 0);
  return 0;
}

int CYLPTUIMessengerSink::OnFilesOutdated(const IdList& ids, int valueA, int valueB) {
  tagStringListRecord record;
  for (const std::u16string& id : ids) record.list.emplace_back(id);
  record.valueA = valueA;
  record.valueB = valueB;
  SendHub<kNotifyFilesOutdated>(&record, 0);
  return 0;
}

// ---- Notices, custom groups, availability alerts ----

int CYLPTUIMessengerSink::OnBuddyNotice(const WCHAR* jid, int code) {
  // Every notice reaches the listeners, even with a null id or no session service. The checks
  // below guard only the prompt for an accepted request.
  SendHub<kNotifyBuddyNotice>(jid, code);
  ISessionService* sessions = GetSessionService();
  if (code != kBuddyNoticeAccepted || !sessions || !jid) return 0;
  Vrel::CStringW name;
  int isSelf = 0;
  // When the lookup fails the id itself stands in for the name, so the prompt still says who
  // accepted.
  if (!sessions->GetScreenNameByJid(jid, name, isSelf)) name = jid;
  // The prompt's description is markup: the name is shown as written.
  PostLinkPrompt(
      module_res::Formatted(module_res::kStringBuddyAccepted, module_res::MarkupEscaped(name)));
  return 0;
}

int CYLPTUIMessengerSink::OnConferenceEvent(const ConferenceEventRecord& event) {
  SendHub<kNotifyConferenceEvent>(&event, 0);
  return 0;
}

int CYLPTUIMessengerSink::OnStarredSessionsChanged() {
  SendHub<kNotifyStarredSessionsChanged>();
  SendHub<kNotifyChatListRefresh>(1, 0);
  return 0;
}

int CYLPTUIMessengerSink::OnCustomGroupResult(const CustomGroupResult& result) {
  // Success is dropped here, so listeners hear of failures only. OnCustomGroupMembersResult
  // follows the same rule with the same notification, and the record does not say which of the two
  // sent it.
  if (result.code != 0) SendCustomGroupResult(result);
  return 0;
}

int CYLPTUIMessengerSink::OnCustomGroupMembersResult(const CustomGroupResult& result) {
  if (result.code != 0) SendCustomGroupResult(result);
  return 0;
}

void CYLPTUIMessengerSink::SendAlertWatchSet(const IdList& jids) {
  // Listeners of this notification expect a set, so the list is converted and repeated ids
  // collapse into one.
  const IdSet set(jids.begin(), jids.end());
  SendHub<kNotifyAlertWatchSet>(&set, 0);
}

int CYLPTUIMessengerSink::OnAlertWatchListLoaded() {
  IKavoMessenger* messenger = GetSinkMessenger();
  if (!messenger) return 0;
  IdSet set;
  messenger->GetAlertWatchList(set);
  // With nothing on the watch list neither event goes out, so the loaded notice cannot be relied
  // on as a sign that loading has ended.
  if (set.empty()) return 0;
  SendHub<kNotifyAlertWatchSet>(&set, 0);
  PostHub<kNotifyAlertWatchListLoaded>();
  return 0;
}

int CYLPTUIMessengerSink::OnAlertWatchListChanged(const IdList& jids) {
  SendAlertWatchSet(jids);
  return 0;
}

int CYLPTUIMessengerSink::OnAlertBuddyAvailable(const WCHAR* jid, INT_PTR) {
  SendHub<kNotifyAlertBuddyAvailable>(jid, 0);
  // Wraps the single id in a set so that it has the same form as the other watch events. A null id
  // still sends both events, the second with an empty set.
  IdSet set;
  if (jid) set.insert(jid);
  SendHub<kNotifyAlertWatchSet>(&set, 0);
  return 0;
}

int CYLPTUIMessengerSink::OnAlertWatchAdded(const IdList& jids, int ok) {
  if (ok != 0) SendAlertWatchSet(jids);
  return 0;
}

int CYLPTUIMessengerSink::OnAlertWatchRemoved(const IdList& jids, int ok) {
  // Removal sends the same event as adding, with the ids concerned and no mark of the direction. A
  // listener has to ask for the present state of those ids instead of assuming they were added.
  return OnAlertWatchAdded(jids, ok);
}

int CYLPTUIMessengerSink::OnSentMessageDelivered(const SentMessageInfo& message, int value) {
  IPTUIChatManager* chat = GetPTUIChatManager();
  if (!chat) return 0;
  ISessionService* service = GetSessionService();
  const WCHAR* sessionId = message.sessionId.c_str();
  // A session the service does not know gets neither a panel update nor a tip.
  if (!service || !service->GetSession(sessionId, 0)) return 0;
  // On screen means the current session, compared without regard to case, or one docked out into
  // its own window.
  const bool onScreen = chat->GetCurrentSessionId().CompareNoCase(sessionId) == 0 ||
                        chat->IsSessionDockedOut(sessionId);
  // A session on screen shows the message in its open panel.
  if (onScreen) {
    // The host may be absent or of another type, and so may its view; the casts then give null and
    // the insert is skipped. The function returns all the same, so a session on screen does not
    // get a tip.
    auto* page = dynamic_cast<CChatMsgController*>(chat->GetSessionHost(sessionId));
    auto* panel = page ? dynamic_cast<CChatMsgPanel*>(page->GetView()) : nullptr;
    if (panel) panel->InsertMessageById(value, Vrel::CStringW(message.messageId.c_str()));
    return 0;
  }
  Vrel::CStringW name;
  // Falls back to the session id both when the lookup fails and when it yields an empty name, so
  // the tip always names a target.
  if (!service->GetSessionDisplayName(sessionId, name, 0) || name.IsEmpty()) name = sessionId;
  const UINT textId =
      service->IsGroup(sessionId) ? chat_res::kStringSentToGroup : chat_res::kStringSentToBuddy;
  // The tip is markup: the name is shown as written. It stays until closed.
  CYLWndContainer::GetInstance()->ShowTipOnMainFrame(
      module_res::Formatted(textId, module_res::MarkupEscaped(name)), 2, 0, Vrel::CString(), 0,
      nullptr, Vrel::CString(), false, 0, false);
  return 0;
}

int CYLPTUIMessengerSink::OnOpenWebAddress(INT_PTR, INT_PTR, const WCHAR* url, INT_PTR) {
  // Only the address is used from the four arguments, and without the app interface the request is
  // dropped.
  if (IYLPTAppAPI* app = GetSinkAppAPI()) app->OpenWebPage(5, url);
  return 0;
}

int CYLPTUIMessengerSink::OnSharedFileChanged(INT_PTR, const WCHAR* fileId, INT_PTR) {
  SendHub<kNotifySharedFileChanged>(fileId, 0);
  return 0;
}

// Maps each state to one action. States 0 to 2 and 4 become notifications, 3 can become a prompt,
// and any other number is ignored.
int CYLPTUIMessengerSink::OnChatServiceStateChanged(int state) {
  switch (state) {
    case 0: SendHub<kNotifyDisplaySettingsChanged>(); break;
    case 1: SendHub<kNotifyChatServiceLimited>(); break;
    case 2: SendHub<kNotifyChatServiceRestored>(); break;
    case 3: {
      IYLPTAppAPI* app = GetSinkAppAPI();
      IUserProfile* profile = app ? app->GetUserProfile() : nullptr;
      // The prompt needs the app interface, a profile and the profile's setting; if one is
      // missing, state 3 passes without a word.
      if (profile && profile->IsExternalLinkNoticeEnabled())
        PostLinkPrompt(Skarn::LoadResStringEx(module_res::kStringExternalLinkNotice, -1));
      break;
    }
    case 4: PostHub<kNotifyChatServiceSuspended>(); break;
    default: break;
  }
  return 0;
}

int CYLPTUIMessengerSink::OnLeaveNotice(int countdown, int value) {
  using namespace module_res;
  // Comes before the check of value, so each notice ends a running countdown first. A non-zero
  // value does only that, and a repeated notice cannot leave two countdowns running.
  StopLeaveCountdown();
  if (value != 0) return 0;
  CYLWndContainer* container = CYLWndContainer::GetInstance();
  tagSimpleDlgParams p;
  p.owner = container->GetMainFrameHwnd();
  p.caption = Skarn::LoadResStringEx(kStringCaption, -1);
  p.topmost = true;
  p.title = Skarn::LoadResStringEx(kStringLeaveTitle, -1);
  // With a countdown the dialog gets no text for a later button, and the description names 20
  // seconds. Without one it offers the choice to put the restart off.
  if (countdown) {
    p.description.Format(Skarn::LoadResStringEx(kStringLeaveCountdown, -1), kLeaveCountdownSeconds);
    // Started before the dialog is shown, so it is already running however long the dialog call
    // takes.
    StartLeaveCountdown();
  } else {
    p.description = Skarn::LoadResStringEx(kStringLeaveDescription, -1);
    p.cancelText = Skarn::LoadResStringEx(kStringLeaveLater, -1);
  }
  p.okText = Skarn::LoadResStringEx(kStringLeaveRestartNow, -1);
  p.okCode = kCommandRestartNow;
  container->ShowSimpleMessageDialog(p);
  return 0;
}
