#pragma once
// A combo box: a closed box showing the selected item's text and a drop list of its items.
// The items are children the combo owns but does not lay out; each carries its tag
// (`SetTag`). Opening the list (a click, `Activate`) sends "cmb_before_dropdown" and
// "cmb_after_dropdown"; closing it (`ExitDropList`, Escape, a pick) sends
// "cmb_dropdown_closed". A change of selection sends "itemselect" (wParam new, lParam old).
//
// An editable combo shows its text in its own edit box (a rich edit, `GetEditUI`, that exists
// from the start so its look can be set before the combo becomes editable): selecting an
// item puts the item's text there, and `GetText`/`SetText` are the edit box's. While the edit
// box takes typed text (not read-only) a press on it focuses it; a press on the rest of the
// combo opens the list as always. A click on an item of the open list selects it and sends
// "itemclick" from the item; the list then closes unless the edit box takes typed text, where
// the owner decides (with its searchable mark, which the combo only keeps).

#include "duilib/ContainerUI.h"
#include "duilib/ListUI.h"
#include "duilib/RichEditUI.h"

namespace DuiLib {

class CComboWnd;

class CComboUI : public CContainerUI {
 public:
  CComboUI();
  ~CComboUI() override;

  LPCTSTR GetClass() const override;
  LPVOID GetInterface(LPCTSTR name) override;

  // Adds a text item with the tag; answers the item.
  CControlUI* AddItem(LPCTSTR text, UINT_PTR tag);
  bool Add(CControlUI* control) override;
  bool AddAt(CControlUI* control, int index) override;
  bool Remove(CControlUI* control) override;
  bool RemoveAt(int index) override;
  void RemoveAll() override;

  int GetCurSel() const { return m_iCurSel; }
  // -1 clears the selection. False for an index out of range or the current one.
  bool SelectItem(int index, bool takeFocus = false, bool notify = true);
  // The selected item's text (empty without a selection); an editable combo's edit text.
  CDuiString GetText() const override;
  // The edit box's text of an editable combo; otherwise the control's own text, which the
  // closed box does not show.
  void SetText(LPCTSTR text) override;

  // The edit box (owned by the combo, never null).
  CRichEditUI* GetEditUI() const { return m_pEdit; }
  bool IsEditable() const { return m_bEditable; }
  void SetEditable(bool editable);
  // The owner's mark that the combo's list is searched by typing (see above).
  bool IsSearchable() const { return m_bSearchable; }
  void SetSearchable(bool searchable) { m_bSearchable = searchable; }
  // Room around the closed box's text or the edit box, logical ("textpadding").
  RECT GetTextPadding() const { return m_rcTextPadding; }
  void SetTextPadding(RECT rc);
  // A click on the drop list's row of the item (the drop-down's report).
  void OnDropItemClicked(int index);

  // Opens the drop list; its popup shows when the combo is in a window.
  bool Activate() override;
  bool IsDropped() const { return m_bDropped; }
  // Closes the drop list when it is open; with an index picks that item first. Adding or
  // removing an item closes it without a pick.
  void ExitDropList(int pickIndex = -1);
  // The open drop-down's window, null while closed or outside a window.
  CComboWnd* GetDropWindow() const { return m_pWindow; }
  // The press that took the activation from the open drop-down fell on the combo: that
  // press closed the list and does not open it again.
  void IgnoreNextPress() { m_bIgnorePress = true; }
  // The popup's window went without the combo closing it (its owner was destroyed).
  void OnDropWindowGone();
  // A press on the combo, wherever it falls (its edit box included, after the edit box took
  // the caret): it opens the list, or closes the open one.
  void OnPress();

  // How the drop list looks: "itemfont", "itemtextcolor", "itembkcolor",
  // "itemselectedtextcolor", "itemselectedbkcolor", "itemhottextcolor", "itemhotbkcolor",
  // "itemdisabledtextcolor", "itemtextpadding".
  TListInfoUI* GetListInfo() { return &m_ListInfo; }
  // "dropboxsize": the popup's width (0: the combo's) and its greatest height, logical.
  SIZE GetDropBoxSize() const { return m_szDropBox; }
  void SetDropBoxSize(SIZE size) { m_szDropBox = size; }
  // The height of the item's row in the drop list: its fixed height, else the combo's.
  int GetDropItemHeight(int index) const;
  void SetAttribute(LPCTSTR name, LPCTSTR value) override;

  void SetPos(RECT rc, bool needInvalidate = true) override;
  void SetManager(CPaintManagerUI* manager, CControlUI* parent, bool init = true) override;
  void SetVisible(bool visible = true) override;
  void SetInternVisible(bool visible = true) override;
  CControlUI* FindControl(FINDCONTROLPROC proc, LPVOID data, UINT flags) override;
  void DoEvent(TEventUI& event) override;
  void DoPaint(HDC hDC, const RECT& rcPaint) override;
  void PaintText(HDC hDC) override;

 private:
  int m_iCurSel = -1;
  bool m_bDropped = false;
  bool m_bIgnorePress = false;
  CComboWnd* m_pWindow = nullptr;  // deletes itself when its window goes
  TListInfoUI m_ListInfo;
  SIZE m_szDropBox = {0, 150};
  CRichEditUI* m_pEdit;
  bool m_bEditable = false;
  bool m_bSearchable = false;
  RECT m_rcTextPadding = {0, 0, 0, 0};
};

}  // namespace DuiLib
