// What a screen reader hears of a text row: sender, account marks, unread mark, time, the
// replies' summary and the body; a failed message says so first.
#include "chat/ResourceIds.h"
#include "chat/input/TextLinkUIRichEdit.h"
#include "chat/items/TextMsgItemUI.h"
#include "chat/services/ChatSessionService.h"
#include "duilib/LabelUI.h"
#include "module/ModuleAccessors.h"
#include "module/ResourceText.h"

// BuildSpokenText joins what the row's controls hold at that moment into one string. GetText
// returns it bare, while GetAccDisplayName puts the notice of a failed send in front. Nothing is
// stored between calls.
Vrel::CStringW CTextMsgItemUI::BuildSpokenText() const {
  // Without all four controls the result is empty, so a failed row then speaks its notice alone.
  if (!m_pLbSendername || !m_pLbMsgtime || !m_pLbMarkUnread || !m_pEdit) return Vrel::CStringW();
  Vrel::CStringW spoken(m_pLbSendername->GetText().GetData());
  spoken += u" ";
  const Vrel::CStringW external = GetExternalTagAccText();
  if (!external.IsEmpty()) {
    spoken += external;
    spoken += u" ";
  }
  // A hidden mark is left out together with its space, whatever text its label still holds.
  if (m_pLbMarkUnread->IsVisible()) {
    spoken += m_pLbMarkUnread->GetText().GetData();
    spoken += u" ";
  }
  spoken += m_pLbMsgtime->GetText().GetData();
  spoken += u", ";
  spoken += GetRepliesSummaryText();
  spoken += u" ";
  spoken += m_pEdit->GetText().GetData();
  return spoken;
}

DuiLib::CDuiString CTextMsgItemUI::GetText() const {
  return DuiLib::CDuiString(BuildSpokenText().GetString());
}

DuiLib::CDuiString CTextMsgItemUI::GetAccDisplayName() const {
  Vrel::CStringW name;
  if (IsSendFailedMessage()) {
    name = module_res::Text(chat_res::kStringAccError);
    name += u" ";
    name += module_res::Text(chat_res::kStringMessageNotSent);
    name += u".";
  }
  name += BuildSpokenText();
  return DuiLib::CDuiString(name.GetString());
}
