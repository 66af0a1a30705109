/*
 * Packs each show or withdraw call into a ToastRequest on the stack and hands it synchronously to
 * the installed watcher, if there is one. The record requests carry only a pointer to the caller's
 * record, so a watcher must copy whatever it wants to keep beyond the call.
 */
#include "notifications/ToasterMgr.h"

CToasterMgr* CToasterMgr::GetInstance() {
  static CToasterMgr instance;
  return &instance;
}

void CToasterMgr::Watch(const ToastRequest& request) {
  if (CToasterWatch::s_watcher) CToasterWatch::s_watcher(CToasterWatch::s_context, request);
}

// Every request is only watched: without a notifier nothing reaches the screen.
void CToasterMgr::ShowToast(const Vrel::CStringW& id, const Vrel::CStringW& title,
                            const Vrel::CStringW& extra, const Vrel::CStringW& text,
                            const Vrel::CStringW& session, const Vrel::CStringW& messageId,
                            int kind, int, const std::vector<MessageSpanInfo>*) {
  // The reminder gate is not consulted here: a kind 7 request reaches the watcher either way, and
  // PassesReminderGate is the callers' question to ask.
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
