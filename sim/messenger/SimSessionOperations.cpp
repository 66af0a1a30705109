// The session and message operations the chat services pass through, as a server keeps
// them: each is logged with its arguments, and a resend is taken only for a message the
// session holds.

#include "sim/CallLog.h"
#include "sim/messenger/SimSession.h"

#include <string>

#include "win32/Utf.h"

namespace sim {

// Requests on a session are logged first, when a log is set, and then acted on in one of three
// ways. Queries give back the session's answer field whatever their arguments, resends and text
// setters change state held here, and deletes, edits, downloads and robot commands are handed to a
// hook such as onDelete or onEdit. Where a hook decides the result, an unset hook means the
// request is refused. Logging comes before the checks, so refused calls show in the log too.
int SimSession::QueryValue(int value) {
  if (log_) log_->Add("QueryValue", id_, value);
  return answer;
}

// A resend puts the message back on its way: it is sending again until the server answers.
static int SimSessionResend(SimSession& session, const WCHAR* messageId) {
  // An id the session does not hold gives 0 and changes nothing. For a held message the former
  // state is not looked at, so one that did not fail is put back to sending as well.
  SimMessage* message = session.Find(pt::WideString(messageId));
  if (!message) return 0;
  message->SetSendState(ns_kavo_messager::MessageSend_Sending);
  return 1;
}

// The fallback text and the flag reach only the log; the outcome depends on the message id alone.
int SimSession::ResendMessage(const WCHAR* messageId, const WCHAR* fallbackText, int flag) {
  if (log_)
    log_->Add("ResendMessage", id_, pt::WideString(messageId), pt::WideString(fallbackText), flag);
  return SimSessionResend(*this, messageId);
}

int SimSession::ResendMessageWithValues(const WCHAR* messageId, const WCHAR* fallbackText, int a,
                                        int b) {
  if (log_)
    log_->Add("ResendMessageWithValues", id_, pt::WideString(messageId),
              pt::WideString(fallbackText), a, b);
  return SimSessionResend(*this, messageId);
}

int SimSession::ResendMessageWithThumbnail(const WCHAR* messageId, const WCHAR* fallbackText,
                                           const BYTE* data, LONGLONG size, int dataFlag,
                                           int flag) {
  // Without data the size is logged as 0 whatever the caller passed, so null data with a size of
  // 500 shows 0. The bytes themselves are neither logged nor kept.
  if (log_)
    log_->Add("ResendMessageWithThumbnail", id_, pt::WideString(messageId),
              pt::WideString(fallbackText), data ? size : 0, dataFlag, flag);
  return SimSessionResend(*this, messageId);
}

int SimSession::ResendGiphyMessage(const WCHAR* messageId) {
  if (log_) log_->Add("ResendGiphyMessage", id_, pt::WideString(messageId));
  return SimSessionResend(*this, messageId);
}

bool SimSession::MessageFileRequest(const WCHAR* messageId, LONGLONG value, int value2, int mode) {
  if (log_) log_->Add("MessageFileRequest", id_, pt::WideString(messageId), value, value2, mode);
  // A null id skips the look-up and leaves the reference empty, which refuses the request below.
  SimMessage* message = messageId ? Find(messageId) : nullptr;
  const std::u16string reference = message ? message->GetFileReference(0, 0, 0) : u"";
  // A non-empty reference can only come from a found message, so message->id is not reached when
  // message is null.
  return !reference.empty() && onFileDownload && onFileDownload(*this, reference, message->id);
}

bool SimSession::DeleteFailedLocalMessage(const WCHAR* messageId) {
  const std::u16string id = pt::WideString(messageId);
  if (log_) log_->Add("DeleteFailedLocalMessage", id_, id);
  SimMessage* message = Find(id);
  // The send state is tested so that a message still sending or already sent cannot be removed
  // this way.
  if (!message || message->SendState() != ns_kavo_messager::MessageSend_Failed || !onDelete)
    return false;
  // The hook gets the local copy of the id, which stays valid even if the message goes away during
  // the call. The true that follows says the hook was called, not what it did.
  onDelete(*this, id);
  return true;
}

bool SimSession::DeleteMessageBySecondId(const WCHAR* secondId) {
  if (log_) log_->Add("DeleteMessageBySecondId", id_, pt::WideString(secondId));
  // onDelete works with message ids, so the second id is resolved to its message first. Unlike
  // DeleteFailedLocalMessage, this takes a message in any send state.
  const ns_kavo_messager::IMessengerMessage* message = FindMessageBySecondId(secondId);
  if (!message || !onDelete) return false;
  onDelete(*this, pt::WideString(message->GetMessageId()));
  return true;
}

BOOL SimSession::DownloadAttachment(const WCHAR* messageId, const WCHAR* targetPath, LONGLONG key,
                                    int flag) {
  const std::u16string id = pt::WideString(messageId);
  const std::u16string target = pt::WideString(targetPath);
  if (log_) log_->Add("DownloadAttachment", id_, id, target, key, flag);
  // The flag stops at the log; the hook sees only the id, the target and the key.
  return onAttachmentDownload && onAttachmentDownload(*this, id, target, key) ? TRUE : FALSE;
}

// An empty sessionId in the request counts as this session, so a caller may leave it out.
BOOL SimSession::EditMessage(const ns_kavo_messager::EditMessageRequest& request) {
  if (log_) log_->Add("EditMessage", id_, request.messageId, request.body);
  // A request that names another session is not this session's to take.
  if (!request.sessionId.empty() && request.sessionId != id_) return FALSE;
  return onEdit && onEdit(*this, request) ? TRUE : FALSE;
}

void SimSession::SendRobotCommand(const WCHAR* value, const WCHAR* secondText,
                                  const WCHAR* botJid) {
  const std::u16string line = pt::WideString(value);
  const std::u16string bot = pt::WideString(botJid);
  // The second text is only logged; the hook receives the command line and the bot's jid.
  if (log_) log_->Add("SendRobotCommand", id_, line, pt::WideString(secondText), bot);
  if (onRobotCommand) onRobotCommand(*this, line, bot);
}

void SimSession::SetText(const WCHAR* value) {
  // The text is stored before logging, so the log shows what the session now holds.
  text = pt::WideString(value);
  if (log_) log_->Add("SetText", id_, text);
}

void SimSession::SetTexts(const WCHAR* a, const WCHAR* b, int first, int second) {
  text = pt::WideString(a);
  textB = pt::WideString(b);
  if (log_) log_->Add("SetTexts", id_, text, textB, first, second);
}

int SimSession::QueryText(const WCHAR* value) {
  if (log_) log_->Add("QueryText", id_, pt::WideString(value));
  return answer;
}

void SimSession::SetReadByUser() {
  readByUser = true;
  if (log_) log_->Add("SetReadByUser", id_);
  // The user has read the whole session: both counters go, and the messenger reports the
  // session as updated, as after MarkAllRead.
  secondUnread = 0;
  // The counters are cleared before onRead_ runs, so a listener that reads the session back finds
  // nothing unread.
  ClearUnreadMessages();
  if (onRead_) onRead_(*this);
}

int SimSession::RunOperationC(int a, int b, int c) {
  if (log_) log_->Add("RunOperationC", id_, a, b, c);
  return answer;
}

// The message itself stays unchanged, and the result is 1 even when there is no owner or log to
// record the call.
int SimMessage::Update(int a, int b, int c, int d) {
  if (owner && owner->Log()) owner->Log()->Add("Update", id, a, b, c, d);
  return 1;
}

int SimMessage::UpdateWithValues(const ns_kavo_messager::tagMessageUpdateValues& values, int a,
                                 int b) {
  // With a log set, elements 0 to 4 are read, so the array must hold at least five values.
  const int* v = values.values;
  if (owner && owner->Log())
    owner->Log()->Add("UpdateWithValues", id, v[0], v[1], v[2], v[3], v[4], a, b);
  return 1;
}

}  // namespace sim
