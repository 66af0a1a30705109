// The failed-send row of a header row: why the message was not sent, resend (after the
// backend's content check of a text) and cancel (delete), and the tip that says why a text's
// file blocks its resend.

#include "chat/items/MessageItemWithHeaderAndAvatar.h"

#include "chat/ResourceIds.h"
#include "chat/input/ChatFileNames.h"
#include "chat/services/ChatMessageDeletion.h"
#include "chat/services/ChatSessionService.h"
#include "controls/TipXWndMgr.h"
#include "duilib/UIlib.h"
#include "host/IKavoMessenger.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationCenter.h"
#include "module/NotificationIds.h"
#include "module/ResourceText.h"
#include "module/YLWndContainer.h"

namespace {

constexpr int kFailureTipTimeoutMs = 10000;
constexpr int kFailedSendTipKind = 2;
constexpr LONGLONG kFailureTipMaxFileSizeReason = 5;
// The resend of a failed text hands the check dialog this origin.
constexpr int kResendContentCheckOrigin = 1;

}  // namespace

// The pointer m_pFailedSendRow doubles as the state: the row is built on the first failure, reused
// while the message stays failed, and taken out once it is not. A call with false and no row just
// shows the time again and asks the parent to update.
void CMessageItemWithHeaderAndAvatar::ShowFailedSendRow(bool failed) {
  auto* main = dynamic_cast<DuiLib::CContainerUI*>(FindSubControl(u"win_main"));
  if (!main) return;
  if (failed && !m_pFailedSendRow) {
    DuiLib::CDialogBuilder builder;
    m_pFailedSendRow = dynamic_cast<DuiLib::CContainerUI*>(
        builder.Create(DuiLib::STRINGorID(chat_res::kLayoutFailedSendRow), u"XML",
                       m_pBuilderCallback, GetManager(), main));
    // The pointer is still null here, so the next call with failed set tries the build again.
    if (!m_pFailedSendRow) return;
    m_pLbFailToSend =
        dynamic_cast<DuiLib::CLabelUI*>(m_pFailedSendRow->FindSubControl(u"lb_fail_to_send"));
    m_pBtnResendMsg =
        dynamic_cast<DuiLib::CButtonUI*>(m_pFailedSendRow->FindSubControl(u"btn_resend_msg"));
    m_pBtnCancelMsg =
        dynamic_cast<DuiLib::CButtonUI*>(m_pFailedSendRow->FindSubControl(u"btn_cancel_msg"));
    // Runs only when the row has just been built, so each button gets its handler once. Either
    // button may be missing from the layout.
    if (m_pBtnResendMsg) {
      m_pBtnResendMsg->SetText(module_res::Text(chat_res::kStringResendMessage));
      m_pBtnResendMsg->OnNotify +=
          DuiLib::MakeDelegate(this, &CMessageItemWithHeaderAndAvatar::OnFailedRowNotify);
    }
    if (m_pBtnCancelMsg) {
      m_pBtnCancelMsg->SetText(module_res::Text(chat_res::kStringCancelFailedMessage));
      m_pBtnCancelMsg->OnNotify +=
          DuiLib::MakeDelegate(this, &CMessageItemWithHeaderAndAvatar::OnFailedRowNotify);
    }
    // A failed message never continues the one before it, so the next row must ask again
    // whether it continues this one.
    ResetMergedWithPrevious();
    RefreshNextItem();
  }
  // The wording is chosen on each failing call, not only when the row is built. The file type is
  // tested before the comment: a file posted as a reply reads kStringFileNotSent.
  if (failed && m_pLbFailToSend) {
    UINT text = chat_res::kStringMessageNotSent;
    if (GetItemType() == kItemFile) text = chat_res::kStringFileNotSent;
    else if (IsComment()) text = chat_res::kStringReplyNotSent;
    m_pLbFailToSend->SetText(module_res::Text(text));
  }
  if (!failed && m_pFailedSendRow) {
    // The resend button's own click may end here: the container's delayed destruction keeps
    // the button alive until its notification has returned.
    main->Remove(m_pFailedSendRow);
    // These point into the removed row. Left set, the next failure would skip the build and write
    // to a label that is gone.
    m_pFailedSendRow = nullptr;
    m_pLbFailToSend = nullptr;
    m_pBtnResendMsg = m_pBtnCancelMsg = nullptr;
  }
  // The time and the failed row exclude each other: a message that was not sent shows no time.
  if (DuiLib::CControlUI* time = FindSubControl(u"lb_msgtime")) time->SetVisible(!failed);
  NeedParentUpdate();
}

bool CMessageItemWithHeaderAndAvatar::OnFailedRowNotify(void* param) {
  auto* msg = static_cast<DuiLib::TNotifyUI*>(param);
  if (!msg || !msg->pSender || msg->sType != DUI_MSGTYPE_CLICK) return true;
  // The buttons are told apart by the sender's pointer. A resend may clear both pointers through
  // ShowFailedSendRow, so nothing after these calls may rely on them.
  if (msg->pSender == m_pBtnResendMsg) ResendWithContentCheck();
  else if (msg->pSender == m_pBtnCancelMsg) DeleteMessage();
  return true;
}

void CMessageItemWithHeaderAndAvatar::ResendWithContentCheck() {
  // ResendMessage submits whatever id it finds here, so one left by an earlier attempt is cleared
  // first.
  m_contentCheckId.Empty();
  CChatSessionService* service = GetChatSessionService();
  if (!service) return;
  const int kind = GetItemType();
  if (kind != kItemText && kind != kItemTextWithFiles) {
    ResendMessage();
    return;
  }
  tagMsgCheckInfo info;
  const int code = service->CheckStoredMessageContent(GetSessionId().GetString(),
                                                      GetMessageId().GetString(), info);
  // Three outcomes: 0 resends and records nothing, 1 records the check and resends, and any other
  // code records it, opens the dialog and sends nothing from here.
  if (code == 0) {
    ResendMessage();
    return;
  }
  service->RecordContentCheck(m_contentCheckId, GetSessionId().GetString(),
                              GetMessageId().GetString(), info);
  if (code == 1) {
    ResendMessage();
    return;
  }
  if (CYLWndContainer* container = CYLWndContainer::GetInstance())
    container->ShowContentCheckDialog(GetMainFrameHwnd(), code, m_contentCheckId,
                                      info.detail.secondText, kResendContentCheckOrigin);
}

// Everything that can refuse comes before the backend's resend, so an early return leaves the
// failed row up and m_contentCheckId as it was.
void CMessageItemWithHeaderAndAvatar::ResendMessage() {
  CChatSessionService* service = GetChatSessionService();
  if (!service) return;
  const Vrel::CStringW sessionId = GetSessionId();
  const Vrel::CStringW messageId = GetMessageId();
  // A restricted row asks first; the check has told the user why when it refuses.
  if (GetRestrictionCode() != 0 && !service->CheckSendAllowedOrAlert(sessionId.GetString())) return;
  if (GetItemType() == kItemTextWithFiles) {
    Vrel::CStringW fileName;
    int reason = 0;
    if (!CheckResendFiles(fileName, reason)) {
      ShowSendFailureTip(fileName, reason);
      return;
    }
  }
  service->ResendMessage(sessionId.GetString(), messageId.GetString(), 0);
  // The id is submitted with the message after its resend, then dropped from the service and from
  // the row, so a second resend does not submit it again.
  if (!m_contentCheckId.IsEmpty()) {
    service->SubmitPendingRequest(m_contentCheckId, messageId.GetString());
    service->RemovePendingRequest(m_contentCheckId);
    m_contentCheckId.Empty();
  }
  // The guard spans the row's removal and both notifications. A return added before the closing
  // call would leave it set.
  SetResendGuard(true);
  ShowFailedSendRow(false);
  SendHub<kNotifyMessageResent>(sessionId.GetString(), messageId.GetString());
  NotifySessionMessagesChanged();
  SetResendGuard(false);
}

void CMessageItemWithHeaderAndAvatar::DeleteMessage() {
  // Both ids are copied first, since the notification needs them after the message is deleted.
  // With either one empty nothing is deleted and no notification goes out.
  const Vrel::CStringW sessionId = GetSessionId();
  const Vrel::CStringW messageId = GetMessageId();
  if (sessionId.IsEmpty() || messageId.IsEmpty()) return;
  DeleteChatMessage(sessionId, messageId);
  SendHub<kNotifyListMessageRemoved>(sessionId.GetString(), messageId.GetString());
  NotifySessionMessagesChanged();
}

void CMessageItemWithHeaderAndAvatar::NotifySessionMessagesChanged() {
  const Vrel::CStringW sessionId = GetSessionId();
  SendHub<kNotifySessionMessagesChanged>(sessionId.GetString(), 0);
}

// Uses the plain message wording for any kind of item, where ShowFailedSendRow picks among three,
// and adds the full stop itself.
Vrel::CStringW SendFailedAccPrefix() {
  Vrel::CStringW prefix = module_res::Text(chat_res::kStringAccError);
  prefix += u" ";
  prefix += module_res::Text(chat_res::kStringMessageNotSent);
  prefix += u".";
  return prefix;
}

void ShowSendFailureTip(const Vrel::CStringW& fileName, int reason) {
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  if (fileName.IsEmpty() || !messenger) return;
  const Vrel::CStringW name = ShortenedFileName(fileName);
  Vrel::CStringW text;
  switch (reason) {
    case 1: text = module_res::Formatted(chat_res::kStringFileUnopenable, name); break;
    case 2: text = module_res::Formatted(chat_res::kStringFileGone, name); break;
    case 3: text = module_res::Formatted(chat_res::kStringFileTypeRefused, name); break;
    case 4: text = module_res::Formatted(chat_res::kStringFileEmpty, name); break;
    case kFailureTipMaxFileSizeReason: {
      // The messenger's limit is in MiB already: it is the tip's megabytes.
      const LONGLONG limitMiB = messenger->GetMaxFileSize();
      text = module_res::Formatted(chat_res::kStringFileTooLarge, name, limitMiB);
      break;
    }
    case 6: text = module_res::Formatted(chat_res::kStringFileChanged, name); break;
    // Reasons outside 1 to 6 have no text, so no tip is shown.
    default: return;
  }
  // The scale is a percentage: 150 passes as 150, while 0 and negative values become 100. The cast
  // alone would turn -1 into a huge number.
  const int scale = GetMainFrameScaleFactor();
  CNewTipXWndMgr::GetInstance()->ShowTip(
      text, GetMainFrameHwnd(), scale > 0 ? static_cast<UINT>(scale) : 100, kFailedSendTipKind,
      kFailureTipTimeoutMs, Vrel::CString(), 0, nullptr, Vrel::CString(), false, 0, false);
}
