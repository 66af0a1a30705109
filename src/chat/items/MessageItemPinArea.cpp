// The strips under a header row's message: the pin area (who pinned it, the history link
// while hovered, the jump to the message) and the label that counts the message's replies.

#include "chat/items/MessageItemWithHeaderAndAvatar.h"

#include <algorithm>

#include "chat/IPTUIChatManager.h"
#include "chat/ResourceIds.h"
#include "chat/items/MessageEmojiReactionLayoutUI.h"
#include "chat/messages/ChatMsgController.h"
#include "chat/messages/ISessionHost.h"
#include "chat/services/ChatSessionService.h"
#include "chat/services/WindowHelpers.h"
#include "controls/ListUIEx.h"
#include "duilib/UIlib.h"
#include "emoji/EmojiReactionManager.h"
#include "module/ModuleAccessors.h"
#include "win32/WinRes.h"
#include "win32/WinUser.h"
#include "module/ResourceText.h"
#include "skarn/NewAvatarUI.h"

namespace {

// A pinner's name longer than this is cut and followed by "...".
constexpr int kPinOwnerNameMax = 32;
constexpr const char16_t* kReplyCountLabelAttributes =
    u"autowidth=\"true\" font=\"7\" height=\"20\" padding=\"7,4,0,0\" textcolor=\"#FF747487\"";

DuiLib::CContainerUI* PinAreaContainer(DuiLib::CControlUI* control) {
  return dynamic_cast<DuiLib::CContainerUI*>(control);
}

}  // namespace

void CMessageItemWithHeaderAndAvatar::BindPinAreaControls() {
  // The history link and the jump answer once, however often the pin area is updated.
  if (m_pinEventsBound) return;
  if (!m_pMsgPinArea) m_pMsgPinArea = PinAreaContainer(FindSubControl(u"msg_pin_area"));
  if (!m_pLbPinOwner)
    m_pLbPinOwner = dynamic_cast<DuiLib::CLabelUI*>(FindSubControl(u"lb_pin_owner"));
  if (!m_pLbViewpinhistory)
    m_pLbViewpinhistory = dynamic_cast<DuiLib::CLabelUI*>(FindSubControl(u"lb_viewpinhistory"));
  if (!m_pLayoutJumpToMsg)
    m_pLayoutJumpToMsg = PinAreaContainer(FindSubControl(u"layout_jump_to_msg"));
  if (!m_pLbViewpinhistory || !m_pLayoutJumpToMsg) return;
  m_pinEventsBound = true;
  m_pLbViewpinhistory->OnEvent +=
      DuiLib::MakeDelegate(this, &CMessageItemWithHeaderAndAvatar::OnPinAreaEvent);
  m_pLayoutJumpToMsg->OnEvent +=
      DuiLib::MakeDelegate(this, &CMessageItemWithHeaderAndAvatar::OnPinAreaEvent);
}

void CMessageItemWithHeaderAndAvatar::FitPinAndCommentArea() {
  if (!m_pPinAndCommentArea)
    m_pPinAndCommentArea = PinAreaContainer(FindSubControl(u"pin_and_comment_area"));
  DuiLib::CContainerUI* line = m_pPinAndCommentArea;
  if (!line) return;
  // It shows while it holds a shown part (the pin area, in the side panel also the reply
  // count). Side by side it is as tall as its tallest part; stacked, as all together.
  const bool across = dynamic_cast<DuiLib::CHorizontalLayoutUI*>(line) != nullptr;
  int height = 0;
  int shown = 0;
  for (int i = 0; i < line->GetCount(); ++i) {
    DuiLib::CControlUI* part = line->GetItemAt(i);
    if (!part || !part->IsVisible() || part->IsFloat()) continue;
    const int outer = GetControlOuterHeight(part);
    height = across ? std::max(height, outer) : height + outer;
    ++shown;
  }
  if (!across && shown > 1) height += ToPixel(line->GetChildPadding()) * (shown - 1);
  line->SetVisible(shown > 0);
  line->SetFixedHeight(height, true);
}

void CMessageItemWithHeaderAndAvatar::UpdatePinArea() {
  CChatSessionService* service = GetChatSessionService();
  if (!service) return;
  BindPinAreaControls();
  const Vrel::CStringW sessionId = GetSessionId();
  const Vrel::CStringW messageId = GetMessageId();
  const bool pinned = service->IsPinnedMessage(sessionId.GetString(), messageId.GetString());
  SetPinned(pinned, false, false);
  if (m_pMsgPinArea) m_pMsgPinArea->SetVisible(pinned);
  FitPinAndCommentArea();
  m_accNameSuffix.Empty();
  if (pinned && m_pLbPinOwner) {
    Vrel::CStringW pinnedId, pinnerJid;
    bool fetch = false;
    service->GetPinnedMessage(sessionId.GetString(), pinnedId, pinnerJid, fetch);
    Vrel::CStringW name;
    int isSelf = 0;
    service->GetScreenNameByJid(pinnerJid.GetString(), name, isSelf);
    if (isSelf) {
      name = module_res::Text(chat_res::kStringPinnedByMe);
    } else if (name.GetLength() > kPinOwnerNameMax) {
      name = module_res::TextHead(name, kPinOwnerNameMax) + u"...";
    }
    // Another user's name is text: the label shows no markup of it.
    m_pLbPinOwner->SetText(module_res::Formatted(chat_res::kStringPinnedBy, name));
    m_accNameSuffix = m_pLbPinOwner->GetText().GetData();
  }
  if (IsSidePanelLayout()) UpdateReplyCountLabel();
  // The row is measured again: a pin shown or gone changes its height.
  RelayoutItem();
}

void CMessageItemWithHeaderAndAvatar::HoverItem(bool hovered) {
  CMessageThreadItem::HoverItem(hovered);
  m_hovered = hovered;
  BindPinAreaControls();
  if (m_pLbViewpinhistory && IsPinned() && !IsSidePanelLayout())
    m_pLbViewpinhistory->SetVisible(hovered);
}

bool CMessageItemWithHeaderAndAvatar::OnPinAreaEvent(void* param) {
  auto* event = static_cast<DuiLib::TEventUI*>(param);
  if (!event) return true;
  switch (event->Type) {
    // The pointer over the strip is the link's hand, and the row does not change it back.
    case DuiLib::UIEVENT_MOUSEMOVE:
    case DuiLib::UIEVENT_SETCURSOR: ::SetCursor(::LoadCursorW(nullptr, IDC_HAND)); return false;
    case DuiLib::UIEVENT_BUTTONUP: {
      // The history link opens the chat's info panel, where the pins are listed; nothing of
      // this row is touched after the call, as the panel may relayout the list.
      if (m_pLbViewpinhistory && event->pSender == m_pLbViewpinhistory) {
        CChatMsgController::ShowInfoPanelOfSession(GetSessionId());
        return true;
      }
      if (event->pSender != m_pLayoutJumpToMsg) return true;
      CChatSessionService* service = GetChatSessionService();
      IPTUIChatManager* chats = GetPTUIChatManager();
      if (!service || !chats) return true;
      const Vrel::CStringW sessionId = GetSessionId();
      ChatMessageInfo record;
      if (!service->GetMessageRecord(sessionId.GetString(), GetMessageId().GetString(), record))
        return true;
      if (ISessionHost* host = chats->GetSessionHost(sessionId.GetString()))
        host->SetJumpTarget(record, m_jumpMode);
      return true;
    }
    default: return true;
  }
}

void CMessageItemWithHeaderAndAvatar::UpdateReplyCountLabel() {
  if (IsExpanded()) return;
  DuiLib::CContainerUI* main = PinAreaContainer(FindSubControl(u"win_main"));
  if (!main) return;
  DuiLib::CContainerUI* line =
      IsSidePanelLayout() ? PinAreaContainer(FindSubControl(u"pin_and_comment_area")) : main;
  if (!line) return;
  const bool reply = m_record.threadReply != 0;
  // The row may hold replies that the backend's count has not reached yet: it has replies,
  // and says so without a number.
  const int count = static_cast<int>(GetCommentCount());
  if (!reply && count == 0 && GetCommentItemCount() == 0) {
    if (m_pReplyCountLabel) {
      if (auto* parent = PinAreaContainer(m_pReplyCountLabel->GetParent()))
        parent->Remove(m_pReplyCountLabel);
      m_pReplyCountLabel = nullptr;
    }
  } else {
    if (!m_pReplyCountLabel) {
      m_pReplyCountLabel = new DuiLib::CLabelUI;
      m_pReplyCountLabel->ApplyAttributeList(kReplyCountLabelAttributes);
      if (IsSidePanelLayout()) line->AddAt(m_pReplyCountLabel, 0);
      else line->Add(m_pReplyCountLabel);
    }
    Vrel::CStringW text;
    if (reply) text = module_res::Text(chat_res::kStringReplyInThread);
    else if (count >= 2) text = module_res::Formatted(chat_res::kStringReplyCountMany, count);
    else if (count == 1) text = module_res::Text(chat_res::kStringReplyCountOne);
    else text = module_res::Text(chat_res::kStringReplyCountNone);
    m_pReplyCountLabel->SetText(text);
  }
  FitPinAndCommentArea();
  RelayoutItem();
}

void CMessageItemWithHeaderAndAvatar::EnsureReactionRow() {
  DuiLib::CContainerUI* main = PinAreaContainer(FindSubControl(u"win_main"));
  if (m_pReactionRow || !main) return;
  m_pReactionRow = new CMessageEmojiReactionLayoutUI;
  int index = main->GetCount();
  if (GetReplyRow() && main->GetItemIndex(GetReplyRow()) >= 0)
    index = main->GetItemIndex(GetReplyRow());
  else if (m_pReplyCountLabel && main->GetItemIndex(m_pReplyCountLabel) >= 0)
    index = main->GetItemIndex(m_pReplyCountLabel);
  main->AddAt(m_pReactionRow, index);
  m_pReactionRow->ApplyAttributeList(u"autoheight=\"true\" space=\"2\" linespace=\"2\"");
  m_pReactionRow->SetPadding(RECT{0, 3, 80, 0});
  m_pReactionRow->SetVisible(false);
  m_pReactionRow->OnSize +=
      DuiLib::MakeDelegate(this, &CMessageItemWithHeaderAndAvatar::OnReactionRowSize);
  m_pReactionManager->SetReactionLayout(m_pReactionRow);
  SetThreadPartAttached(true);
}

bool CMessageItemWithHeaderAndAvatar::OnReactionRowSize(void*) {
  NeedParentUpdate();
  return true;
}

void CMessageItemWithHeaderAndAvatar::AddReaction(const Vrel::CStringW& emoji) {
  EnsureReactionRow();
  m_pReactionManager->ToggleReaction(emoji);
  CListUIEx* list = GetOwnerList();
  if (list && m_pReactionRow && m_pReactionRow->IsVisible())
    list->AnchorToControl(this, CListUIEx::kAnchorIntoView, false, 0);
}

void CMessageItemWithHeaderAndAvatar::RefreshReactions(bool force) {
  EnsureReactionRow();
  m_pReactionManager->UpdateReactions(force);
}

void CMessageItemWithHeaderAndAvatar::ReloadReactions() {
  EnsureReactionRow();
  m_pReactionManager->OnCountsSynced();
}

void CMessageItemWithHeaderAndAvatar::RefreshReaction(const Vrel::CStringW& emoji) {
  EnsureReactionRow();
  m_pReactionManager->OnReactionBuddiesReady(emoji);
}

void CMessageItemWithHeaderAndAvatar::ApplyItemOptions(int reactionRefresh, int avatarRefresh,
                                                       int kept) {
  CMessageThreadItem::ApplyItemOptions(reactionRefresh, avatarRefresh, kept);
  if (reactionRefresh != 0) RefreshReactions(false);
  if (avatarRefresh != 0) RefreshAvatar();
}

void CMessageItemWithHeaderAndAvatar::RefreshAvatar() {
  ISessionService* service = GetSessionService();
  if (!service || !m_pAvatar || m_senderJid.IsEmpty()) return;
  Vrel::CStringW path;
  service->GetAvatarPathByJid(m_senderJid.GetString(), path);
  SetAvatar(path, Vrel::CStringW(m_pAvatar->GetUserName().GetData()));
}

void CMessageItemWithHeaderAndAvatar::SetThreadPartAttached(bool inside) {
  DuiLib::CContainerUI* main = PinAreaContainer(FindSubControl(u"win_main"));
  if (!GetReplyRow() || !m_pReactionRow || !main) return;
  if (!inside && m_replyBarInReactionRow) {
    // The bar moves; it is never destroyed by the move.
    const bool autoDestroy = m_pReactionRow->IsAutoDestroy();
    m_pReactionRow->SetAutoDestroy(false);
    m_pReactionRow->Remove(GetReplyRow());
    m_pReactionRow->SetAutoDestroy(autoDestroy);
    m_pReactionRow->SetExtraChild(nullptr);
    main->Add(GetReplyRow());
    m_replyBarInReactionRow = false;
  } else if (inside && !m_replyBarInReactionRow && m_pReactionRow->IsVisible()) {
    if (auto* parent = PinAreaContainer(GetReplyRow()->GetParent())) {
      const bool autoDestroy = parent->IsAutoDestroy();
      parent->SetAutoDestroy(false);
      parent->Remove(GetReplyRow());
      parent->SetAutoDestroy(autoDestroy);
    }
    m_pReactionRow->SetExtraChild(GetReplyRow());
    m_pReactionRow->Add(GetReplyRow());
    m_replyBarInReactionRow = true;
  } else {
    return;
  }
  if (IsLastReplyable()) AttachLastReplyableOptions();
}

void CMessageItemWithHeaderAndAvatar::AttachThreadPart() {
  DuiLib::CContainerUI* main = PinAreaContainer(FindSubControl(u"win_main"));
  DuiLib::CContainerUI* all = PinAreaContainer(FindSubControl(u"win_all"));
  if (!GetReplyRow() || !GetThreadPart() || !main || !all) return;
  main->Add(GetReplyRow());
  all->Add(GetThreadPart());
  SetThreadPartAttached(true);
}

void CMessageItemWithHeaderAndAvatar::DetachThreadPart(bool destroy) {
  SetThreadPartAttached(false);
  // Each part leaves the container that holds it: a search by name could find the same
  // names inside the comments the thread part shows.
  for (DuiLib::CControlUI* part : {static_cast<DuiLib::CControlUI*>(GetReplyRow()),
                                   static_cast<DuiLib::CControlUI*>(GetThreadPart())}) {
    auto* container = part ? PinAreaContainer(part->GetParent()) : nullptr;
    if (!container) continue;
    const bool autoDestroy = container->IsAutoDestroy();
    container->SetAutoDestroy(destroy);
    container->Remove(part);
    container->SetAutoDestroy(autoDestroy);
  }
}
