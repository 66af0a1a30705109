/*
 * Turns an element's stored ids and owner into live objects at the moment of use: the owner into
 * the card's parser, and the session id, then the message id, into the message whose sender the
 * failure tip names. No looked-up pointer is kept between calls, and each lookup is tested for
 * null before the next step uses it.
 */
#include "chat/items/cards/AppTemplateElementBase.h"

#include "chat/ResourceIds.h"
#include "chat/items/AppTemplateMsgItemUI.h"
#include "controls/TipXWndMgr.h"
#include "host/IKavoMessenger.h"
#include "host/IMessengerMessage.h"
#include "host/IMessengerSession.h"
#include "module/ModuleAccessors.h"
#include "module/ResourceText.h"

namespace {
constexpr int kMessageTipKind = 2;
}  // namespace

CAppTemplateMsgParser* CAppTemplateElementBase::GetCardParser() const {
  auto* card = dynamic_cast<CAppTemplateMsgItemUI*>(m_pOwner);
  return card ? card->GetParser() : nullptr;
}

void CAppTemplateElementBase::ShowMessageTip() const {
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  ns_kavo_messager::IMessengerSession* session =
      messenger ? messenger->FindSession(m_strSessionId) : nullptr;
  ns_kavo_messager::IMessengerMessage* message =
      session ? session->GetMessageById(m_strMessageId) : nullptr;
  if (!message) return;
  const Vrel::CStringW text =
      module_res::Formatted(chat_res::kStringAppCardFailed, message->GetSenderName());
  // A scale of 0 or less is passed on as 100, while 150 stays 150.
  const int scale = GetMainFrameScaleFactor();
  CNewTipXWndMgr::GetInstance()->ShowTip(
      text, GetMainFrameHwnd(), scale > 0 ? static_cast<UINT>(scale) : 100, kMessageTipKind, 0,
      Vrel::CString(), 0, nullptr, Vrel::CString(), false, 0, false);
}
