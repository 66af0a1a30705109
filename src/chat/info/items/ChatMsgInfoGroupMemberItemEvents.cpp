// The member row's input and look: clicks on the row and its buttons, hover and selection,
// which buttons a hovered or selected row offers, the external tag, and what screen readers
// hear of the row and its buttons.

#include <algorithm>

#include "chat/ResourceIds.h"
#include "chat/info/items/ChatMsgInfoGroupMemberItem.h"
#include "chat/info/items/ChatMsgInfoItemSinks.h"
#include "chat/info/items/IChatMsgInfoGroupMemberItemSink.h"
#include "chat/services/ChatSessionService.h"
#include "contacts/BuddyButtonStates.h"
#include "controls/UIHelpers.h"
#include "duilib/AccProxyObject.h"
#include "duilib/ButtonUI.h"
#include "duilib/LabelUI.h"
#include "duilib/NotifyUI.h"
#include "duilib/PaintManagerUI.h"
#include "host/IKavoMessenger.h"
#include "host/IMessengerBuddy.h"
#include "module/ModuleAccessors.h"
#include "module/ResourceText.h"
#include "notifications/IPTUIIMPresenceManager.h"
#include "notifications/presence/AccNotify.h"
#include "skarn/ClickGuard.h"
#include "skarn/NewAvatarUI.h"
#include "win32/Win32.h"

namespace {

constexpr DWORD kMemberFocusFrameSelected = 0xFFFFFFFF;
constexpr DWORD kMemberFocusFrame = 0xFF333333;
constexpr DWORD kMemberExternalText = 0xE50B0B4D;
constexpr DWORD kMemberExternalTextHighlighted = 0xFFF5F5F5;
constexpr LPCTSTR kMemberExternalBk =
    u"res='external_indicator.svg' restype='TKIMGRES' corner='3,3,3,3' ";
constexpr LPCTSTR kMemberExternalBkHighlighted =
    u"res='external_indicator_hover.svg' restype='TKIMGRES' corner='3,3,3,3' ";
constexpr int kMemberPresenceBlocked = 10;

// Copies at most the buffer's size less one and terminates; nothing without a buffer or for
// a size below 1.
void MemberAnswerAccName(DuiLib::TNotifyUI& msg, const Vrel::CStringW& text) {
  const auto capacity = static_cast<INT_PTR>(msg.wParam);
  auto* buffer = reinterpret_cast<WCHAR*>(msg.lParam);
  if (!buffer || capacity < 1) return;
  const size_t count =
      std::min(static_cast<size_t>(text.GetLength()), static_cast<size_t>(capacity - 1));
  std::copy(text.GetString(), text.GetString() + count, buffer);
  buffer[count] = 0;
}

bool MemberVisible(const DuiLib::CControlUI* control) { return control && control->IsVisible(); }

void MemberAppend(DuiLib::CDuiString& name, UINT textId) {
  name += u", ";
  name += module_res::Text(textId).GetString();
}

}  // namespace

// ---- the row's own input ----

void CChatMsgInfoGroupMemberItem::DoEvent(DuiLib::TEventUI& event) {
  switch (event.Type) {
    case DuiLib::UIEVENT_MOUSEENTER:
    case DuiLib::UIEVENT_MOUSELEAVE: {
      const bool enter = event.Type == DuiLib::UIEVENT_MOUSEENTER;
      // Moving onto one of the row's own buttons is no leaving of the row.
      if (!enter) {
        const RECT& rc = GetPos();
        const POINT pt = event.ptMouse;
        if (pt.x >= rc.left && pt.x < rc.right && pt.y >= rc.top && pt.y < rc.bottom) return;
      }
      CChatMsgInfoItemBase::DoEvent(event);
      if (!IsEnabled() || m_rowType == kRowTypePanel) return;
      if (m_sink && !m_sink->IsMemberMenuShown()) Select(enter);
      RefreshLookForHover();
      return;
    }
    case DuiLib::UIEVENT_SETCURSOR:
      if (IsEnabled()) {
        ::SetCursor(::LoadCursorW(nullptr, IDC_HAND));
        return;
      }
      break;
    case DuiLib::UIEVENT_BUTTONUP:
      CChatMsgInfoItemBase::DoEvent(event);
      ClickRow();
      return;
    case DuiLib::UIEVENT_KEYDOWN:
      if ((event.chKey == VK_SPACE || event.chKey == VK_RETURN) && !HasFocusedChild()) {
        CChatMsgInfoItemBase::DoEvent(event);
        ClickRow();
        return;
      }
      {
        const KeyRoute route = RouteKeyDown(event, m_accSink);
        if (route == KeyRoute::kSent || route == KeyRoute::kNoListBody) return;
      }
      break;
    default: break;
  }
  CChatMsgInfoItemBase::DoEvent(event);
}

void CChatMsgInfoGroupMemberItem::ClickRow() {
  if (!m_sink || !IsEnabled()) return;
  if (m_rowType == kRowTypeTypedText) m_sink->OnTypedTextClicked();
  else m_sink->OnMemberClicked(m_memberId);
}

void CChatMsgInfoGroupMemberItem::HoverItem(bool hover) {
  CChatMsgInfoItemBase::HoverItem(hover);
  RefreshLookForHover();
}

bool CChatMsgInfoGroupMemberItem::Select(bool select) {
  if (select && m_rowType == kRowTypePanel && !IsEnabled()) return false;
  const bool was = IsSelected();
  const bool result = CChatMsgInfoItemBase::Select(select);
  if (select && IsSelected() && !was) {
    if (m_rowType == kRowTypePanel) SetFocus();
    else if (m_rowType == kRowTypeCompactAnnounced) NotifyAccText(GetAccText().GetData());
    else NotifyGotAccFocus();
  }
  RefreshLookForSelection();
  if (IsEnabled()) {
    if (m_rowType == kRowTypePanel && m_pAvatar) m_pAvatar->SetTabStop(IsSelected());
    SetFocusFrames(IsSelected());
  }
  return result;
}

void CChatMsgInfoGroupMemberItem::SetFocusFrames(bool selected) {
  const DWORD colour = selected ? kMemberFocusFrameSelected : kMemberFocusFrame;
  for (DuiLib::CControlUI* control :
       {static_cast<DuiLib::CControlUI*>(m_pAvatar), static_cast<DuiLib::CControlUI*>(m_pChat),
        static_cast<DuiLib::CControlUI*>(m_pMeet), static_cast<DuiLib::CControlUI*>(m_pAddContact),
        static_cast<DuiLib::CControlUI*>(m_pPhone), static_cast<DuiLib::CControlUI*>(m_pMore)})
    if (control) control->SetFocusBorderColor(colour);
}

void CChatMsgInfoGroupMemberItem::TakeFocus(bool) { Select(true); }

bool CChatMsgInfoGroupMemberItem::HasFocusedChild() const {
  for (const DuiLib::CControlUI* control : {static_cast<const DuiLib::CControlUI*>(m_pAvatar),
                                            static_cast<const DuiLib::CControlUI*>(m_pChat),
                                            static_cast<const DuiLib::CControlUI*>(m_pMeet),
                                            static_cast<const DuiLib::CControlUI*>(m_pAddContact),
                                            static_cast<const DuiLib::CControlUI*>(m_pPhone),
                                            static_cast<const DuiLib::CControlUI*>(m_pMore)})
    if (control && control->IsFocused()) return true;
  return false;
}

// ---- hover and selection ----

bool CChatMsgInfoGroupMemberItem::ShowsActionButtons() const {
  return (m_rowType == kRowTypePanel || m_rowType == kRowTypeLarge) && !m_actionRow && !m_ownRow;
}

void CChatMsgInfoGroupMemberItem::RefreshLookForHover() {
  const bool hovered = IsHot() && IsEnabled();
  if (!m_actionRow) {
    SetHighlight(IsSelected() && IsEnabled() ? kHighlightSelected
                 : hovered                   ? kHighlightHovered
                                             : kHighlightNone);
    if (hovered) UpdateMeetTooltip();
  } else {
    SetHighlight(hovered ? kHighlightHovered : kHighlightNone);
  }
  UpdateAvailableAlertBell();
  if (ShowsActionButtons()) UpdateActionButtons(hovered);
  UpdateExternalTag();
}

void CChatMsgInfoGroupMemberItem::RefreshLookForSelection() {
  SetHighlight(IsSelected() && IsEnabled() ? kHighlightSelected
               : IsHot() && IsEnabled()    ? kHighlightHovered
                                           : kHighlightNone);
  if (ShowsActionButtons()) UpdateActionButtons(IsSelected());
  UpdateExternalTag();
}

void CChatMsgInfoGroupMemberItem::UpdateActionButtons(bool shown) {
  CChatSessionService* service = GetChatSessionService();
  if (!service) return;
  const WCHAR* id = m_memberId.GetString();
  bool decidedShown = false, enabled = false;
  if (m_pChat) {
    GetBuddyChatButtonState(id, decidedShown, enabled);
    m_pChat->SetVisible(shown && decidedShown);
    m_pChat->SetEnabled(enabled);
  }
  // A person the user blocked can be neither met nor called.
  if (m_pMeet) {
    if (GetBuddyMeetButtonState(id, decidedShown, enabled) && m_presence == kMemberPresenceBlocked)
      decidedShown = enabled = false;
    m_pMeet->SetVisible(shown && decidedShown);
    m_pMeet->SetEnabled(enabled);
  }
  if (m_pAddContact) {
    if (m_pending) {
      m_pAddContact->SetVisible(shown);
      m_pAddContact->SetEnabled(true);
    } else if (GetBuddyAddContactButtonState(id, decidedShown, enabled)) {
      m_pAddContact->SetVisible(shown && decidedShown);
      m_pAddContact->SetEnabled(enabled);
    }
  }
  if (m_pPhone) {
    if (GetBuddyPhoneButtonState(id, decidedShown, enabled) && m_presence == kMemberPresenceBlocked)
      decidedShown = enabled = false;
    m_pPhone->SetVisible(shown && decidedShown);
    m_pPhone->SetEnabled(enabled);
  }
  if (m_pMore) m_pMore->SetVisible(shown && !service->IsContactOptionExcluded(id));
}

void CChatMsgInfoGroupMemberItem::UpdateMeetTooltip() {
  UINT tip = 0;
  if (m_pMeet && GetMemberMeetTipId(tip))
    m_pMeet->SetToolTip(tip ? module_res::Text(tip).GetString() : u"");
}

void CChatMsgInfoGroupMemberItem::UpdateExternalTag() {
  if (!m_pExternal || GetSectionId() == kSectionAddPeople) return;
  CChatSessionService* service = GetChatSessionService();
  if (!service) return;
  const WCHAR* id = m_memberId.GetString();
  const bool deactivated = service->IsBuddyDeactivated(id);
  const bool disabled = !deactivated && service->IsBuddyDisabled(id);
  const bool inactive = deactivated || disabled;
  const bool external = service->IsBuddyExternal(id);
  SetExternalText(deactivated ? chat_res::kStringMemberDeactivated
                  : disabled  ? chat_res::kStringMemberDisabled
                              : chat_res::kStringMemberExternalTag);
  const bool highlighted = IsHighlighted();
  bool visible = false;
  if (m_rowType == kRowTypePanel) {
    visible = !highlighted && external;
    if (inactive) visible = !highlighted;
  } else {
    visible = external || inactive;
  }
  if (m_rowType == kRowTypeTypedText) visible = false;
  m_pExternal->SetVisible(visible);
  const bool light = highlighted || HighContrastIsUsing();
  m_pExternal->SetTextColor(light ? kMemberExternalTextHighlighted : kMemberExternalText);
  m_pExternal->SetBkImage(light ? kMemberExternalBkHighlighted : kMemberExternalBk);
}

void CChatMsgInfoGroupMemberItem::SetExternalText(UINT textId) {
  if (m_pExternal) m_pExternal->SetText(module_res::Text(textId).GetString());
}

// ---- the buttons ----

bool CChatMsgInfoGroupMemberItem::OnButtonNotify(void* param) {
  auto* msg = static_cast<DuiLib::TNotifyUI*>(param);
  if (!msg) return false;
  if (msg->sType == DUI_MSGTYPE_CLICK) OnButtonClick(msg->pSender);
  else if (msg->sType == u"query_acc_name") AnswerButtonAccName(*msg);
  return false;
}

void CChatMsgInfoGroupMemberItem::OnButtonClick(DuiLib::CControlUI* button) {
  if (!button) return;
  if (button == m_pAddContact) {
    if (Skarn::ButtonJustClicked() || !m_sink) return;
    if (m_pending) m_sink->RunContactAction(m_pendingName, 1);
    else m_sink->RunContactAction(m_memberId, 0);
    return;
  }
  if (!m_sink) return;
  if (button == m_pChat) {
    m_sink->OpenChatWithMember(m_memberId);
  } else if (button == m_pMeet) {
    m_sink->StartMeetingWithMember(m_memberId);
  } else if (button == m_pPhone) {
    m_sink->CallMember(m_memberId);
  } else if (button == m_pMore) {
    POINT point = {0, 0};
    GetControlPopupPoint(m_pMore, point, false);
    m_sink->ShowMemberMenu(m_pending ? m_pendingName : m_memberId, point, m_pending ? 1 : 0);
    if (m_rowType != kRowTypePanel) Select(true);
  }
}

void CChatMsgInfoGroupMemberItem::AnswerButtonAccName(DuiLib::TNotifyUI& msg) const {
  DuiLib::CControlUI* button = msg.pSender;
  if (!button || !button->HasAccObject()) return;
  UINT id = 0;
  if (button == m_pMore) id = chat_res::kStringMemberAccMore;
  else if (button == m_pChat) id = chat_res::kStringMemberAccChat;
  else if (button == m_pMeet) id = chat_res::kStringMemberAccMeet;
  else if (button == m_pPhone) id = chat_res::kStringMemberAccPhone;
  if (id) MemberAnswerAccName(msg, module_res::Text(id));
}

// ---- what screen readers hear of the row ----

int CChatMsgInfoGroupMemberItem::GetAccRole() const {
  if (GetSectionId() == kSectionAddPeople) return ROLE_SYSTEM_PUSHBUTTON;
  return CChatMsgInfoItemBase::GetAccRole();
}

DuiLib::CDuiString CChatMsgInfoGroupMemberItem::GetAccText() const {
  DuiLib::CDuiString name;
  if (m_rowType == kRowTypeTypedText) {
    if (MemberVisible(m_pFilterWords)) name += m_pFilterWords->GetText();
    if (MemberVisible(m_pFilterSuffix)) {
      if (!name.IsEmpty()) name += u" ";
      name += m_pFilterSuffix->GetText();
    }
    return name;
  }
  if (m_pName) name = m_pName->GetText();
  if (GetSectionId() == kSectionAddPeople) return name;
  if (m_pending) {
    if (m_pTag) {
      name += u" ";
      name += m_pTag->GetText();
    }
    if (MemberVisible(m_pAddContact)) MemberAppend(name, chat_res::kStringMemberTipAddContact);
    if (MemberVisible(m_pMore)) MemberAppend(name, chat_res::kStringMemberAccMoreButton);
    return name;
  }
  return PersonAccName();
}

DuiLib::CDuiString CChatMsgInfoGroupMemberItem::PersonAccName() const {
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  IPTUIIMPresenceManager* presence = GetIMPresenceUIManager();
  CChatSessionService* service = GetChatSessionService();
  if (!messenger || !presence || !service) return DuiLib::CDuiString();
  DuiLib::CDuiString name = m_pName ? m_pName->GetText() : DuiLib::CDuiString();
  ns_kavo_messager::IMessengerBuddy* buddy =
      m_memberId.IsEmpty() ? nullptr : messenger->GetBuddyWithJid(m_memberId.GetString(), 0, 0);
  Vrel::CStringW tip;
  presence->GetPresenceTipText(presence->GetBuddyPresenceState(buddy), tip);
  name += u" ";
  name += tip.GetString();
  if (service->IsBuddyExternal(m_memberId.GetString())) {
    const int account = buddy ? buddy->GetAccountStatus() : 0;
    MemberAppend(name, account == ns_kavo_messager::BuddyAccount_Deactivated
                           ? chat_res::kStringMemberAccDeactivated
                       : account == ns_kavo_messager::BuddyAccount_Disabled
                           ? chat_res::kStringMemberAccDisabled
                           : chat_res::kStringMemberAccExternal);
  }
  if (MemberVisible(m_pChat)) MemberAppend(name, chat_res::kStringMemberAccChatButton);
  if (MemberVisible(m_pMeet)) MemberAppend(name, chat_res::kStringMemberAccMeetButton);
  if (MemberVisible(m_pPhone)) MemberAppend(name, chat_res::kStringMemberAccPhoneButton);
  if (MemberVisible(m_pMore)) MemberAppend(name, chat_res::kStringMemberAccMoreButton);
  return name;
}
