#pragma once
// A container that flows its items in rows that wrap like words of a line of text (rows of
// attachments or reactions), keeps one selected item, moves the selection with the arrow
// keys and activates it with Return or Space, grows with its rows under "autoheight", and
// tells screen readers which item has the focus. Layout class "TextEditStyleLayout";
// "autosetpos" false leaves the items where they are (the layout places itself only).
//
// Notifications: "itemcountchanged" (wParam the count before, lParam after) after each
// change of the items, "itemselect" (wParam the new selected index, lParam the previous).

#include "duilib/EditStyleLayoutUI.h"

#define DUI_MSGTYPE_ITEMCOUNTCHANGED (u"itemcountchanged")

class TextEditStyleLayoutUITestApi;

class CTextEditStyleLayoutUI : public DuiLib::CEditStyleLayoutUI {
 public:
  CTextEditStyleLayoutUI();
  ~CTextEditStyleLayoutUI() override;
  LPCTSTR GetClass() const override;
  LPVOID GetInterface(LPCTSTR name) override;
  UINT GetControlFlags() const override;
  void SetAttribute(LPCTSTR name, LPCTSTR value) override;
  void SetPos(RECT rc, bool needInvalidate = true) override;
  void DoEvent(DuiLib::TEventUI& event) override;
  void NotifyGotAccFocus() override;

  bool Add(DuiLib::CControlUI* control) override;
  bool AddAt(DuiLib::CControlUI* control, int index) override;
  bool Remove(DuiLib::CControlUI* control) override;
  bool RemoveAt(int index) override;
  void RemoveAll() override;

  bool IsAutoSetPos() const { return m_bAutoSetPos; }
  void SetAutoSetPos(bool on) { m_bAutoSetPos = on; }
  // Selects a visible, enabled list item and scrolls it into view; false (nothing selected)
  // for any other index.
  bool SelectItem(int index);
  // Lays the items out again over the current rectangle, after the caller changed them.
  void Reflow();

 private:
  friend class TextEditStyleLayoutUITestApi;

  int GetSelectedIndex() const { return m_iSelected; }

  // The rows over the current rectangle; `reflow` keeps the gap unscaled and narrows an item
  // by one pixel where the scaled gap rounds up, so the rounded widths never overflow a row.
  void FlowItems(bool reflow);
  void ScrollItemIntoView(DuiLib::CControlUI* item);
  void NotifyCountChanged(int before);
  // The selection after the item at `removed` went.
  void ItemRemovedAt(int removed);
  bool IsValidSelection() const { return m_iSelected >= 0 && m_iSelected < GetCount(); }

  bool m_bAutoSetPos = true;
  int m_iSelected = -1;
};
