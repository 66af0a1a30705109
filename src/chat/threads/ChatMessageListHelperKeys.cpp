// Up and Down through a message list once the keyboard focus is inside it: the tests the
// owners' key filters ask (is the focus on the hover bar, inside the current row, on a row's
// avatar or in a thread's comments, on the top link row, on a file card, in the edited row's
// box) and the move of the current row that follows.

#include <algorithm>

#include "chat/items/FileTransferItemUI.h"
#include "chat/items/LinkActionItem.h"
#include "chat/items/MessageItemWithHeaderAndAvatar.h"
#include "chat/items/TextMsgItemUI.h"
#include "chat/threads/ChatMessageListHelper.h"
#include "chat/threads/MessageHoverOptionBase.h"
#include "chat/threads/MessageThreadItem.h"
#include "controls/ListUIEx.h"
#include "win32/Win32.h"

namespace {

// The focus case OnArrowKey reads: the focus sits on the avatar of a row after the current.
constexpr int32_t kKeysFocusOnNextAvatar = 1;

// The rows that know whether the focus is inside them: messages and their threads.
bool KeysAsksFocusInside(int kind) {
  switch (kind) {
    case CMessageItemBase::kItemText:
    case CMessageItemBase::kItemImage:
    case CMessageItemBase::kItemVoice:
    case CMessageItemBase::kItemFile:
    case CMessageItemBase::kItemGif:
    case CMessageItemBase::kItemCodeSnippet:
    case CMessageItemBase::kItemAppCard:
    case CMessageItemBase::kItemNotLoadableThread:
    case CMessageItemBase::kItemTextWithFiles: return true;
    default: return false;
  }
}

CListUIEx* KeysListOf(DuiLib::CControlUI* list) { return dynamic_cast<CListUIEx*>(list); }

CMessageItemBase* KeysCurrentItem(DuiLib::CControlUI* control) {
  CListUIEx* list = KeysListOf(control);
  return list ? dynamic_cast<CMessageItemBase*>(list->GetItemAt(list->GetCurSel())) : nullptr;
}

}  // namespace

bool CChatMessageListHelper::IsHoverOptionFocused() const {
  return m_pHoverOptionBar && m_pHoverOptionBar->HasFocusedButton();
}

bool CChatMessageListHelper::IsFocusInsideCurrentItem() const {
  CMessageItemBase* item = KeysCurrentItem(m_pList);
  if (!item || !KeysAsksFocusInside(item->GetItemType())) return false;
  auto* thread = dynamic_cast<CMessageThreadItem*>(item);
  return thread && thread->IsFocusInside();
}

bool CChatMessageListHelper::IsFocusInItem() {
  CListUIEx* list = KeysListOf(m_pList);
  if (!list) return false;
  const int current = list->GetCurSel();
  auto* thread = dynamic_cast<CMessageThreadItem*>(list->GetItemAt(current));
  if (thread && (thread->IsAvatarFocused() || thread->IsFocusInComments())) {
    m_nFocusCase = 0;
    return true;
  }
  int next = -1;
  CMessageItemWithHeaderAndAvatar* item = FindNextItemWithAvatar(current, next);
  if (item && item->IsAvatarFocused() && next >= 0) {
    m_nFocusCase = kKeysFocusOnNextAvatar;
    return true;
  }
  return false;
}

bool CChatMessageListHelper::IsFirstLinkItemFocused() const {
  CListUIEx* list = KeysListOf(m_pList);
  auto* link = list ? dynamic_cast<CLinkActionItem*>(list->GetItemAt(0)) : nullptr;
  return link && link->IsLinkFocused();
}

bool CChatMessageListHelper::IsFileRowFocused() const {
  auto* file = dynamic_cast<CFileTransferItemUI*>(KeysCurrentItem(m_pList));
  return file && file->IsFileInfoFocused();
}

bool CChatMessageListHelper::IsFocusOnListPart() {
  return IsHoverOptionFocused() || IsFocusInsideCurrentItem() || IsFocusInItem() ||
         IsFirstLinkItemFocused() || IsFileRowFocused();
}

bool CChatMessageListHelper::IsEditingItemFocused() const {
  if (!m_pList || !m_pEditedItem || m_pEditedItem->GetItemType() != CMessageItemBase::kItemText)
    return false;
  auto* text = dynamic_cast<CTextMsgItemUI*>(m_pEditedItem);
  return text && text->IsEditorFocused();
}

CMessageItemWithHeaderAndAvatar* CChatMessageListHelper::FindNextItemWithAvatar(int start,
                                                                                int& index) const {
  CListUIEx* list = KeysListOf(m_pList);
  if (!list) return nullptr;
  // The first match ends the walk: the key path costs the distance to the next avatar, not
  // the length of the list.
  for (int i = std::max(start + 1, 0); i < list->GetCount(); ++i) {
    auto* item = dynamic_cast<CMessageItemWithHeaderAndAvatar*>(list->GetItemAt(i));
    if (item && item->IsAvatarShown()) {
      index = i;
      return item;
    }
  }
  return nullptr;
}

void CChatMessageListHelper::OnArrowKey(UINT key) {
  CListUIEx* list = KeysListOf(m_pList);
  if (!list) return;
  const int count = list->GetCount();
  int current = list->GetCurSel();
  int previous = current;
  if (m_nFocusCase == kKeysFocusOnNextAvatar) {
    int next = -1;
    CMessageItemWithHeaderAndAvatar* item = FindNextItemWithAvatar(current, next);
    if (item && item->IsAvatarFocused() && next >= 0) current = previous = next;
  }
  if (auto* thread = dynamic_cast<CMessageThreadItem*>(list->GetItemAt(current))) {
    const bool barFocused = m_pHoverOptionBar && m_pHoverOptionBar->GetHoveredItem() == thread &&
                            m_pHoverOptionBar->HasFocusedButton();
    bool toThread = !thread->IsAvatarFocused() && !barFocused;
    // A file card walks the list at once, although its row is a thread.
    if (auto* file = dynamic_cast<CFileTransferItemUI*>(thread); file && file->IsFileInfoFocused())
      toThread = false;
    if (toThread) {
      bool handled = false;
      thread->HandleThreadKey(key, handled);
      if (handled) return;
    }
  }
  int target = 0;
  if (key == VK_UP) {
    target = std::max(current - 1, 0);
  } else if (key == VK_DOWN) {
    target = std::min(current + 1, count - 1);
    if (target < 0) return;
  } else {
    return;
  }
  list->SelectItemEx(target, false, true, true);
  if (auto* now = dynamic_cast<CMessageThreadItem*>(list->GetItemAt(target))) now->HoverItem(true);
  if (target != previous)
    if (auto* before = dynamic_cast<CMessageThreadItem*>(list->GetItemAt(previous)))
      before->HoverItem(false);
  m_nFocusCase = 0;
}
