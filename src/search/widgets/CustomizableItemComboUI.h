#pragma once
// The module's combo box: its items are list elements carrying a user-data key, its drop-down
// can carry a search edit (filtered by the page through a data provider) and a footer line,
// its width follows the selected text, and it has "empty_" images for when it has nothing to
// offer. While the drop-down is open, Activate runs the drop-down's nested loop.

#include <memory>

#include "duilib/UIlib.h"

class CCustomizableItemComboUI;
class CComboDropDownWindow;

class ICustomizableItemComboUIDataProvider {
 public:
  // The drop-down's search edit changed: rebuild the combo's items for the text (between
  // ShowItemList(false) and ShowItemList(true)).
  virtual void OnEditTextChanged(LPCTSTR text, CCustomizableItemComboUI* combo) = 0;
  // Asked with the selected key when the drop-down opens; 0 re-selects the item of the key.
  virtual int CheckSelectionKey(LPCTSTR key) = 0;
  // Append an item whose user data is the key.
  virtual void AddItemForKey(LPCTSTR key, CCustomizableItemComboUI* combo) = 0;

 protected:
  ~ICustomizableItemComboUIDataProvider() = default;
};

class CCustomizableItemComboUI : public DuiLib::CContainerUI, public DuiLib::IListOwnerUI {
 public:
  CCustomizableItemComboUI();
  ~CCustomizableItemComboUI() override;

  LPCTSTR GetClass() const override;
  LPVOID GetInterface(LPCTSTR name) override;
  UINT GetControlFlags() const override;
  bool Activate() override;
  DuiLib::CDuiString GetText() const override;
  void SetText(LPCTSTR text) override;
  void SetPos(RECT rc, bool needInvalidate = true) override;
  void SetEnabled(bool enabled = true) override;
  // Also the list owner's DoEvent: what the items pass on arrives here.
  void DoEvent(DuiLib::TEventUI& event) override;
  void SetAttribute(LPCTSTR name, LPCTSTR value) override;
  SIZE EstimateSize(SIZE available) override;
  void PaintStatusImage(HDC hDC) override;
  void PaintText(HDC hDC) override;
  void PaintBorder(HDC hDC) override;
  void ReLayout(int oldScale, int newScale) override;
  void ReLayoutSelf(int oldScale, int newScale) override;

  bool SetItemIndex(DuiLib::CControlUI* control, int index) override;
  bool Add(DuiLib::CControlUI* control) override;
  bool AddAt(DuiLib::CControlUI* control, int index) override;
  bool Remove(DuiLib::CControlUI* control) override;
  bool RemoveAt(int index) override;
  void RemoveAll() override;

  DuiLib::TListInfoUI* GetListInfo() override { return &m_ListInfo; }
  int GetCurSel() const override { return m_iCurSel; }
  bool SelectItem(int index, bool takeFocus = false, bool byKeyboard = false,
                  bool sendEvent = true) override;
  void OnHoverItemChanged(int index) override;

  void SelectItemSilently(int index);
  void SelectItemKeepOpen(int index);
  void AddItem(LPCTSTR text, LPCTSTR userData);
  DuiLib::CDuiString GetSelectedUserData() const;
  void SelectByUserData(LPCTSTR key);
  bool IsDropDownOpen() const;
  void CloseDropDown();
  DuiLib::CDuiString GetEditText() const;
  void SetEditText(LPCTSTR text);
  void ClearEditText();
  void ShowItemList(bool show);
  void SetFooterVisible(bool visible);
  void SetFooterText(LPCTSTR text);
  void SetDataProvider(ICustomizableItemComboUIDataProvider* provider) { m_pProvider = provider; }
  void SetListEnabled(bool enabled) { m_bListEnabled = enabled; }
  void SetCustomTimeRangeMode(bool on) { m_bCustomTimeRangeMode = on; }
  SIZE GetDropBoxSize() const;
  RECT GetTextPadding(bool physical) const;

  // What the drop-down reads of its combo.
  LPCTSTR GetDropBoxAttributeList() const { return m_sDropBoxAttributes; }
  SIZE GetDropBoxSizePixels() const { return m_szDropBox; }
  int GetDropDownXOffset() const { return m_iXOffset; }
  // In pixels, as "xoffset" gives it; the filter view aligns the drop-down with its caption.
  void SetDropDownXOffset(int offset) { m_iXOffset = offset; }
  bool IsPopupEdit() const { return m_bPopupEdit; }
  void SetPopupEdit(bool on) { m_bPopupEdit = on; }
  bool IsFooterEnabled() const { return m_bFooterEnabled; }
  void SetFooterEnabled(bool enabled) { m_bFooterEnabled = enabled; }
  bool IsFooterVisible() const { return m_bFooterVisible; }
  DuiLib::CDuiString GetFooterText() const { return m_sFooterText; }
  DuiLib::CDuiString GetStoredEditText() const { return m_sEditText; }
  int GetHoveredIndex() const { return m_iHoveredIndex; }
  // The drop-down window was destroyed: its items come back to the combo.
  void OnDropDownClosed();

 private:
  bool SelectItemInternal(int index, bool notify);
  void SetTextSilently(LPCTSTR text);
  // The control's text, then the first item of that text selected unless it already is.
  void SetTextAndSelect(LPCTSTR text, bool notify);
  // No items, or the list switched off: the empty_ images show and no text is painted.
  bool CountsAsEmpty() const { return !m_bListEnabled || GetCount() == 0; }
  void ItemsChanged();
  bool HoldsItem(DuiLib::CControlUI* control) const;
  void Renumber(int from);
  void MarkHovered(int index);
  void MoveByKey(bool down);
  void PaintChevron(HDC hDC, const RECT& rc, DWORD color);
  bool DrawStateImage(HDC hDC, int state);
  void Notify(LPCTSTR type, WPARAM wParam = 0, LPARAM lParam = 0);

  CComboDropDownWindow* m_pDropDown = nullptr;
  int m_iCurSel = -1;
  int m_iHoveredIndex = -1;
  RECT m_rcTextPadding = {0, 0, 0, 0};
  DWORD m_dwTextColor = 0xFF010101;
  DWORD m_dwPushedTextColor = 0xFF010101;
  DWORD m_dwDisabledTextColor = 0xFF808080;
  int m_iFont = 1;
  DuiLib::CDuiString m_sDropBoxAttributes;
  SIZE m_szDropBox = {0, 150};
  UINT m_uButtonState = 0;
  // normal, hot, pushed, focused, disabled; then the same five empty_ images.
  DuiLib::TDrawInfo m_diStates[10];
  DuiLib::TDrawInfo m_diFore;
  DuiLib::TListInfoUI m_ListInfo;
  int m_iXOffset = 0;
  ICustomizableItemComboUIDataProvider* m_pProvider = nullptr;
  bool m_bAutoCloseOnItemChange = true;
  bool m_bKeepOpenOnce = false;
  bool m_bPopupEdit = true;
  bool m_bListEnabled = true;
  bool m_bFooterEnabled = false;
  bool m_bFooterVisible = false;
  DuiLib::CDuiString m_sFooterText;
  DuiLib::CDuiString m_sEditText;
  bool m_bCustomTimeRangeMode = false;
  // Cleared first in the destructor: Activate's loop may outlive the combo.
  std::shared_ptr<char> m_alive = std::make_shared<char>();
};
