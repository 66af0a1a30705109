// The session and message operations the chat services pass through, as a server keeps
// them: each is logged with its arguments, and a resend is taken only for a message the
// session holds.

#include "sim/CallLog.h"
#include "sim/messenger/SimSession.h"

#include <string>

#include "win32/Utf.h"

namespace sim {

int SimSession::QueryValue(int value) {
  if (log_) log_->Add("QueryValue", id_, value);
  return answer;
}

int SimSession::ResendMessage(const WCHAR* messageId, const WCHAR* fallbackText, int flag) {
  if (log_)
    log_->Add("ResendMessage", id_, pt::WideString(messageId), pt::WideString(fallbackText), flag);
  return Find(pt::WideString(messageId)) ? 1 : 0;
}

int SimSession::ResendMessageWithValues(const WCHAR* messageId, const WCHAR* fallbackText, int a,
                                        int b) {
  if (log_)
    log_->Add("ResendMessageWithValues", id_, pt::WideString(messageId),
              pt::WideString(fallbackText), a, b);
  return Find(pt::WideString(messageId)) ? 1 : 0;
}

int SimSession::DeleteFailedLocalMessage(const WCHAR* messageId) {
  const std::u16string id = pt::WideString(messageId);
  if (log_) log_->Add("DeleteFailedLocalMessage", id_, id);
  const SimMessage* message = Find(id);
  // Only a message that never reached the server is deleted here; the server deletes the
  // others by their second id.
  if (!message || message->GetSendState() != ns_kavo_messager::MessageSend_Failed ||
      !onDeleteMessage)
    return 0;
  onDeleteMessage(*this, id);
  return 1;
}

int SimSession::DeleteMessageBySecondId(const WCHAR* secondId) {
  if (log_) log_->Add("DeleteMessageBySecondId", id_, pt::WideString(secondId));
  const ns_kavo_messager::IMessengerMessage* message = FindMessageBySecondId(secondId);
  if (!message || !onDeleteMessage) return 0;
  onDeleteMessage(*this, pt::WideString(message->GetMessageId()));
  return 1;
}

void SimSession::SetText(const WCHAR* value) {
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
  ClearUnreadMessages();
  if (onRead_) onRead_(*this);
}

int SimSession::RunOperationC(int a, int b, int c) {
  if (log_) log_->Add("RunOperationC", id_, a, b, c);
  return answer;
}

int SimMessage::Update(int a, int b, int c, int d) {
  if (owner && owner->Log()) owner->Log()->Add("Update", id, a, b, c, d);
  return 1;
}

int SimMessage::UpdateWithValues(const ns_kavo_messager::tagMessageUpdateValues& values, int a,
                                 int b) {
  const int* v = values.values;
  if (owner && owner->Log())
    owner->Log()->Add("UpdateWithValues", id, v[0], v[1], v[2], v[3], v[4], a, b);
  return 1;
}

}  // namespace sim
