#include "notifications/toasts/ToasterMgr.h"

#include "chat/input/TextMsgEmojiParser.h"

namespace {

struct ToastKindName {
  int kind;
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

}  // namespace

CToasterMgr::CToasterMgr() : m_emojiParser(std::make_unique<CTextMsgEmojiParser>()) {}

CToasterMgr::~CToasterMgr() {
  CNotificationCenter::GetInstance()->RemoveHandler(this);
  DestroyToasters();
  m_emojiParser.reset();
  m_notifier.reset();
}

CToasterMgr* CToasterMgr::GetInstance() {
  static CToasterMgr instance;
  instance.Register();
  return &instance;
}

void CToasterMgr::Register() {
  if (m_registered) return;
  m_registered = true;
  CNotificationCenter* hub = CNotificationCenter::GetInstance();
  for (UINT id : {209u, 133u, 132u, 127u, 117u, 43u, 155u, 271u, 255u, 251u})
    hub->AddHandler(id, this);
}

void CToasterMgr::Watch(const ToastRequest& request) {
  if (CToasterWatch::s_watcher) CToasterWatch::s_watcher(CToasterWatch::s_context, request);
}

Vrel::CStringW CToasterMgr::GetToastGroupName(int kind, const Vrel::CStringW& suffix) {
  Vrel::CStringW name = kConferenceToastName;
  for (const ToastKindName& entry : kToastKindNames)
    if (entry.kind == kind) name = entry.name;
  name += suffix;
  return name;
}

int CToasterMgr::GetNotifierType() const { return m_notifier ? m_notifier->GetType() : 0; }

void CToasterMgr::DestroyToasters() {
  if (m_notifier) m_notifier->RemoveAllToast();
  // No calling window is ever stacked yet: the incoming-call toaster is not built.
  m_callingWindows.clear();
}

void CToasterMgr::ReleaseNotifier() {
  if (!m_notifier) return;
  m_notifier->Uninit();
  m_notifier.reset();
}

void CToasterMgr::Shutdown() {
  DestroyToasters();
  ReleaseNotifier();
  // The hub forgets its handlers when it closes; the next start registers again.
  CNotificationCenter::GetInstance()->RemoveHandler(this);
  m_registered = false;
}

void CToasterMgr::GetToasterPoint(POINT& point) const {
  point = {0, 0};
  if (GetNotifierType() != kNotifierInApp) return;
  if (auto* layout = dynamic_cast<IKavoToasterLayoutSink*>(m_notifier.get()))
    layout->GetPoint(point);
}

void CToasterMgr::SetToasterPoint(POINT point) {
  if (GetNotifierType() != kNotifierInApp) return;
  if (auto* layout = dynamic_cast<IKavoToasterLayoutSink*>(m_notifier.get()))
    layout->SetPoint(point);
}

const tagToastData* CToasterMgr::QueryNotifier(const Vrel::CStringW& id,
                                               const Vrel::CStringW& group) const {
  return m_notifier ? m_notifier->Query(id, group) : nullptr;
}

void CToasterMgr::ShowPreparedToast(const tagToastData& record) {
  if (m_notifier && m_notifier->GetType() != kNotifierNone) m_notifier->ShowToast(record);
}

void CToasterMgr::RemoveToastGroupOfKind(int kind, const Vrel::CStringW& suffix) {
  if (m_notifier) m_notifier->RemoveToastGroup(GetToastGroupName(kind, suffix));
}

void CToasterMgr::RemoveToastGroup(const Vrel::CStringW& group) {
  if (m_notifier && !group.IsEmpty()) m_notifier->RemoveToastGroup(group);
}

void CToasterMgr::OnNotify(UINT, WPARAM, LPARAM) {}

// Every request is only watched: without a notifier nothing reaches the screen.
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
  Watch(request);
}

void CToasterMgr::ShowToastRecord(const tagNoticeToastRecord& record) {
  ToastRequest request;
  request.request = ToastRequest::kShowRecord;
  request.record = &record;
  Watch(request);
}

void CToasterMgr::WithdrawToastRecord(const tagNoticeToastRecord& record) {
  ToastRequest request;
  request.request = ToastRequest::kWithdrawRecord;
  request.record = &record;
  Watch(request);
}
