#pragma once
// The floating bar of buttons over the message the pointer rests on. A list has one bar, made
// by its helper, which moves from item to item: it re-parents itself into the hovered item,
// shows itself, decides which of its buttons apply and carries out their actions. The bar
// never owns the item it sits in and the item never owns the bar: no container deletes it,
// and when the item goes (detached or destroyed) the bar forgets it, so it never calls an
// item it no longer sits in. UI thread only.

#include "duilib/ContainerUI.h"
#include "duilib/UIDefine.h"
#include "vadorar/StringT.h"

namespace DuiLib {
class CPaintManagerUI;
}  // namespace DuiLib
class CMessageItemBase;

class CMessageHoverOptionBase : public DuiLib::CContainerUI {
 public:
  // The bar leaves the container it sits in, if any, before it goes.
  ~CMessageHoverOptionBase() override;

  // No container the bar passes through deletes it; it lets go of the item it leaves.
  bool DoNotAutoDestroyMe() override;
  // The item the bar sat in is forgotten before the bar leaves the manager.
  void DetachFromManager() override;

  // Moves into the item's placeholder and shows (nothing for a null item).
  virtual void ShowOnItem(CMessageItemBase* item);
  // Hides when the bar sits in that item's placeholder.
  virtual void HideFromItem(CMessageItemBase* item);
  // Decides which buttons show; the base has none.
  virtual void UpdateButtons() {}
  // One of the bar's buttons has the keyboard focus.
  virtual bool HasFocusedButton() { return false; }

  // The item the bar sits in: the one it was last shown on, as long as the bar is still
  // inside it (an item that gave its reply row to a rebuilt item no longer holds the bar).
  CMessageItemBase* GetHoveredItem() const;

  // Copies the text into the buffer of a "query_acc_name" notification (wParam the buffer's
  // capacity, lParam the buffer): at most capacity - 1 units, then a terminator; nothing for
  // a capacity of 0 or less or without a buffer.
  static void AnswerAccName(DuiLib::TNotifyUI& msg, const Vrel::CStringW& text);
  // The accessible role of a button that opens a drop-down (a menu).
  static constexpr LPCTSTR kAccRoleDropDownButton = u"56";

 protected:
  // The layout is built into the bar, which joins the manager's tree only when it first sits
  // in an item (its DoInit runs then).
  CMessageHoverOptionBase(DuiLib::CPaintManagerUI* manager, UINT layoutId);

  // Leaves the container the bar sits in (its placeholder, item or reply row).
  void LeaveParent();
  // Leaves its parent for the item when the item differs from the hovered one, adding itself
  // to the container (which may be null: the bar then only remembers the item).
  void MoveInto(CMessageItemBase* item, DuiLib::CControlUI* container);
  // Internally visible and visible.
  void ShowBar();
  DuiLib::CPaintManagerUI* GetBuildManager() const { return m_pBuildManager; }
  // Whether DoInit bound the controls already (it runs each time the bar joins a tree).
  bool TakeFirstInit();

 private:
  CMessageItemBase* m_pHoveredItem = nullptr;  // not owned
  // The same item as a control, taken while it was alive, to look for among the bar's
  // parents without touching the item.
  DuiLib::CControlUI* m_pHoveredControl = nullptr;
  DuiLib::CPaintManagerUI* m_pBuildManager;
  bool m_bound = false;
};
