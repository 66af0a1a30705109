// The chat info row base: its section and kind, scrolling the row into its list body's view,
// and the key-downs it hands to the panel.

#include "chat/info/items/ChatMsgInfoItemBase.h"

#include "chat/info/items/ChatMsgInfoItemSinks.h"
#include "duilib/ListUI.h"
#include "duilib/PaintManagerUI.h"

int CChatMsgInfoItemBase::SetSectionId(int sectionId) {
  m_sectionId = sectionId;
  return m_sectionId;
}

int CChatMsgInfoItemBase::GetSectionId() const { return m_sectionId; }

int CChatMsgInfoItemBase::SetItemKind(int kind) {
  m_itemKind = kind;
  return m_itemKind;
}

int CChatMsgInfoItemBase::GetItemKind() const { return m_itemKind; }

DuiLib::CListBodyUI* CChatMsgInfoItemBase::GetParentListBody() const {
  DuiLib::CControlUI* parent = GetParent();
  return parent ? static_cast<DuiLib::CListBodyUI*>(parent->GetInterface(u"ListBody")) : nullptr;
}

int CChatMsgInfoItemBase::GetIndexInListBody() const {
  DuiLib::CListBodyUI* body = GetParentListBody();
  if (!body) return -1;
  const int index = body->GetItemIndex(const_cast<CChatMsgInfoItemBase*>(this));
  return index >= 0 && index < body->GetCount() ? index : -1;
}

void CChatMsgInfoItemBase::EnsureVisible() {
  DuiLib::CListBodyUI* body = GetParentListBody();
  if (!body) return;
  SIZE scroll = body->GetScrollPos();
  const RECT row = GetPos();
  const RECT view = body->GetPos();
  // A row taller than the body lines its bottom up with the body's: the bottom is checked
  // first.
  if (row.bottom > view.bottom) {
    scroll.cy += row.bottom - view.bottom;
  } else if (row.top < view.top) {
    scroll.cy -= view.top - row.top;
  }
  body->SetScrollPos(scroll);
}

void CChatMsgInfoItemBase::TakeFocus(bool) { SetFocus(); }

bool CChatMsgInfoItemBase::HasFocusedChild() const { return false; }

bool CChatMsgInfoItemBase::IsItemFocused() const { return IsFocused(); }

CChatMsgInfoItemBase::KeyRoute CChatMsgInfoItemBase::RouteKeyDown(const DuiLib::TEventUI& event,
                                                                  IChatMsgInfoAccEventSink* sink) {
  if (event.Type != DuiLib::UIEVENT_KEYDOWN) return KeyRoute::kNotKeyDown;
  if (!GetParentListBody()) return KeyRoute::kNoListBody;
  const int index = GetIndexInListBody();
  if (index < 0 || !sink) return KeyRoute::kNotSent;
  sink->OnItemKeyDown(static_cast<WORD>(event.chKey), index);
  return KeyRoute::kSent;
}
