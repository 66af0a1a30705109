/*
 * Offers reaction, reply and menu buttons on the hovered message. ShowOnItem moves the bar and
 * lets UpdateButtons pick the buttons that apply; clicks on reply and more arrive in
 * OnButtonNotify and act on whatever GetHoveredItem answers at that moment. The reaction button is
 * handed to the picker helper, and the pickers' callbacks come back here with the chosen emoji.
 * Those callbacks also keep m_pickerOpen, and while it is set ShowOnItem and HideFromItem do
 * nothing, so the choice reaches the message it was made for.
 */
#include "chat/threads/MessageHoverOptionSession.h"

#include "chat/ResourceIds.h"
#include "chat/items/MessageItemWithHeaderAndAvatar.h"
#include "chat/services/ChatSessionService.h"
#include "chat/services/FileMessageActions.h"
#include "chat/services/ThreadSwitches.h"
#include "chat/threads/MessageThreadItem.h"
#include "controls/UIHelpers.h"
#include "duilib/ButtonUI.h"
#include "duilib/UIDefine.h"
#include "emoji/EmojiReactionManager.h"
#include "emoji/IEmojiItem.h"
#include "module/ModuleAccessors.h"
#include "module/ResourceText.h"

namespace {

// The bar's size in design units.
constexpr int kSessionBarWidth = 80;
constexpr int kSessionBarHeight = 23;
// The menu trigger of the hover bar's more button.
constexpr int kHoverMenuTrigger = 1;
// The thread item's scroll mode that brings it into view for a reply.
constexpr int kReplyScrollMode = 4;

// Null when the layout has no control of that name or the control is not a button, so the members
// filled from here are tested before use.
DuiLib::CButtonUI* SessionBarButton(CMessageHoverOptionBase* bar, LPCTSTR name) {
  DuiLib::CControlUI* control = bar->FindSubControl(name);
  return control ? static_cast<DuiLib::CButtonUI*>(control->GetInterface(u"Button")) : nullptr;
}

}  // namespace

CMessageHoverOptionSession::CMessageHoverOptionSession(DuiLib::CPaintManagerUI* manager)
    : CMessageHoverOptionBase(manager, chat_res::kLayoutHoverOptionsSession) {}

CMessageHoverOptionSession::~CMessageHoverOptionSession() = default;

void CMessageHoverOptionSession::DoInit() {
  if (!TakeFirstInit()) return;
  m_pBtnEmojiReaction = SessionBarButton(this, u"btn_emojireaction");
  m_pBtnComment = SessionBarButton(this, u"btn_comment");
  m_pBtnMore = SessionBarButton(this, u"btn_more");
  struct Binding {
    DuiLib::CButtonUI* button;
    UINT tooltip;
  };
  for (const Binding& b : {Binding{m_pBtnEmojiReaction, chat_res::kStringHoverAddReaction},
                           Binding{m_pBtnComment, chat_res::kStringHoverReply},
                           Binding{m_pBtnMore, chat_res::kStringHoverMore}}) {
    // A button missing from the layout is skipped and the others are still bound.
    if (!b.button) continue;
    b.button->OnNotify += DuiLib::MakeDelegate(this, &CMessageHoverOptionSession::OnButtonNotify);
    b.button->SetToolTip(module_res::Text(b.tooltip).GetString());
  }
  // OnButtonNotify has no click branch for the reaction button; the helper base class is given the
  // button here instead.
  SetReactionButton(m_pBtnEmojiReaction);
  SetFixedWidth(kSessionBarWidth);
  SetFixedHeight(kSessionBarHeight);
}

void CMessageHoverOptionSession::ShowOnItem(CMessageItemBase* item) {
  if (m_pickerOpen || !item) return;
  // Worked out before the base call, which changes both the hovered item and the visibility; asked
  // afterwards, it would miss the change. Showing again on the same item while the bar is visible
  // skips the backend lookups, while a bar that was hidden in between gets its buttons decided
  // anew.
  const bool refresh = item != GetHoveredItem() || !IsNativeVisible();
  CMessageHoverOptionBase::ShowOnItem(item);
  // This has to follow the base call: the first move into an item runs DoInit, which fills the
  // button members, and UpdateButtons reads the new hovered item.
  if (refresh) UpdateButtons();
}

void CMessageHoverOptionSession::HideFromItem(CMessageItemBase* item) {
  if (m_pickerOpen) return;
  CMessageHoverOptionBase::HideFromItem(item);
}

bool CMessageHoverOptionSession::IsSettled(ns_kavo_messager::IMessengerMessage* message) {
  return message && !IsBackendMessageFailed(message) && !IsBackendMessageUnsettled(message);
}

// A null item and a thread item of another type both give null, so callers need just one test.
CMessageThreadItem* CMessageHoverOptionSession::ThreadOf(CMessageItemBase* item) {
  return item ? dynamic_cast<CMessageThreadItem*>(item->GetThreadItem()) : nullptr;
}

void CMessageHoverOptionSession::UpdateButtons() {
  CMessageItemBase* item = GetHoveredItem();
  CChatSessionService* service = GetChatSessionService();
  // When the item or one of the services is not there, the buttons keep the visibility they had.
  if (!item || !GetChatDataManager() || !service || !GetKavoMessenger()) return;
  const Vrel::CStringW sessionId = item->GetSessionId();
  ns_kavo_messager::IMessengerMessage* message =
      service->GetMessage(sessionId.GetString(), item->GetMessageId().GetString());
  CMessageThreadItem* thread = ThreadOf(item);
  // The thread has a message of its own, which can differ from the hovered one, as when the item
  // is a comment. Replying needs both to be settled, so both are looked up; without a thread this
  // stays null and IsSettled answers false.
  ns_kavo_messager::IMessengerMessage* threadMessage =
      thread ? service->GetMessage(thread->GetSessionId().GetString(),
                                   thread->GetMessageId().GetString())
             : nullptr;
  // The same trigger value is queried here and run in OnMoreClick, so the button shows only where
  // the item reports something for it.
  if (m_pBtnMore) m_pBtnMore->SetVisible(item->QueryContentCommand(kHoverMenuTrigger) != 0);
  if (m_pBtnComment)
    m_pBtnComment->SetVisible(AreThreadRepliesEnabled() && thread && thread->CanShowReplyInput() &&
                              IsSettled(message) && IsSettled(threadMessage));
  if (m_pBtnEmojiReaction)
    m_pBtnEmojiReaction->SetVisible(AreReactionsEnabled() && item->CanAddReaction() &&
                                    service->CanReplyInSession(sessionId.GetString()) &&
                                    IsSettled(message));
}

bool CMessageHoverOptionSession::HasFocusedButton() {
  for (DuiLib::CButtonUI* button : {m_pBtnMore, m_pBtnEmojiReaction, m_pBtnComment})
    if (button && button->IsFocused()) return true;
  return false;
}

void CMessageHoverOptionSession::ResetButtonStates() {
  for (DuiLib::CButtonUI* button : {m_pBtnEmojiReaction, m_pBtnComment, m_pBtnMore}) {
    // A disabled button is left alone, since the pair of calls below would end by enabling it.
    if (!button || !button->IsEnabled()) continue;
    button->SetEnabled(false);
    button->SetEnabled(true);
  }
}

// Receives the notifications of all three buttons and returns true on every path, handled or not.
bool CMessageHoverOptionSession::OnButtonNotify(void* param) {
  auto* msg = static_cast<DuiLib::TNotifyUI*>(param);
  if (!msg) return true;
  if (msg->sType == DUI_MSGTYPE_CLICK) {
    if (msg->pSender == m_pBtnMore) OnMoreClick();
    else if (msg->pSender == m_pBtnComment) OnReplyClick();
  } else if (msg->sType == u"query_acc_name" && msg->pSender == m_pBtnMore && m_pBtnMore) {
    // The name is written only when the button has an accessibility proxy; the drop-down role is
    // set in either case.
    if (m_pBtnMore->GetAccProxyObject())
      AnswerAccName(*msg, module_res::Text(chat_res::kStringHoverMoreOptions));
    m_pBtnMore->SetCustomizeAccRole(kAccRoleDropDownButton);
  } else if (msg->sType == DUI_MSGTYPE_SETFOCUS && GetHoveredItem() &&
             (msg->pSender == m_pBtnEmojiReaction || msg->pSender == m_pBtnMore)) {
    // When the reaction or more button gets the focus, the bar is to be brought into view in the
    // container that holds the item. That container is passed as null if the item has no parent or
    // its parent is not a container.
    DuiLib::CControlUI* parent = GetHoveredItem()->GetParent();
    EnsureControlVisible(
        this,
        parent ? static_cast<DuiLib::CContainerUI*>(parent->GetInterface(u"Container")) : nullptr);
  }
  return true;
}

void CMessageHoverOptionSession::OnMoreClick() {
  CMessageItemBase* item = GetHoveredItem();
  if (!item || !m_pBtnMore) return;
  // The menu opens under the focused control, so the button takes the focus first.
  if (!m_pBtnMore->IsFocused()) m_pBtnMore->SetFocus();
  item->RunContentCommand(kHoverMenuTrigger);
}

void CMessageHoverOptionSession::OnReplyClick() {
  CMessageItemBase* item = GetHoveredItem();
  CMessageThreadItem* thread = ThreadOf(item);
  // A thread item that is itself a comment takes no reply here. A null item needs no test of its
  // own, because ThreadOf then gives a null thread.
  if (!GetSessionService() || !thread || thread->IsComment()) return;
  // A second click on a message without replies takes its empty thread away again.
  if (!item->IsComment() && thread->IsReplyInputShown() && thread->GetCommentItemCount() == 0) {
    thread->HideComments();
    return;
  }
  thread->EnsureVisible(kReplyScrollMode, false, 0);
  thread->OpenReplyInput(false);
  // The mention of a group reply's sender goes into the reply input once the input takes
  // mentions.
  if (thread->IsLastReplyable()) thread->AttachLastReplyableOptions();
}

// Items without header and avatar fail the cast, as does a null hovered item, and the emoji is
// then dropped.
void CMessageHoverOptionSession::AddReactionToHovered(const Vrel::CStringW& emoji) {
  if (auto* item = dynamic_cast<CMessageItemWithHeaderAndAvatar*>(GetHoveredItem()))
    item->AddReaction(emoji);
}

void CMessageHoverOptionSession::OnReactionEmojiSelected(const Vrel::CStringW& emoji) {
  // The reaction is added before the picker closes: until the close callback clears m_pickerOpen,
  // the bar cannot be shown on another item.
  AddReactionToHovered(emoji);
  ShowReactionSelectWnd(false);
}

void CMessageHoverOptionSession::OnEmojiSelected(IEmojiItem* emoji) {
  // A null emoji adds nothing, but the picker is closed all the same.
  if (emoji) AddReactionToHovered(emoji->GetText());
  ShowEmojiSelectWnd(false);
}

void CMessageHoverOptionSession::OnPickerClosed() { m_pickerOpen = 0; }

// Both pickers share the one flag. In a swap the reaction picker closes while IsSwitching() is
// true, so the flag stays 1, the emoji picker sets it to 1 again, and closing that one without a
// switch brings it to 0.
void CMessageHoverOptionSession::OnReactionSelectWndShown() { m_pickerOpen = 1; }
void CMessageHoverOptionSession::OnEmojiSelectWndShown() { m_pickerOpen = 1; }
void CMessageHoverOptionSession::OnReactionSelectWndClosed() {
  CEmojiReactionButtonHelper::OnReactionSelectWndClosed();
  // A swap to the emoji picker keeps the bar on its message.
  if (!IsSwitching()) OnPickerClosed();
}
void CMessageHoverOptionSession::OnEmojiSelectWndClosed() {
  CEmojiReactionButtonHelper::OnEmojiSelectWndClosed();
  if (!IsSwitching()) OnPickerClosed();
}

Vrel::CStringW CMessageHoverOptionSession::GetSessionId() const {
  // Without a hovered item the pickers get an empty session id.
  CMessageItemBase* item = GetHoveredItem();
  return item ? item->GetSessionId() : Vrel::CStringW();
}

bool CMessageHoverOptionSession::IsReactionEmojiSelected(const Vrel::CStringW& emoji) {
  // False as well when nothing is hovered, the item has no header and avatar, or it has no
  // reaction manager.
  auto* item = dynamic_cast<CMessageItemWithHeaderAndAvatar*>(GetHoveredItem());
  CEmojiReactionManager* manager = item ? item->GetReactionManager() : nullptr;
  return manager && manager->IsOwnReaction(emoji);
}
