// The thin operations on a session or one of its messages: resends, the session's texts,
// reading, message updates, the messenger's pass-through queries and commands, and the
// contact-request confirmation and answer. Each looks its object up at every call and
// answers 0 (false) when the messenger, the session or the message is missing.

#include "chat/ChatUIManager.h"
#include "chat/list/ChatPageController.h"
#include "chat/messages/panel/ChatMsgPanel.h"
#include "chat/services/ChatDataManager.h"
#include "chat/services/ChatSessionService.h"
#include "host/IKavoMessenger.h"
#include "host/IMessengerBuddy.h"
#include "host/IMessengerMessage.h"
#include "host/IMessengerSession.h"
#include "host/MessengerRecords.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationCenter.h"
#include "module/NotificationIds.h"
#include "module/ResourceIds.h"
#include "module/ResourceText.h"
#include "module/YLWndContainer.h"

namespace {

using ns_kavo_messager::IKavoMessenger;
using ns_kavo_messager::IMessengerMessage;
using ns_kavo_messager::IMessengerSession;

// The second argument of GetSession in the calls that resend, request files, set texts or run
// operation C; the plain queries and MarkSessionRead pass 0 instead.
constexpr int kChatListLookup = 1;
constexpr int kContactRequestPrompt = 18;
// The values of kNotifySessionNotice that the contact notices tell apart: offline, and a refused
// answer.
constexpr WPARAM kContactNoticeOffline = 1;
constexpr WPARAM kContactNoticeRefused = 2;

// Read anew at each call and returned by value. Callers must keep the result in a local until the
// session or messenger call returns, because they hand over a pointer into its buffer.
Vrel::CStringW ResendFallbackText() { return module_res::Text(module_res::kStringSendFallback); }

// kNotifySessionNotice with a notice record of the session; the record lives for the synchronous
// send.
void SendContactNotice(WPARAM value, const WCHAR* sessionId) {
  ns_kavo_messager::tagSessionNotifyParam notice;
  notice.sessionId = sessionId ? sessionId : u"";
  SendHub<kNotifySessionNotice>(value, &notice);
}

}  // namespace

// A missing messenger counts as offline, so false does not prove that a messenger exists.
bool CChatSessionService::IsConnected() {
  IKavoMessenger* messenger = GetMessenger();
  return messenger && messenger->IsConnected();
}

// An answer of 0 can be the session's own value as well as a missing session; a caller cannot tell
// the two apart here.
int CChatSessionService::QuerySessionValue(const WCHAR* sessionId, int value) {
  IMessengerSession* session = IsNullOrEmpty(sessionId) ? nullptr : GetSession(sessionId, 0);
  return session ? session->QueryValue(value) : 0;
}

// Only the session id is required. A null message id is passed on as an empty text, so the session
// decides what that means and the result is its own answer.
int CChatSessionService::ResendMessage(const WCHAR* sessionId, const WCHAR* messageId, int flag) {
  if (IsNullOrEmpty(sessionId)) return 0;
  IMessengerSession* session = GetSession(sessionId, kChatListLookup);
  if (!session) return 0;
  const Vrel::CStringW fallback = ResendFallbackText();
  return session->ResendMessage(messageId ? messageId : u"", fallback.GetString(), flag);
}

// Differs from ResendMessage only in the two numbers, which follow the fallback text in the order
// given; the id checks and the lookup are the same.
int CChatSessionService::ResendMessageWithValues(const WCHAR* sessionId, const WCHAR* messageId,
                                                 int a, int b) {
  if (IsNullOrEmpty(sessionId)) return 0;
  IMessengerSession* session = GetSession(sessionId, kChatListLookup);
  if (!session) return 0;
  const Vrel::CStringW fallback = ResendFallbackText();
  return session->ResendMessageWithValues(messageId ? messageId : u"", fallback.GetString(), a, b);
}

int CChatSessionService::ResendMessageWithThumbnail(const WCHAR* sessionId, const WCHAR* messageId,
                                                    const ResendThumbnail& thumbnail, int flag) {
  if (IsNullOrEmpty(sessionId)) return 0;
  IMessengerSession* session = GetSession(sessionId, kChatListLookup);
  if (!session) return 0;
  const Vrel::CStringW fallback = ResendFallbackText();
  // Two flags travel here: the thumbnail's own directly after its data and size, then the resend
  // flag last. Both are passed side by side, so swapping them may well go unnoticed by the
  // compiler.
  return session->ResendMessageWithThumbnail(messageId ? messageId : u"", fallback.GetString(),
                                             thumbnail.data, thumbnail.size, thumbnail.flag, flag);
}

// The one resend that takes no fallback text, so nothing has to be loaded or kept alive for the
// call.
int CChatSessionService::ResendGiphyMessage(const WCHAR* sessionId, const WCHAR* messageId) {
  if (IsNullOrEmpty(sessionId)) return 0;
  IMessengerSession* session = GetSession(sessionId, kChatListLookup);
  return session ? session->ResendGiphyMessage(messageId ? messageId : u"") : 0;
}

// Stricter than the resends: an empty message id ends the call here. Nothing is returned, so a
// caller does not learn whether the request reached a session.
void CChatSessionService::MessageFileRequest(const WCHAR* sessionId, const WCHAR* messageId,
                                             int64_t value, int value2, int mode) {
  if (IsNullOrEmpty(sessionId) || IsNullOrEmpty(messageId)) return;
  if (IMessengerSession* session = GetSession(sessionId, kChatListLookup))
    session->MessageFileRequest(messageId, value, value2, mode);
}

bool CChatSessionService::RequestGiphyInfo(const GiphyInfoRequest& request,
                                           const Vrel::CStringW& retryText) {
  ns_kavo_messager::IKavoMessenger* messenger = GetMessenger();
  // Only the search key is required. The session id may be empty, and the messenger's third
  // argument is always passed as an empty text.
  if (!messenger || request.searchKey.IsEmpty()) return false;
  return messenger->RequestGiphyInfo(request.searchKey.GetString(), request.sessionId.GetString(),
                                     u"", retryText.GetString());
}

bool CChatSessionService::SetSessionText(const WCHAR* sessionId, const Vrel::CStringW& text) {
  if (IsNullOrEmpty(sessionId)) return false;
  IMessengerSession* session = GetSession(sessionId, kChatListLookup);
  if (!session) return false;
  // A copy: the caller's text may be the session's own or change while the session keeps it.
  const Vrel::CStringW copy = text;
  session->SetText(copy.GetString());
  // True says that the session was found and given the text, not that it accepted it, since
  // SetText's outcome is not looked at.
  return true;
}

bool CChatSessionService::UpdateSessionTexts(const WCHAR* sessionId, const Vrel::CStringW& textA,
                                             const Vrel::CStringW& textB, int a, int b) {
  if (IsNullOrEmpty(sessionId)) return false;
  IMessengerSession* session = GetSession(sessionId, kChatListLookup);
  if (!session) return false;
  // Both texts are copied before the session is touched, for the reason given in SetSessionText:
  // changing one of them must not alter the other while the call still reads it.
  const Vrel::CStringW copyA = textA;
  const Vrel::CStringW copyB = textB;
  session->SetTexts(copyA.GetString(), copyB.GetString(), a, b);
  return true;
}

int CChatSessionService::QuerySessionText(const WCHAR* sessionId) {
  if (IsNullOrEmpty(sessionId)) return 0;
  IMessengerSession* session = GetSession(sessionId, 0);
  return session ? session->QueryText(u"") : 0;
}

bool CChatSessionService::GetSessionFlag(const WCHAR* sessionId) {
  IMessengerSession* session = IsNullOrEmpty(sessionId) ? nullptr : GetSession(sessionId, 0);
  return session && session->GetFlag();
}

bool CChatSessionService::MarkSessionRead(const WCHAR* sessionId) {
  IMessengerSession* session = IsNullOrEmpty(sessionId) ? nullptr : GetSession(sessionId, 0);
  if (!session) return false;
  // The kept chat list is dropped only once the session is known to exist, and before the session
  // changes, the same order as in SetSessionValue. A failed lookup leaves the kept list alone.
  DropKeptChatList();
  session->SetReadByUser();
  return true;
}

// Values 1, 2, 3, 4 for a, b, c, d reach the message as Update(3, 4, 1, 2). Callers rely on this
// swap, so keep the parameter order and the call in step.
int CChatSessionService::UpdateMessageA(const WCHAR* sessionId, const WCHAR* messageId, int a,
                                        int b, int c, int d) {
  IMessengerMessage* message = IsNullOrEmpty(sessionId) || IsNullOrEmpty(messageId)
                                   ? nullptr
                                   : GetMessage(sessionId, messageId);
  // The message takes the last two values first.
  return message ? message->Update(c, d, a, b) : 0;
}

int CChatSessionService::UpdateMessageB(const WCHAR* sessionId, const WCHAR* messageId, int a,
                                        int b, int v1, int v2, int v3, int v4, int v5) {
  IMessengerMessage* message = IsNullOrEmpty(sessionId) || IsNullOrEmpty(messageId)
                                   ? nullptr
                                   : GetMessage(sessionId, messageId);
  if (!message) return 0;
  ns_kavo_messager::tagMessageUpdateValues values;
  // The five values keep their order, v1 at index 0 up to v5 at index 4. The record must have room
  // for at least five, and the loop bound has to change together with this array.
  const int given[5] = {v1, v2, v3, v4, v5};
  for (int i = 0; i < 5; ++i) values.values[i] = given[i];
  // Unlike UpdateMessageA, the record goes first and a and b follow in their given order.
  return message->UpdateWithValues(values, a, b);
}

int CChatSessionService::UpdateSessionC(const WCHAR* sessionId, int a, int b, int c) {
  IMessengerSession* session =
      IsNullOrEmpty(sessionId) ? nullptr : GetSession(sessionId, kChatListLookup);
  return session ? session->RunOperationC(a, b, c) : 0;
}

int CChatSessionService::QueryMessengerD(int a, int b, int c, int d, int e) {
  IKavoMessenger* messenger = GetMessenger();
  // The messenger takes a sixth value that callers cannot set; it is always 0 here.
  return messenger ? messenger->QueryValuesD(a, b, c, d, e, 0) : 0;
}

int CChatSessionService::QueryMessengerE(int a, int b, int c, int d) {
  IKavoMessenger* messenger = GetMessenger();
  return messenger ? messenger->QueryValuesE(a, b, c, d) : 0;
}

// Goes to the messenger and not to a session, so no session has to exist. Null ids become empty
// texts, and the fallback text is placed between d and e.
int CChatSessionService::MessengerCommandWithFallback(const WCHAR* sessionId,
                                                      const WCHAR* messageId, int c, int d, int e) {
  IKavoMessenger* messenger = GetMessenger();
  if (!messenger) return 0;
  const Vrel::CStringW fallback = ResendFallbackText();
  return messenger->RunMessageCommand(sessionId ? sessionId : u"", messageId ? messageId : u"", c,
                                      d, fallback.GetString(), e);
}

// Like the command above, this asks the messenger directly and turns null ids into empty texts; 0
// is also the answer when there is no messenger.
int CChatSessionService::QueryMessengerF(const WCHAR* sessionId, const WCHAR* messageId,
                                         int64_t value, int code, int extra) {
  IKavoMessenger* messenger = GetMessenger();
  return messenger ? messenger->RunMessageOperation(sessionId ? sessionId : u"",
                                                    messageId ? messageId : u"", value, code, extra)
                   : 0;
}

int CChatSessionService::QueryMessengerG(int a, int b) {
  IKavoMessenger* messenger = GetMessenger();
  return messenger ? messenger->QueryValuesG(a, b) : 0;
}

int CChatSessionService::QueryMessengerH(int a) {
  IKavoMessenger* messenger = GetMessenger();
  return messenger ? messenger->QueryValueH(a) : 0;
}

int CChatSessionService::QueryMessengerI(int a, int b) {
  IKavoMessenger* messenger = GetMessenger();
  return messenger ? messenger->QueryValuesI(a, b) : 0;
}

// Answers false for every id and looks nothing up.
bool CChatSessionService::ReservedQueryA(const WCHAR*) { return false; }

// ---- contact requests ----

int CChatSessionService::RespondToContactRequest(const WCHAR* jid, const WCHAR* textA,
                                                 const WCHAR* textB,
                                                 const tagContactRequestNames& names) {
  IKavoMessenger* messenger = GetMessenger();
  // The kept chat list is dropped before the answer goes out and even when there is no messenger,
  // so a caller cannot take a dropped list as a sign that the answer was sent.
  DropKeptChatList();
  return messenger ? messenger->AnswerContactRequest(jid ? jid : u"", textA ? textA : u"",
                                                     textB ? textB : u"", names)
                   : 0;
}

// Collects the contact's names, sends the answer through RespondToContactRequest and, if it was
// accepted, restarts the timer of the session's panel. A null id is replaced by an empty text
// first, so the later calls never see null.
void CChatSessionService::AcceptContactRequest(const WCHAR* sessionId) {
  const WCHAR* id = sessionId ? sessionId : u"";
  tagContactRequestNames names;
  Vrel::CStringW name;
  // Filled by the look-up because it asks for it; the value is not used here.
  int isSelf = 0;
  // When the look-up fails the name field keeps its default and the request is still answered; a
  // missing name does not stop the accept.
  if (GetScreenNameByJid(id, name, isSelf)) names.name = name.View();
  // The second name field as the full buddy lookup has it.
  if (ns_kavo_messager::IMessengerBuddy* buddy = GetBuddyByJid(id))
    names.secondName = buddy->GetSecondName() ? buddy->GetSecondName() : u"";
  // A missing messenger also answers 0 and so ends in the refused notice. The return keeps the
  // panel's timer untouched after a failed answer.
  if (RespondToContactRequest(id, u"", u"", names) == 0) {
    SendContactNotice(kContactNoticeRefused, id);
    return;
  }
  // The session's open panel reports the session event again a full period from now.
  CChatPageController* pages = GetChatPageController();
  // The session may have no open page, or a page whose view is of another class. The cast then
  // gives null, and the accept ends without a timer.
  CChatPageController::PageEntry* page = pages ? pages->FindSessionPage(id) : nullptr;
  if (auto* panel = page ? dynamic_cast<CChatMsgPanel*>(page->view) : nullptr)
    panel->SetSessionEventTimer(true);
}

// Checks what the question needs, then opens the dialog. Nothing is answered here; that is the
// work of AcceptContactRequest.
void CChatSessionService::AskAcceptContactRequest(const WCHAR* sessionId) {
  CChatDataManager* data = GetChatDataManager();
  if (!GetKavoMessenger() || !data) return;
  // Tested before the id, so a user who is offline gets the notice even for an empty id, while an
  // empty id online ends without any sign.
  if (!IsConnected()) {
    SendContactNotice(kContactNoticeOffline, sessionId);
    return;
  }
  if (IsNullOrEmpty(sessionId)) return;
  // The answer's notice on 245 is shown only while these say so.
  data->SetEmailInviteFlag(0);
  // Both flags are set before the dialog opens, so they are in place however soon the user
  // answers.
  data->SetContactNoticeFlag(1);
  ShowAcceptContactRequestDialog(sessionId);
}

// True says only that the prompt was requested; it tells nothing of the user's choice. A null id
// opens the prompt with an empty text.
bool CChatSessionService::ShowAcceptContactRequestDialog(const WCHAR* sessionId) {
  CYLWndContainer::GetInstance()->ShowPrompt18(0, Vrel::CStringW(sessionId ? sessionId : u""),
                                               kContactRequestPrompt);
  return true;
}
