// Pinned messages of a group session: who may pin what, the pinned message and the pin
// history, and the actions that change what everybody in the session sees. Those actions
// first ask the user; the dialog carries the session and message ids as a small JSON text,
// and the module object's dialog-command handler repeats the call without asking.

#include <string>
#include <vector>

#include <json/json.h>

#include "account/dialogs/SimpleDlgParams.h"
#include "chat/ResourceIds.h"
#include "chat/services/ChatSessionService.h"
#include "controls/ResourceIds.h"
#include "host/IKavoMessenger.h"
#include "host/IMessengerMessage.h"
#include "host/IMessengerSession.h"
#include "module/NotificationCenter.h"
#include "module/NotificationIds.h"
#include "module/ResourceIds.h"
#include "module/ResourceText.h"
#include "module/YLWndContainer.h"
#include "vadorar/StringT.h"
#include "win32/Utf.h"

namespace {

using ns_kavo_messager::IKavoMessenger;
using ns_kavo_messager::IMessengerMessage;
using ns_kavo_messager::IMessengerSession;

// The module object's dialog commands that repeat a pin action without asking.
constexpr DLG_CMD_CODE kUnpinCommand = 26;
constexpr DLG_CMD_CODE kClearPinHistoryCommand = 27;
constexpr DLG_CMD_CODE kRemoveFromPinHistoryCommand = 29;
constexpr DLG_CMD_CODE kPinCommand = 30;
// The pin mode in which pinning is enabled.
constexpr int kPinModeEnabled = 1;
// Kinds that are never pinned.
constexpr int kNeverPinnedKinds[] = {11, 12, 14};
constexpr int kPinTipKind = 2;
// In milliseconds, so the tip stays for three seconds.
constexpr int kTipTimeoutMs = 3000;

// Null becomes an empty text, so the JSON value built from it is always a string and never null.
std::string IdUtf8(const WCHAR* text) { return pt::Utf16ToUtf8(text ? text : u""); }

// The dialog's context: {"msg":…,"session":…}, or only the session, by the compact writer.
Vrel::CStringW DialogContext(const WCHAR* sessionId, const WCHAR* messageId) {
  Json::Value root(Json::objectValue);
  root["session"] = IdUtf8(sessionId);
  // Only a null id leaves the key out, as ClearPinHistory does. An empty id still writes "msg":"",
  // which is how UnpinMessage carries the wish to unpin whatever is pinned. Session s1 with a null
  // message gives {"session":"s1"}.
  if (messageId) root["msg"] = IdUtf8(messageId);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
  Json::FastWriter writer;
  // FastWriter ends its text with a line feed by default, and it stays in the context; a JSON
  // parser skips it, but a plain text comparison would not.
  const std::string text = writer.write(root);
#pragma GCC diagnostic pop
  return Vrel::CStringW(pt::Utf8ToUtf16(text).c_str());
}

// The one place where the pin questions are built. The command and the context must belong
// together, because they are all that the dialog hands back for repeating the call.
void ShowConfirmation(const Vrel::CStringW& title, const Vrel::CStringW& description, UINT okTextId,
                      DLG_CMD_CODE command, const Vrel::CStringW& context) {
  using namespace module_res;
  CYLWndContainer* container = CYLWndContainer::GetInstance();
  tagSimpleDlgParams p;
  p.owner = container->GetMainFrameHwnd();
  p.caption = Text(kStringCaption);
  p.title = title;
  p.description = description;
  p.okText = Text(okTextId);
  p.cancelText = Text(kStringCancel);
  p.okCode = command;
  p.callerString = context;
  container->ShowSimpleMessageDialog(p);
}

void ShowPinFailureTip(UINT textId) {
  CYLWndContainer::GetInstance()->ShowTipOnMainFrame(Vrel::CString(module_res::Text(textId)),
                                                     kPinTipKind, kTipTimeoutMs, Vrel::CString(), 0,
                                                     nullptr, Vrel::CString(), false, 0, false);
}

bool IsNeverPinnedKind(int kind) {
  for (int never : kNeverPinnedKinds)
    if (kind == never) return true;
  return false;
}

}  // namespace

bool CChatSessionService::IsPinMessageEnabled() {
  IKavoMessenger* messenger = GetMessenger();
  return messenger && messenger->GetPinMode() == kPinModeEnabled;
}

// The rule behind all pin changes: pinning on, a group the user may post in, a message that exists
// and is of a kind that can be pinned, a fitting send state and no block flags. Tests that need no
// message come first.
bool CChatSessionService::CanPinMessage(const WCHAR* sessionId, const WCHAR* messageId) {
  if (!IsPinMessageEnabled() || !CanPostInSession(sessionId) || !IsGroup(sessionId)) return false;
  IMessengerMessage* message =
      IsNullOrEmpty(messageId) ? nullptr : GetMessage(sessionId, messageId);
  if (!message || IsNeverPinnedKind(message->GetMessageType())) return false;
  // A message whose state is not checked skips this block. Otherwise a state open to all passes
  // for anybody, and any other state passes only if it is the sent state and the message is the
  // user's own.
  if (message->IsStateChecked()) {
    const int state = message->GetSendState();
    if (state != kMessageStateOpenToAll) {
      const WCHAR* sender = message->GetSenderId();
      const Vrel::CStringW myJid = GetMyJid();
      // The empty test must come first: without it an unknown own id would equal a missing sender,
      // which is also compared as an empty text. Letter case does not matter in the comparison.
      if (myJid.IsEmpty() || myJid.CompareNoCase(sender ? sender : u"") != 0 ||
          state != kMessageStateSent)
        return false;
    }
  }
  return message->GetPinBlockFlags() == 0;
}

// The check UnpinMessage uses. It forwards to CanPinMessage, so a change to the pin rule changes
// who may unpin as well.
bool CChatSessionService::CanPinMessageAlias(const WCHAR* sessionId, const WCHAR* messageId) {
  return CanPinMessage(sessionId, messageId);
}

// Looser than CanPinMessage: it looks neither at the right to post nor at a message, so true does
// not promise that a given message can be pinned.
bool CChatSessionService::IsPinAvailableInSession(const WCHAR* sessionId) {
  return IsPinMessageEnabled() && IsGroup(sessionId);
}

// The check RemoveFromPinHistory uses, with the same rule as pinning.
bool CChatSessionService::CanPinMessageAlias2(const WCHAR* sessionId, const WCHAR* messageId) {
  return CanPinMessage(sessionId, messageId);
}

// The question is asked only when another pin would be replaced; with nothing pinned, even a call
// with ask set pins at once. True can mean either that the dialog was shown or that the session
// accepted the pin.
bool CChatSessionService::PinMessage(const WCHAR* sessionId, const WCHAR* messageId, bool ask) {
  if (IsNullOrEmpty(sessionId) || IsNullOrEmpty(messageId)) return false;
  if (ask) {
    Vrel::CStringW pinnedId;
    Vrel::CStringW pinner;
    // False keeps GetPinnedMessage to what the session already holds, so asking the user never
    // waits for a fetch.
    bool fetch = false;
    GetPinnedMessage(sessionId, pinnedId, pinner, fetch);
    if (!pinnedId.IsEmpty()) {
      using namespace chat_res;
      const Vrel::CStringW where =
          module_res::Text(IsGroupFlagA(sessionId) ? kStringPinWhereChat : kStringPinWhereChannel);
      ShowConfirmation(module_res::Text(kStringPinReplaceTitle),
                       module_res::Formatted(kStringPinReplaceDescription, where.GetString()),
                       kStringPinReplaceButton, kPinCommand, DialogContext(sessionId, messageId));
      return true;
    }
  }
  IMessengerSession* session = GetSession(sessionId, 0);
  IMessengerMessage* message = session ? session->GetMessageById(messageId) : nullptr;
  // Checked at the pin itself, so the repeat after the dialog is judged by the state at that time
  // and not by that of the first call.
  if (!message || !CanPinMessage(sessionId, messageId)) return false;
  // The session identifies the message by its server time, not its id, which is why the message
  // object has to be found first.
  const int answer = session->PinMessage(message->GetServerTime());
  if (answer == 0) ShowPinFailureTip(controls_res::kStringPinFailedTip);
  return answer != 0;
}

// An empty message id stands for the message pinned now. The id is taken by value because the
// look-up below writes the found id into it.
bool CChatSessionService::UnpinMessage(const WCHAR* sessionId, Vrel::CStringW messageId, bool ask) {
  if (IsNullOrEmpty(sessionId)) return false;
  if (ask) {
    using namespace chat_res;
    // Unlike PinMessage, this asks every time ask is set. An empty id is passed on as it is, so
    // the pinned message is looked up when the call is repeated.
    ShowConfirmation(module_res::Text(kStringUnpinTitle), module_res::Text(kStringUnpinDescription),
                     kStringUnpinButton, kUnpinCommand,
                     DialogContext(sessionId, messageId.GetString()));
    return true;
  }
  IMessengerSession* session = GetSession(sessionId, 0);
  if (!session) return false;
  if (messageId.IsEmpty()) {
    Vrel::CStringW pinner;
    bool fetch = false;
    GetPinnedMessage(sessionId, messageId, pinner, fetch);
    // Still empty when nothing is pinned or when the session does not hold the pinned message;
    // there is then no server time to unpin by.
    if (messageId.IsEmpty()) return false;
  }
  IMessengerMessage* message = session->GetMessageById(messageId.GetString());
  if (!message || !CanPinMessageAlias(sessionId, messageId.GetString())) return false;
  const int answer = session->UnpinMessage(message->GetServerTime());
  if (answer == 0) ShowPinFailureTip(controls_res::kStringUnpinFailedTip);
  return answer != 0;
}

void CChatSessionService::HidePinnedMessage(const WCHAR* sessionId) {
  if (IsNullOrEmpty(sessionId)) return;
  if (IMessengerSession* session = GetSession(sessionId, 0)) session->HidePinnedMessage();
}

bool CChatSessionService::RemoveFromPinHistory(const WCHAR* sessionId, const WCHAR* messageId,
                                               bool ask) {
  if (IsNullOrEmpty(sessionId) || IsNullOrEmpty(messageId)) return false;
  if (ask) {
    using namespace chat_res;
    // The text differs for the message that is pinned now, as removing it touches more than an old
    // entry of the history.
    const UINT description = IsPinnedMessage(sessionId, messageId)
                                 ? kStringPinRemovePinnedDescription
                                 : kStringPinRemoveDescription;
    ShowConfirmation(module_res::Text(kStringPinRemoveTitle), module_res::Text(description),
                     module_res::kStringPrompt73Button, kRemoveFromPinHistoryCommand,
                     DialogContext(sessionId, messageId));
    return true;
  }
  IMessengerSession* session = GetSession(sessionId, 0);
  IMessengerMessage* message = session ? session->GetMessageById(messageId) : nullptr;
  if (!message || !CanPinMessageAlias2(sessionId, messageId)) return false;
  // As with pin and unpin, the entry is named by the message's server time, and an answer of 0
  // shows the failure tip.
  const int answer = session->RemovePinHistoryEntry(message->GetServerTime());
  if (answer == 0) ShowPinFailureTip(controls_res::kStringPinRemoveFailedTip);
  return answer != 0;
}

// Reads the pin the session holds and, if fetch is set and still needed, asks the messenger for
// fresh data. The two texts are written only when the pinned message is found, so callers should
// pass them in empty. On return, fetch tells whether a fetch was needed.
bool CChatSessionService::GetPinnedMessage(const WCHAR* sessionId, Vrel::CStringW& messageId,
                                           Vrel::CStringW& pinnerJid, bool& fetch) {
  IKavoMessenger* messenger = GetMessenger();
  if (!messenger || IsNullOrEmpty(sessionId)) return false;
  IMessengerSession* session = messenger->GetSessionById(sessionId);
  if (!session) return false;
  ns_kavo_messager::PinnedMessageRecord record;
  session->GetPinnedMessageInfo(record);
  IMessengerMessage* message =
      record.messageId.empty() ? nullptr : session->GetMessageById(record.messageId.c_str());
  if (message) {
    const WCHAR* id = message->GetMessageId();
    messageId = id ? id : u"";
    pinnerJid = record.pinnerJid.c_str();
  }
  // Nothing pinned counts as resolved. With fetch true, no pending data and an empty record, fetch
  // turns false and the answer is true without a request. An id whose message is not held leaves
  // fetch true and goes on to the request.
  const bool resolved = record.messageId.empty() || message;
  if (!session->HasPendingPinData() && resolved) fetch = false;
  if (!fetch) return true;
  ns_kavo_messager::IdList fetched;
  // A fetch succeeds only if the messenger agrees and also names at least one session; the output
  // texts are not read again afterwards.
  return messenger->FetchPinData(ns_kavo_messager::IdList{std::u16string(sessionId)}, fetched) &&
         !fetched.empty();
}

int CChatSessionService::GetPinHistoryCount(const WCHAR* sessionId) {
  IKavoMessenger* messenger = GetMessenger();
  IMessengerSession* session =
      messenger && !IsNullOrEmpty(sessionId) ? messenger->GetSessionById(sessionId) : nullptr;
  return session ? session->GetPinHistoryCount() : 0;
}

bool CChatSessionService::ClearPinHistory(const WCHAR* sessionId) {
  if (IsNullOrEmpty(sessionId)) return false;
  // This method has no ask parameter; the notice count decides. At count 0 the dialog is shown,
  // otherwise the history is cleared at once.
  if (IsPinNoticeDue()) {
    using namespace chat_res;
    ShowConfirmation(module_res::Text(kStringPinClearTitle),
                     module_res::Text(kStringPinClearDescription), kStringPinClearButton,
                     kClearPinHistoryCommand, DialogContext(sessionId, nullptr));
    // The dialog's command repeats this same call, so the notice must no longer be due by then;
    // without the mark the repeat would show the dialog again and never clear.
    MarkPinNoticeShown();
    return true;
  }
  IMessengerSession* session = GetSession(sessionId, 0);
  if (!session) return false;
  const int answer = session->ClearPinHistory();
  // Sent whatever the session answered, so that the views reload the pin state.
  SendHub<kNotifyPinHistoryCleared>(sessionId, 0);
  return answer != 0;
}

bool CChatSessionService::IsPinNoticeDue() {
  IKavoMessenger* messenger = GetMessenger();
  return messenger && messenger->GetPinNoticeCount() == 0;
}

bool CChatSessionService::MarkPinNoticeShown() {
  IKavoMessenger* messenger = GetMessenger();
  if (messenger) messenger->MarkPinNoticeShown();
  // True even without a messenger, so the result does not prove that the mark was kept.
  return true;
}

// Adds the ids the messenger already holds, then requests more if fetch is set. The list is not
// cleared first, so new ids follow whatever the caller had in it.
bool CChatSessionService::GetPinHistoryMessageIds(Vrel::CStringW sessionId, LONGLONG anchor,
                                                  int value, int maxCount, SessionIdList& ids,
                                                  bool fetch) {
  IKavoMessenger* messenger = GetMessenger();
  if (!messenger || sessionId.IsEmpty()) return false;
  std::vector<ns_kavo_messager::PinHistoryRecord> records;
  messenger->GetPinHistory(sessionId.GetString(), records);
  int taken = 0;
  for (const ns_kavo_messager::PinHistoryRecord& record : records) {
    // A count of 0 or less means no limit. With five records, a count of 3 adds three ids and a
    // count of 0 adds all five.
    if (maxCount > 0 && taken >= maxCount) break;
    ids.push_back(Vrel::CStringW(record.messageId.c_str()));
    ++taken;
  }
  if (!fetch) return true;
  // The result is that of the request alone: the ids above stay in the list even when it is false,
  // and nothing fetched here is added to them.
  return messenger->FetchPinHistory(sessionId.GetString(), anchor, value, maxCount);
}

bool CChatSessionService::HasPinHistory(Vrel::CStringW sessionId) {
  IKavoMessenger* messenger = GetMessenger();
  IMessengerSession* session =
      messenger && !sessionId.IsEmpty() ? messenger->FindSession(sessionId.GetString()) : nullptr;
  return session && session->HasPinHistory();
}
