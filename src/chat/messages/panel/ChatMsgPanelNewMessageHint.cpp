// The new-messages separator of the panel's list and the two jump buttons over the list: where
// the separator goes, when the list scrolls to it, and which button shows.

#include "chat/items/TextMsgItemUI.h"
#include "chat/messages/ChatMsgController.h"
#include "chat/messages/NewMessageHintItem.h"
#include "chat/messages/panel/ChatMsgPanel.h"
#include "chat/services/ChatDataManager.h"
#include "chat/services/ISessionService.h"
#include "chat/threads/MessageThreadItem.h"
#include "controls/ListUIEx.h"
#include "host/IKavoMessenger.h"
#include "host/IMessengerSession.h"
#include "module/ModuleAccessors.h"

namespace {

// The separator's anchor: its top at the list's top.
constexpr int kHintAnchorMode = CListUIEx::kAnchorTopFromTop;

bool ButtonShown(DuiLib::CControlUI* control) { return control && control->IsVisible(); }

// Only message rows count: those of others, and the user's own threads that have comments.
bool HintCountsAsUnread(CMessageItemBase* item, const Vrel::CStringW& me) {
  if (!item->IsThreadItem()) return false;
  const Vrel::CStringW sender = item->GetSenderJid();
  if (me.IsEmpty() || sender.CompareNoCase(me.GetString()) != 0) return true;
  auto* thread = dynamic_cast<CMessageThreadItem*>(item);
  return thread && thread->HasComments();
}

}  // namespace

void CChatMsgPanel::LoadLastReadTime() {
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  ns_kavo_messager::IMessengerSession* session =
      messenger && !m_strSessionId.IsEmpty() ? messenger->GetSessionById(m_strSessionId.GetString())
                                             : nullptr;
  if (session) m_llLastReadTime = session->GetLastReadTime();
}

int CChatMsgPanel::FindFirstUnreadIndex() {
  ISessionService* service = GetSessionService();
  if (!m_pMsgList || !service || m_llLastReadTime <= 0) return -1;
  const Vrel::CStringW me = service->GetMyJid();
  const int count = m_pMsgList->GetCount();
  for (int i = 0; i < count; ++i) {
    auto* item = dynamic_cast<CMessageItemBase*>(m_pMsgList->GetItemAt(i));
    if (!item || !HintCountsAsUnread(item, me)) continue;
    const int64_t time = item->GetSortTime();
    if (time <= m_llLastReadTime) continue;
    m_llHintTime = time - 1;
    return i;
  }
  return -1;
}

int CChatMsgPanel::InsertNewMessageHint(int index) {
  if (!m_pMsgList || index < 0 || index >= m_pMsgList->GetCount()) return 0;
  auto hint = std::make_unique<CNewMessageHintItem>(m_pPaintManager, m_pBuilderCallback);
  m_bHintInserted = 1;
  // The separator breaks a run of messages from one sender: the message after it shows its
  // header again.
  if (auto* text = dynamic_cast<CTextMsgItemUI*>(m_pMsgList->GetItemAt(index)))
    text->ResetMergedWithPrevious();
  if (!m_pMsgList->AddAt(hint.get(), index)) return 0;
  CNewMessageHintItem* item = hint.release();  // the list owns it now
  item->SetTimes(m_llHintTime / 1000, m_llHintTime);
  m_bHintShown = 1;
  UpdateNewMessagesTip(true);
  return 1;
}

int CChatMsgPanel::FindNewMessageHintIndex() const {
  if (!m_pMsgList) return -1;
  const int count = m_pMsgList->GetCount();
  for (int i = 0; i < count; ++i)
    if (dynamic_cast<CNewMessageHintItem*>(m_pMsgList->GetItemAt(i))) return i;
  return -1;
}

void CChatMsgPanel::RemoveNewMessageHint() {
  const int index = FindNewMessageHintIndex();
  if (index >= 0 && m_pMsgList->RemoveAt(index)) m_bHintShown = 0;
  m_bHintInserted = 0;
}

void CChatMsgPanel::RefreshNewMessageHint(bool keepShown) {
  if (IsSelfSession()) return;
  const UINT wasShown = m_bHintShown;
  RemoveNewMessageHint();
  const int index = FindFirstUnreadIndex();
  if (index >= 0) InsertNewMessageHint(index);
  if (keepShown) m_bHintShown = wasShown;
  UpdateNewMessagesTip(false);
}

bool CChatMsgPanel::HasNewMessageHint() {
  if (!m_bHintInserted) return false;
  if (FindNewMessageHintIndex() >= 0) return true;
  m_bHintInserted = 0;
  return false;
}

void CChatMsgPanel::RequestScrollToHint(bool markRead) {
  if (markRead) m_bMarkReadAfterScroll = 1;
  m_bScrollToHintPending = 1;
  if (m_pMsgList) m_pMsgList->NeedUpdate();
}

void CChatMsgPanel::ScrollToNewMessageHint() {
  m_bScrollToHintPending = 0;
  const int index = FindNewMessageHintIndex();
  if (index < 0) return;
  m_pMsgList->AnchorToIndex(index, kHintAnchorMode, true, 0);
  // A list that has its place takes the anchor now, as the scroll to the newest row does.
  const RECT pos = m_pMsgList->GetPos();
  if (pos.right > pos.left && pos.bottom > pos.top) m_pMsgList->SetPos(pos, false);
  if (m_bMarkReadAfterScroll) {
    if (CChatMsgController* controller = GetMsgController()) controller->MarkSessionRead();
    m_bMarkReadAfterScroll = 0;
  }
  if (m_bSelectHintPending) {
    m_pMsgList->SelectItemEx(index, true, true, false);
    m_bSelectHintPending = 0;
  }
}

bool CChatMsgPanel::LandsOnNewMessageHint() const {
  ISessionService* service = GetSessionService();
  CChatDataManager* data = GetChatDataManager();
  const bool group = service && service->IsGroup(m_strSessionId.GetString());
  return !group || (data && data->IsViewMessagePositionOne());
}

void CChatMsgPanel::AfterMessagesLoaded(bool markRead) {
  if (!GetChatDataManager()) return;
  if (HasNewMessageHint() && LandsOnNewMessageHint()) RequestScrollToHint(markRead);
  else ScrollToLatest();
}

void CChatMsgPanel::UpdateHintAbove() {
  if (m_pMsgList && m_pMsgList->GetCount() > 0 && m_bHintInserted) {
    const int index = FindNewMessageHintIndex();
    if (index >= 0) {
      int first = 0;
      int last = 0;
      m_pMsgList->GetVisibleItemRange(first, last);
      m_bHintAbove = index < first ? 1 : 0;
      UpdateNewMessagesTip(false);
      return;
    }
  }
  m_bHintAbove = 0;
}

void CChatMsgPanel::UpdateJumpButtons() {
  if (!m_pBtnJumpToLatest || !m_pBtnJumpToFirstUnread) return;
  if (ButtonShown(m_pBtnJumpToRecentMsgs)) {
    m_pBtnJumpToLatest->SetVisible(false);
    m_pBtnJumpToFirstUnread->SetVisible(false);
    return;
  }
  // The jump buttons give way to every other arrow button over the list.
  const bool free = !ButtonShown(m_pBtnUnreadMsgUp) && !ButtonShown(m_pBtnUnreadMsgDown) &&
                    !ButtonShown(m_pBtnJumpToRecentMsgs) && !ButtonShown(m_pBtnMarkAsUnread);
  CChatDataManager* data = GetChatDataManager();
  if (!data || !data->IsJumpButtonEnabled()) return;
  ISessionService* service = GetSessionService();
  if (service && service->IsGroup(m_strSessionId.GetString()) &&
      !data->IsViewMessagePositionOne()) {
    if (m_bHintAbove) {
      m_pBtnJumpToFirstUnread->SetVisible(free);
    } else {
      m_pBtnJumpToFirstUnread->SetVisible(false);
      m_bHintShown = 0;
    }
    return;
  }
  // The message context list that would also keep the button comes with a later view; until
  // then only the scroll position decides.
  if (!IsAtBottom()) {
    m_pBtnJumpToLatest->SetVisible(free);
  } else {
    m_pBtnJumpToLatest->SetVisible(false);
    m_bHintShown = 0;
  }
}

std::u16string CChatMsgPanel::GetMessageBelowNewMessageHint() const {
  const int index = FindNewMessageHintIndex();
  auto* below =
      index >= 0 ? dynamic_cast<CMessageItemBase*>(m_pMsgList->GetItemAt(index + 1)) : nullptr;
  return below ? std::u16string(below->GetMessageId().GetString()) : std::u16string();
}
