/*
 * Shows a star toggle and a jump button on the hovered starred-list message. When the bar reaches
 * a different item, RefreshStarState reads the star from the messenger into the toggle; when the
 * user flips the toggle, OnStarredNotify writes the new state to the session service. Jump looks
 * up the message's record and opens the chat there. Both directions use the same toggle, so
 * setting it from code must not look like a user's change.
 */
#include "chat/threads/MessageHoverStarredMsgs.h"

#include "chat/IPTUIChatManager.h"
#include "chat/ResourceIds.h"
#include "chat/items/MessageItemBase.h"
#include "chat/services/ChatMessageInfo.h"
#include "chat/services/ChatSessionService.h"
#include "chat/services/WindowHelpers.h"
#include "duilib/ButtonUI.h"
#include "duilib/OptionUI.h"
#include "host/IKavoMessenger.h"
#include "host/IMessengerMessage.h"
#include "module/ModuleAccessors.h"
#include "module/ResourceText.h"
#include "skarn/AccHelper.h"

namespace {

constexpr int kStarredBarHeight = 23;
// The bar stands at the right end of its place.
constexpr RECT kStarredBarPos = {-1, 0, -1, 0};

}  // namespace

CMessageHoverStarredMsgs::CMessageHoverStarredMsgs(DuiLib::CPaintManagerUI* manager)
    : CMessageHoverOptionBase(manager, chat_res::kLayoutHoverOptionsStarred) {}

CMessageHoverStarredMsgs::~CMessageHoverStarredMsgs() = default;

void CMessageHoverStarredMsgs::DoInit() {
  if (!TakeFirstInit()) return;
  DuiLib::CControlUI* star = FindSubControl(u"opt_star");
  DuiLib::CControlUI* jump = FindSubControl(u"btn_jump");
  // The star is an option control, which holds a selected state; its changes arrive as
  // select-changed notifications, not through the click branch.
  m_pOptStar = star ? static_cast<DuiLib::COptionUI*>(star->GetInterface(u"Option")) : nullptr;
  m_pBtnJump = jump ? static_cast<DuiLib::CButtonUI*>(jump->GetInterface(u"Button")) : nullptr;
  if (m_pOptStar)
    m_pOptStar->OnNotify += DuiLib::MakeDelegate(this, &CMessageHoverStarredMsgs::OnStarredNotify);
  if (m_pBtnJump) {
    m_pBtnJump->OnNotify += DuiLib::MakeDelegate(this, &CMessageHoverStarredMsgs::OnStarredNotify);
    m_pBtnJump->SetText(module_res::Text(chat_res::kStringHoverJump).GetString());
    Skarn::CAccHelper::AutoToolTipLabel(m_pBtnJump);
  }
  // ButtonsWidth reads both buttons without a null test, so the sizing below runs only when both
  // were found.
  if (!m_pOptStar || !m_pBtnJump) return;
  SetFloat(true);
  SetFloatPos(kStarredBarPos);
  m_barWidth = ButtonsWidth();
  SetFixedWidth(m_barWidth, true);
  SetFixedHeight(kStarredBarHeight);
}

int CMessageHoverStarredMsgs::ButtonsWidth() const {
  return GetControlOuterWidth(m_pOptStar) + GetControlOuterWidth(m_pBtnJump);
}

void CMessageHoverStarredMsgs::ShowOnItem(CMessageItemBase* item) {
  if (!item) return;
  // Compared before the base call, since afterwards the hovered item is already the new one and
  // nothing would seem changed. The refresh comes after it, because the first move creates the
  // button bindings. Showing again on the same item leaves the toggle as it is.
  const bool changed = item != GetHoveredItem();
  CMessageHoverOptionBase::ShowOnItem(item);
  if (changed) RefreshStarState();
}

bool CMessageHoverStarredMsgs::HasFocusedButton() {
  return (m_pOptStar && m_pOptStar->IsFocused()) || (m_pBtnJump && m_pBtnJump->IsFocused());
}

void CMessageHoverStarredMsgs::RefreshStarState() {
  CMessageItemBase* item = GetHoveredItem();
  CChatSessionService* service = GetChatSessionService();
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  // If something needed is absent, here or at the message lookup below, the toggle and its tooltip
  // keep their earlier state.
  if (!item || !service || !messenger || !m_pOptStar) return;
  const Vrel::CStringW sessionId = item->GetSessionId();
  ns_kavo_messager::IMessengerMessage* message =
      service->GetMessage(sessionId.GetString(), item->GetMessageId().GetString());
  if (!message) return;
  // The messenger is asked by session id and the message's server time, not by message id, which
  // is why the message itself has to be fetched first.
  const bool starred = messenger->IsMessageStarred(sessionId.GetString(), message->GetServerTime());
  // The false keeps this call from raising a select-changed notification, which OnStarredNotify
  // would take for the user's toggle and write back to the service.
  m_pOptStar->Selected(starred, false);
  m_pOptStar->SetToolTip(module_res::Text(starred ? chat_res::kStringHoverStarredTip
                                                  : chat_res::kStringHoverNotStarredTip)
                             .GetString());
}

bool CMessageHoverStarredMsgs::OnStarredNotify(void* param) {
  auto* msg = static_cast<DuiLib::TNotifyUI*>(param);
  // May be null. The jump and the star change are then ignored, while the accessible name is still
  // answered, as it needs only the toggle.
  CMessageItemBase* item = GetHoveredItem();
  if (!msg) return true;
  if (msg->sType == DUI_MSGTYPE_CLICK && msg->pSender == m_pBtnJump && item) {
    IPTUIChatManager* chat = GetPTUIChatManager();
    ISessionService* service = GetSessionService();
    ChatMessageInfo record;
    // The chat opens only if the record could be filled in; otherwise the click has no effect.
    if (chat && service &&
        service->GetMessageRecord(item->GetSessionId().GetString(),
                                  item->GetMessageId().GetString(), record))
      chat->OpenChatSessionAtMessage(record);
  } else if (msg->sType == DUI_MSGTYPE_SELECTCHANGED && msg->pSender == m_pOptStar) {
    CChatSessionService* service = GetChatSessionService();
    // The toggle has already changed when this notification arrives, so IsSelected() is the state
    // to store and is not inverted.
    if (item && service)
      service->SetMessageStarred(item->GetSessionId().GetString(), item->GetMessageId().GetString(),
                                 m_pOptStar->IsSelected());
  } else if (msg->sType == u"query_acc_name" && msg->pSender == m_pOptStar &&
             m_pOptStar->GetAccProxyObject()) {
    // The name tells what a press would do, so a selected star takes the unstar text and an
    // unselected one the star text. The tooltip set in RefreshStarState follows the current state
    // instead.
    AnswerAccName(*msg, module_res::Text(m_pOptStar->IsSelected() ? chat_res::kStringHoverAccUnstar
                                                                  : chat_res::kStringHoverAccStar));
  }
  return true;
}
