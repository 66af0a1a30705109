/*
 * Turns a toast request, a kind plus a few strings, into a tagToastData record and hands it to the
 * one active notifier, and withdraws toasts once a hub notification makes them obsolete. Init
 * chooses the notifier; before that, ShowToastCore drops requests and OnNotify returns at once. A
 * toast is found again only by its id and group, so showing and withdrawing both build the group
 * with GetToastGroupName. With the in-app notifier a ToastRunnerMgr lives alongside, and it must
 * be destroyed before the notifier. The singleton survives Shutdown, and m_registered tracks
 * whether it is listed with the hub, so a later Init can start it again.
 */
#include "notifications/toasts/ToasterMgr.h"

#include <string>

#include "chat/IPTUIChatManager.h"
#include "chat/input/TextMsgEmojiParser.h"
#include "chat/services/ChatDataManager.h"
#include "host/IKavoMessenger.h"
#include "host/IMessengerBuddy.h"
#include "host/IMessengerGroup.h"
#include "host/IMessengerMessage.h"
#include "host/IMessengerSession.h"
#include "host/IYLPTAppAPI.h"
#include "host/IYLPTAppMeetingAPI.h"
#include "host/MessengerRecords.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationIds.h"
#include "module/OsVersion.h"
#include "module/SinkRecords.h"
#include "notifications/ResourceIds.h"
#include "notifications/toasts/CallingWindowEx.h"
#include "notifications/toasts/ToastActionHandler.h"
#include "notifications/toasts/ToastImages.h"
#include "notifications/toasts/ToastLaunchParams.h"
#include "notifications/toasts/ToastRunnerMgr.h"
#include "notifications/toasts/Win10ToastNotifier.h"
#include "skarn/LoadResString.h"
#include "vadorar/Policy.h"
#include "win32/WinBase.h"

namespace {

struct ToastKindName {
  int kind;
  // This is the complete group name of a toast shown without a suffix, so changing one changes
  // what removals and OnToastRemoved match against.
  const WCHAR* name;
};

// Every kind past the table is a conference event and shares the last name.
constexpr ToastKindName kToastKindNames[] = {
    {toast_kind::kOffline, u"Offline"},
    {toast_kind::kMessage, u"Message"},
    {toast_kind::kSms, u"SMS"},
    {toast_kind::kAvailableAlert, u"AvailableAlert"},
    {toast_kind::kGroupMessage, u"GroupMessage"},
    {toast_kind::kSystemNotification, u"SystemNotification"},
    {toast_kind::kDeclineCall, u"DeclineCall"},
    {toast_kind::kUpcomingMeetingReminder, u"UpcomingMeetingReminder"},
    {toast_kind::kRequestResponded, u"RequestResponded"},
    {toast_kind::kFileDownloadResult, u"FileDownloadResult"},
    {toast_kind::kCloudPbx, u"CloudPBX"},
};
constexpr const WCHAR* kConferenceToastName = u"Unknown";
constexpr const WCHAR* kDefaultToastLogo = u"icon_toast_kavo.png";
constexpr int kToastReminderPolicy = 269;
constexpr int kToastShowsContentPolicy = 270;
// The one conference record type that produces a toast; ShowConferenceEventToast ignores the
// others.
constexpr int kConferenceEventReturn = 14;
constexpr int kToastProgramsFolder = 2;
// A message of this type shows its text even when it has hidden content.
constexpr int kToastTextShownType = 7;
constexpr const WCHAR* kToastShortcutName = u"Ostrel";

// A policy the toaster reads; unreadable counts as off.
bool ToastPolicyOn(int id) {
  // Starts false and is combined with the call's result, so a failed read cannot leave the policy
  // looking switched on.
  bool value = false;
  return Vrel::QueryBooleanPolicyValueFromMemory(id, value) && value;
}

// "%1" and "%2" replaced in one pass, so a first value holding "%2" stays as typed.
Vrel::CStringW FormatTwoPlaceholders(const Vrel::CStringW& format, const Vrel::CStringW& first,
                                     const Vrel::CStringW& second) {
  // With format "%1 in %2", first "A%2" and second "Team" the result is "A%2 in Team"; two
  // successive Replace calls would give "ATeam in Team".
  std::u16string out;
  const int length = format.GetLength();
  for (int i = 0; i < length; ++i) {
    const WCHAR c = format[i];
    // The i + 1 test keeps the lookahead inside the string; a lone "%" at the end, or one before
    // any other character, is copied unchanged.
    if (c == u'%' && i + 1 < length && (format[i + 1] == u'1' || format[i + 1] == u'2')) {
      const Vrel::CStringW& value = format[i + 1] == u'1' ? first : second;
      out.append(value.GetString(), static_cast<size_t>(value.GetLength()));
      // Steps over the digit; the loop's own increment has already accounted for the percent sign.
      ++i;
      continue;
    }
    out.push_back(c);
  }
  return Vrel::CStringW(out.c_str());
}

// The Start-menu shortcut the system toasts belong to; empty when the folder is unknown.
Vrel::CStringW ToastShortcutPath() {
  WCHAR folder[MAX_PATH] = {};
  // The last argument, TRUE, asks the shell to create the folder if it does not exist yet.
  if (!::SHGetSpecialFolderPathW(nullptr, folder, kToastProgramsFolder, TRUE)) return {};
  Vrel::CStringW path = folder;
  path += u"\\";
  // The name is used twice, first as a subfolder and then as the .lnk file inside it.
  path += kToastShortcutName;
  path += u"\\";
  path += kToastShortcutName;
  path += u".lnk";
  return path;
}

// The meeting number becomes a group suffix both when a conference toast is shown and when it is
// withdrawn, so both sides must format it through this one helper.
Vrel::CStringW ToastDecimal(LONGLONG number) {
  Vrel::CStringW text;
  text.Format(u"%lld", static_cast<long long>(number));
  return text;
}

}  // namespace

// Renews the hub registration on each call, even for type 0 or when a notifier already exists;
// only after that does it decide whether to build one.
void CToasterMgr::Init(int type) {
  // The hub forgets its handlers when the module ends, also after a late first use: each
  // start lists the toaster afresh.
  CNotificationCenter::GetInstance()->RemoveHandler(this);
  // Without this reset Register would return early and the toaster would stay off the hub's list
  // after the removal above.
  m_registered = false;
  Register();
  // An existing notifier is kept whatever type is asked for; to switch, call ReleaseNotifier
  // first.
  if (type == kNotifierNone || m_notifier) return;
  if (type == kNotifierSystemToast && IsWindows10OrLater()) {
    if (CWin10ToastNotifier::Initialize(ToastShortcutPath()))
      m_notifier = std::make_unique<CWin10ToastNotifier>();
  }
  // Reached with no notifier when another type was requested, when Windows is older than 10, or
  // when the system toast library failed to initialise.
  if (!m_notifier) m_notifier = CreateInAppToastNotifier();
  if (!m_notifier) return;
  m_notifier->Init();
  m_notifier->SetHandler(CToastActionHandler::GetInstance());
  // Asks the notifier rather than the type argument, because a request for type 1 may have ended
  // in the in-app toaster.
  if (m_notifier->GetType() == kNotifierInApp) m_runners = std::make_unique<ToastRunnerMgr>();
}

CToasterMgr::CToasterMgr() : m_emojiParser(std::make_unique<CTextMsgEmojiParser>()) {
  // The hub is made first, so it outlives the toaster, whose end leaves it.
  CNotificationCenter::GetInstance();
}

CToasterMgr::~CToasterMgr() {
  CNotificationCenter::GetInstance()->RemoveHandler(this);
  DestroyToasters();
  m_emojiParser.reset();
  // The runners go before the notifier whose toasts they rewrite, but after DestroyToasters, since
  // a toast removed there may still need its runner dropped through OnToastRemoved.
  m_runners.reset();
  m_notifier.reset();
}

// Registers on each call, which costs one flag test once done. A call after Shutdown therefore
// lists the toaster again, and Init copes by removing it before it registers.
CToasterMgr* CToasterMgr::GetInstance() {
  static CToasterMgr instance;
  instance.Register();
  return &instance;
}

// m_registered keeps the same ids from being added twice, so whoever calls RemoveHandler on a
// living toaster must also clear the flag.
void CToasterMgr::Register() {
  if (m_registered) return;
  m_registered = true;
  CNotificationCenter* hub = CNotificationCenter::GetInstance();
  for (UINT id : {kNotifyAvailableAlertClosed, kNotifyGroupPropertyChanged,
                  kNotifyGroupMemberChanged, kNotifyGroupMembershipEnded,
                  kNotifyBuddyContactChanged, kNotifyUnreadCountsChanged, kNotifySessionSecondText,
                  kNotifyPolicy183Changed, kNotifySmsSessionChanged, kNotifyConferenceEvent})
    hub->AddHandler(id, this);
}

void CToasterMgr::Watch(const ToastRequest& request) {
  if (CToasterWatch::s_watcher) CToasterWatch::s_watcher(CToasterWatch::s_context, request);
}

// The name starts as the shared conference one and is replaced only if the table has the kind.
// Kind 1 without a suffix gives "Message"; kind 11 with suffix "123" gives "Unknown123".
Vrel::CStringW CToasterMgr::GetToastGroupName(int kind, const Vrel::CStringW& suffix) {
  Vrel::CStringW name = kConferenceToastName;
  for (const ToastKindName& entry : kToastKindNames)
    if (entry.kind == kind) name = entry.name;
  name += suffix;
  return name;
}

int CToasterMgr::GetNotifierType() const { return m_notifier ? m_notifier->GetType() : 0; }

// Leaves the notifier itself in place, so toasts can still be shown afterwards; ReleaseNotifier is
// what removes it.
void CToasterMgr::DestroyToasters() {
  if (m_notifier) m_notifier->RemoveAllToast();
  // The stack empties first: each window leaves it again as it is destroyed.
  const std::vector<CCallingWindowEx*> windows = std::move(m_callingWindows);
  m_callingWindows.clear();
  // Walks the local list, because destroying a window makes it leave m_callingWindows, which would
  // upset a loop over the member. IsWindow skips handles that are already gone.
  for (CCallingWindowEx* window : windows)
    if (window && ::IsWindow(window->GetHWND())) ::DestroyWindow(window->GetHWND());
}

void CToasterMgr::ReleaseNotifier() {
  if (!m_notifier) return;
  // Runs while m_runners still exists, so each removal reported during Uninit can delete its own
  // runner.
  m_notifier->Uninit();
  // The toasts went with Uninit, each runner with its toast; what is left goes before the
  // notifier it would rewrite.
  m_runners.reset();
  m_notifier.reset();
}

// The toasts are withdrawn first, while there is still a notifier to ask. The object itself stays
// usable, and Init can start it again.
void CToasterMgr::Shutdown() {
  DestroyToasters();
  ReleaseNotifier();
  // The hub forgets its handlers when it closes; the next start registers again.
  CNotificationCenter::GetInstance()->RemoveHandler(this);
  m_registered = false;
  // The next start may have another user, whose image folder is another.
  ClearToastImageCache();
}

void CToasterMgr::GetToasterPoint(POINT& point) const {
  // Set before any test, so each early way out leaves the caller with a defined point.
  point = {0, 0};
  if (GetNotifierType() != kNotifierInApp) return;
  // CToastNotifier and IKavoToasterLayoutSink are unrelated classes, so only a dynamic_cast can
  // get from one to the other; null means this notifier has no anchor.
  if (auto* layout = dynamic_cast<IKavoToasterLayoutSink*>(m_notifier.get()))
    layout->GetPoint(point);
}

void CToasterMgr::SetToasterPoint(POINT point) {
  if (GetNotifierType() != kNotifierInApp) return;
  if (auto* layout = dynamic_cast<IKavoToasterLayoutSink*>(m_notifier.get()))
    layout->SetPoint(point);
}

// Null does not tell why: there may be no notifier, no such toast, or a notifier that cannot
// answer.
const tagToastData* CToasterMgr::QueryNotifier(const Vrel::CStringW& id,
                                               const Vrel::CStringW& group) const {
  return m_notifier ? m_notifier->Query(id, group) : nullptr;
}

// Takes the record as it stands and consults neither the reminder gate nor the watcher.
void CToasterMgr::ShowPreparedToast(const tagToastData& record) {
  if (m_notifier && m_notifier->GetType() != kNotifierNone) m_notifier->ShowToast(record);
}

void CToasterMgr::RemoveToastGroupOfKind(int kind, const Vrel::CStringW& suffix) {
  if (m_notifier) m_notifier->RemoveToastGroup(GetToastGroupName(kind, suffix));
}

void CToasterMgr::RemoveToastGroup(const Vrel::CStringW& group) {
  // An empty group is dropped here; RemoveToastGroupOfKind needs no such test because a kind's
  // name is never empty.
  if (m_notifier && !group.IsEmpty()) m_notifier->RemoveToastGroup(group);
}

// Needs a notifier, which OnNotify checks before calling it. The groups are built without a
// suffix, so the toasts of a particular meeting are out of its reach.
void CToasterMgr::RemoveFromKinds(const Vrel::CStringW& id, std::initializer_list<int> kinds) {
  for (int kind : kinds) m_notifier->RemoveToast(id, GetToastGroupName(kind));
}

void CToasterMgr::OnNotify(UINT id, WPARAM value1, LPARAM value2) {
  if (!m_notifier || m_notifier->GetType() == kNotifierNone) return;
  using namespace toast_kind;
  switch (id) {
    case kNotifyUnreadCountsChanged: {
      IPTUIChatManager* chats = GetPTUIChatManager();
      if (!chats) return;
      const auto [session, mode] = HubRead<kNotifyUnreadCountsChanged>(value1, value2);
      // Mode 1 concerns pending contact requests; other modes concern the unread count of one
      // session.
      if (mode != 1) {
        // Toasts are withdrawn only when the count has dropped to 0; while something is unread
        // they stay.
        if (!session || !*session || chats->GetSessionUnreadCount(session, 1) != 0) return;
        // The session works as a toast id because ShowToastCore stores it as the record's id for
        // messages, group messages and availability alerts.
        RemoveFromKinds(
            session, {kMessage, kGroupMessage, kAvailableAlert, kDeclineCall, kFileDownloadResult});
      } else if (chats->GetPendingRequestCount(0) == 0) {
        RemoveToastGroupOfKind(kSystemNotification, {});
        RemoveToastGroupOfKind(kRequestResponded, {});
      }
      break;
    }
    case kNotifyBuddyContactChanged: {
      const auto [code, contact] = HubRead<kNotifyBuddyContactChanged>(value1, value2);
      (void)code;
      if (contact && !contact->first.IsEmpty())
        RemoveFromKinds(contact->first, {kMessage, kAvailableAlert, kSystemNotification,
                                         kDeclineCall, kRequestResponded, kFileDownloadResult});
      break;
    }
    case kNotifyGroupMembershipEnded:
    case kNotifyGroupMemberChanged:
    case kNotifyGroupPropertyChanged: {
      // The three ids carry the same values.
      const auto [unused, info] = HubRead<kNotifyGroupMemberChanged>(value1, value2);
      (void)unused;
      if (info) RemoveFromKinds(info->g3, {kGroupMessage, kFileDownloadResult});
      break;
    }
    case kNotifySessionSecondText: {
      const auto [jid, unused] = HubRead<kNotifySessionSecondText>(value1, value2);
      (void)unused;
      if (jid && *jid)
        RemoveFromKinds(
            jid, {kMessage, kGroupMessage, kAvailableAlert, kDeclineCall, kFileDownloadResult});
      break;
    }
    case kNotifyAvailableAlertClosed: {
      const auto [session, sender] = HubRead<kNotifyAvailableAlertClosed>(value1, value2);
      // OnToastRemoved sends this same notification with the toaster as sender. Skipping our own
      // keeps a toast that is just leaving from being removed a second time.
      if (sender != static_cast<const void*>(this) && session)
        RemoveFromKinds(session, {kAvailableAlert});
      break;
    }
    case kNotifyConferenceEvent: {
      const auto [record, unused] = HubRead<kNotifyConferenceEvent>(value1, value2);
      (void)unused;
      if (record) ShowConferenceEventToast(*record);
      break;
    }
    case kNotifySmsSessionChanged: {
      const auto [session, flag] = HubRead<kNotifySmsSessionChanged>(value1, value2);
      // A non-zero flag leaves the toast alone. SMS toasts keep the id they were requested with,
      // which is also the session their click opens.
      if (flag == 0 && session && *session) RemoveFromKinds(session, {kSms});
      break;
    }
    default: break;  // 271 is heard and not acted on
  }
}

void CToasterMgr::ShowConferenceEventToast(const ns_kavo_messager::ConferenceEventRecord& record) {
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  if (!messenger || record.type != kConferenceEventReturn) return;
  const Vrel::CStringW jid = record.senderJid.c_str();
  ns_kavo_messager::IMessengerBuddy* sender = messenger->GetBuddyWithJid(jid.GetString(), 0, 0);
  // A sender who is not a known buddy has no screen name to put in the text, so no toast appears.
  if (!sender) return;
  Vrel::CStringW text = Skarn::LoadResStringEx(notifications_res::kStringToastConferenceReturn);
  text.Replace(u"%1", sender->GetScreenName());
  // The meeting number goes in as the session, which ShowToastCore appends to the group. That is
  // how RemoveConfWindowToasts later finds all of one meeting's toasts.
  ShowToast(jid, {}, {}, text, ToastDecimal(record.meetingNumber), {},
            toast_kind::kConferenceEvent);
}

void CToasterMgr::RemoveConfWindowToasts(DWORD numberLow, DWORD numberHigh) {
  IYLPTAppAPI* app = GetPTAppAPI();
  if (!app) return;
  // Widened before the shift, since shifting a 32-bit DWORD by 32 is undefined. High 1 and low 5
  // give 4294967301.
  LONGLONG number = static_cast<LONGLONG>((static_cast<ULONGLONG>(numberHigh) << 32) | numberLow);
  if (numberLow == 0 && numberHigh == 0) {
    IYLPTAppMeetingAPI* meeting = app->GetMeetingAPI();
    number = meeting ? meeting->GetCurrentMeetingNumber() : 0;
  }
  RemoveToastGroup(GetToastGroupName(toast_kind::kConferenceEvent, ToastDecimal(number)));
}

// The notifiers' report that a toast is gone ends here: other listeners hear of a closed alert,
// then any runner under the same id and group is deleted.
void CToasterMgr::OnToastRemoved(const Vrel::CStringW& id, const Vrel::CStringW& group) {
  if (group.CompareNoCase(GetToastGroupName(toast_kind::kAvailableAlert)) == 0)
    SendHub<kNotifyAvailableAlertClosed>(id.GetString(), this);
  // The runner goes now, while the toast's record still exists: no timer of it reads a record
  // that is gone.
  if (m_runners) m_runners->RemoveRunner(ToastRunnerMgr::KeyOf(id, group));
}

// Checks run from general to specific: the content policy, then the message itself, then its
// hidden content. An empty result blanks only the line; ShowToastCore still shows the toast.
Vrel::CStringW CToasterMgr::GetMessageToastText(const Vrel::CStringW& text,
                                                const Vrel::CStringW& session,
                                                const Vrel::CStringW& messageId, bool group) {
  if (!GetChatDataManager()) return {};
  // Decided before the message is looked up, so with the policy off the fixed text appears even
  // for a message that cannot be found.
  if (!ToastPolicyOn(kToastShowsContentPolicy))
    return Skarn::LoadResStringEx(notifications_res::kStringToastContentHidden);
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  ns_kavo_messager::IMessengerSession* chat =
      messenger ? messenger->GetSessionById(session.GetString()) : nullptr;
  ns_kavo_messager::IMessengerMessage* message =
      chat ? chat->GetMessageById(messageId.GetString()) : nullptr;
  if (!message) return {};
  if (message->HasHiddenContent() && message->GetMessageType() != kToastTextShownType)
    return Skarn::LoadResStringEx(group ? notifications_res::kStringToastGroupMessageHidden
                                        : notifications_res::kStringToastMessageHidden);
  return GetSmsToastText(text);
}

Vrel::CStringW CToasterMgr::GetSmsToastText(const Vrel::CStringW& text) {
  ITextMsgEmojiParser::EmojiRangeList ranges;
  Vrel::CStringW line;
  // The parser also reports emoji ranges; a toast shows plain text, so only the rewritten line is
  // kept.
  m_emojiParser->ParseEmoji(text, ranges, line);
  return line;
}

void CToasterMgr::ShowToastCore(const Vrel::CStringW& id, const Vrel::CStringW& title,
                                const Vrel::CStringW&, const Vrel::CStringW& text,
                                const Vrel::CStringW& session, const Vrel::CStringW& messageId,
                                int kind, const ToastActionCallback&) {
  using namespace toast_kind;
  if (!m_notifier || id.IsEmpty()) return;
  // Kinds 0 and 7 and anything outside 0 to 11 stop here, which leaves kind 11 as the only one to
  // reach the switch's default branch.
  if (kind == kOffline || kind == kUpcomingMeetingReminder || kind < 0 || kind > kConferenceEvent)
    return;
  CChatDataManager* data = GetChatDataManager();
  tagToastData record;
  // Without a chat data manager the toast is silent.
  record.sound = data && data->IsMessageSoundWanted(false);
  if (!GetResourceImageFile(kDefaultToastLogo, record.logoPath)) record.logoPath.Empty();
  record.cropCircle = false;
  // An availability alert is always insistent; other kinds are so only when the policy is on and
  // the chat data manager exists.
  if (kind == kAvailableAlert || (data && ToastPolicyOn(kToastReminderPolicy)))
    record.scenario = kToastScenarioReminder;
  LaunchParamMap launch;
  // These three are defaults; the cases below override whichever ones their kind needs to differ.
  record.id = id;
  record.title = title;
  record.firstLine = text;
  switch (kind) {
    case kMessage:
      // Using the session as id means one toast per chat: a later message of the same chat has the
      // same id and group.
      record.id = session;
      record.firstLine = GetMessageToastText(text, session, messageId, false);
      launch = {{u"Action", u"OpenChat"}, {u"Session", session}};
      break;
    case kGroupMessage: {
      record.id = session;
      const Vrel::CStringW line = GetMessageToastText(text, session, messageId, true);
      ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
      // For a group message the id argument is the sender's jid, while session names the group.
      ns_kavo_messager::IMessengerBuddy* sender =
          messenger ? messenger->GetBuddyWithJid(id.GetString(), 0, 0) : nullptr;
      ns_kavo_messager::IMessengerGroup* chatGroup =
          messenger ? messenger->GetGroupById(session.GetString()) : nullptr;
      const Vrel::CStringW groupName = chatGroup ? chatGroup->GetGroupName() : u"";
      // An unknown sender, or one with flag 0, gets a title made of sender and group; otherwise
      // the group name is the title and the sender leads the line, as in "Ann: hello".
      if (!sender || sender->GetTitleStyleFlag() == 0) {
        record.title = FormatTwoPlaceholders(
            Skarn::LoadResStringEx(notifications_res::kStringToastGroupTitle), title, groupName);
        record.firstLine = line;
      } else {
        record.title = groupName;
        record.firstLine = title + u": " + line;
      }
      launch = {{u"Action", u"OpenChat"}, {u"Session", session}};
      break;
    }
    case kAvailableAlert:
      record.id = session;
      launch = {
          {u"Action", u"OpenChat"}, {u"Action2", u"CloseAvailableAlertTip"}, {u"Session", session}};
      // Dismissing the alert carries the same close action that a click carries as its second one.
      record.dismissParam =
          JoinLaunchParams({{u"Action", u"CloseAvailableAlertTip"}, {u"Session", session}});
      break;
    case kSms:
      record.firstLine = GetSmsToastText(text);
      launch = {{u"Action", u"OpenSMSSession"}, {u"Session", id}};
      break;
    case kSystemNotification:
    case kRequestResponded:
      // Both kinds open the same place; the flag tells an incoming request from a response to one.
      launch = {{u"Action", u"OpenContactRequest"},
                {u"IsContactRequest", kind == kSystemNotification ? u"true" : u"false"}};
      break;
    case kDeclineCall:
      // Joined with nothing in between, so any space must already be in the caller's strings.
      record.title = title + text;
      record.firstLine.Empty();
      launch = {{u"Action", u"OpenChat"}, {u"Session", id}};
      break;
    // The toast keeps the id it was given, while its click opens the chat named by session.
    case kFileDownloadResult: launch = {{u"Action", u"OpenChat"}, {u"Session", session}}; break;
    case kCloudPbx:
      // The action of its click is registered with the toast actions once they are built.
      launch = {{u"Action", u"OpenCloudPBX"}, {u"ToastGroup", u"CloudPBX"}, {u"ToastID", id}};
      break;
    default:  // a conference event
      // The title argument is not used for this kind: the text becomes the title and the line
      // stays empty.
      record.title = text;
      record.firstLine.Empty();
      launch = {{u"Action", u"ActivateConferenceWindow"}};
      break;
  }
  // Only conference events add a suffix, so they can be withdrawn per meeting; the rest share one
  // group per kind.
  record.group = GetToastGroupName(kind, kind == kConferenceEvent ? session : Vrel::CStringW());
  record.launchParam = JoinLaunchParams(launch);
  m_notifier->ShowToast(record);
  // Added after the toast is handed over, as the runner rewrites it in place. The id argument is
  // the contact's jid to watch, while record.id already holds the session.
  if (kind == kAvailableAlert && m_runners) m_runners->AddAvailableAlertRunner(record, id);
}

void CToasterMgr::ShowToast(const Vrel::CStringW& id, const Vrel::CStringW& title,
                            const Vrel::CStringW& extra, const Vrel::CStringW& text,
                            const Vrel::CStringW& session, const Vrel::CStringW& messageId,
                            int kind, int, const std::vector<MessageSpanInfo>*) {
  ToastRequest request;
  request.request = ToastRequest::kShowToast;
  request.id = id;
  request.title = title;
  request.extra = extra;
  request.text = text;
  request.session = session;
  request.messageId = messageId;
  request.kind = kind;
  // Reported before ShowToastCore's checks, so requests that end up dropped are seen too.
  Watch(request);
  ShowToastCore(id, title, extra, text, session, messageId, kind,
                [](const Vrel::CStringW&, const Vrel::CStringW&) {});
}
