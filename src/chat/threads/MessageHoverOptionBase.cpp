/*
 * Moves a single bar from one message item to the next and answers which item it is on. A move
 * runs through MoveInto: the bar leaves its present parent, which clears both hovered pointers,
 * then notes the new item and joins the given container. GetHoveredItem uses those pointers only
 * while the item is still among the bar's parents, so callers ask it afresh each time and must be
 * ready for null.
 */
#include "chat/threads/MessageHoverOptionBase.h"

#include <algorithm>

#include "chat/items/MessageItemBase.h"
#include "duilib/DialogBuilder.h"
#include "duilib/PaintManagerUI.h"
#include "controls/DebugLine.h"

CMessageHoverOptionBase::CMessageHoverOptionBase(DuiLib::CPaintManagerUI* manager, UINT layoutId)
    : m_pBuildManager(manager) {
  DuiLib::CDialogBuilder builder;
  if (!builder.Create(DuiLib::STRINGorID(layoutId), u"xml", nullptr, manager, this))
    WriteDebugLine(u"CMessageHoverOptionBase", u"the bar's layout is missing; it shows nothing");
  SetVisible(false);
}

CMessageHoverOptionBase::~CMessageHoverOptionBase() { LeaveParent(); }

bool CMessageHoverOptionBase::DoNotAutoDestroyMe() {
  // Asked just before the container that holds the bar removes it or is destroyed: the bar
  // leaves that tree whole, so neither its item nor its parent is reached again.
  CMessageHoverOptionBase::DetachFromManager();
  return true;
}

void CMessageHoverOptionBase::DetachFromManager() {
  m_pHoveredItem = nullptr;
  m_pHoveredControl = nullptr;
  DuiLib::CContainerUI::DetachFromManager();
}

void CMessageHoverOptionBase::LeaveParent() {
  DuiLib::CControlUI* parent = GetParent();
  auto* container =
      parent ? static_cast<DuiLib::CContainerUI*>(parent->GetInterface(u"Container")) : nullptr;
  // Removing asks DoNotAutoDestroyMe, which detaches the bar; a parent that does not hold it
  // (it was never added) leaves it detached all the same.
  if (!container || !container->Remove(this)) CMessageHoverOptionBase::DetachFromManager();
}

void CMessageHoverOptionBase::MoveInto(CMessageItemBase* item, DuiLib::CControlUI* container) {
  if (item == GetHoveredItem()) return;
  // Leaving comes first because it ends in DetachFromManager, which nulls both pointers; set any
  // earlier, they would be lost again.
  LeaveParent();
  m_pHoveredItem = item;
  m_pHoveredControl = item;
  auto* target = container
                     ? static_cast<DuiLib::CContainerUI*>(container->GetInterface(u"Container"))
                     : nullptr;
  if (target) target->Add(this);
}

void CMessageHoverOptionBase::ShowBar() {
  SetInternVisible(true);
  SetVisible(true);
}

void CMessageHoverOptionBase::ShowOnItem(CMessageItemBase* item) {
  if (!item) return;
  MoveInto(item, item->GetMenuContainer());
  ShowBar();
}

void CMessageHoverOptionBase::HideFromItem(CMessageItemBase* item) {
  // The bar is only hidden and keeps its place in the tree. A hide for an item the bar has already
  // left does nothing, and testing GetParent() first keeps a null parent from matching a null
  // placeholder.
  if (item && GetParent() && GetParent() == item->GetMenuContainer()) SetVisible(false);
}

CMessageItemBase* CMessageHoverOptionBase::GetHoveredItem() const {
  if (!m_pHoveredControl) return nullptr;
  // The walk goes up to the root, so the item is found however deep in it the bar's container
  // lies.
  for (DuiLib::CControlUI* at = GetParent(); at; at = at->GetParent())
    if (at == m_pHoveredControl) return m_pHoveredItem;
  return nullptr;
}

void CMessageHoverOptionBase::AnswerAccName(DuiLib::TNotifyUI& msg, const Vrel::CStringW& text) {
  const auto capacity = static_cast<INT_PTR>(msg.wParam);
  auto* buffer = reinterpret_cast<WCHAR*>(msg.lParam);
  if (!buffer || capacity <= 0) return;
  // With capacity 5 and a text of 8 units, min(8, 4) copies 4 and the terminator lands in
  // buffer[4]. The check above has to come first: a capacity of 0 would become a huge size_t here.
  const size_t count =
      std::min(static_cast<size_t>(text.GetLength()), static_cast<size_t>(capacity - 1));
  std::copy(text.GetString(), text.GetString() + count, buffer);
  buffer[count] = 0;
}

// Without this latch a DoInit that runs again would add its delegates a second time.
bool CMessageHoverOptionBase::TakeFirstInit() {
  if (m_bound) return false;
  m_bound = true;
  return true;
}
