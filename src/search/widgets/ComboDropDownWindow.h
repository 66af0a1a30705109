#pragma once
// The popup a customizable combo opens below itself: the combo's own items in a scrolling
// list, with a search edit above and a footer line below when the combo asks for them. It
// never takes the activation from the combo's window, and its RunLoop is the nested loop
// during which the combo's Activate waits.

#include "duilib/UIlib.h"
#include "module/NotificationCenter.h"

class CCustomizableItemComboUI;

class CComboDropDownWindow : public DuiLib::CWindowWnd,
                             public DuiLib::INotifyUI,
                             public INotifcationHandler {
 public:
  CComboDropDownWindow();
  ~CComboDropDownWindow() override;

  int GetScaleFactor() const override;
  int GetDpi() const override;
  void SetScaleFactor(int scale) override;
  void SetDpi(int dpi) override;

  bool Init(CCustomizableItemComboUI* combo, int selection);
  void RunLoop();
  void Reposition();
  void RefreshList();
  void EnsureVisible(int index, bool alignTop);
  DuiLib::CDuiString GetEditText() const;

  bool IsClosing() const { return m_bClosing; }
  void SetClosing(bool closing) { m_bClosing = closing; }

  // The combo is being destroyed while the drop-down is open: its items go back to it (those
  // it no longer holds are destroyed), the window goes, and nothing of the combo is touched
  // afterwards.
  void OwnerGone();
  // Whether the list holds the combo's items (between creation and the window's destruction).
  bool HoldsItems() const { return m_bHoldsItems; }

  DuiLib::CPaintManagerUI& GetPaintManager() { return m_pm; }
  DuiLib::CVerticalLayoutUI* GetList() const { return m_pList; }
  DuiLib::CRichEditUI* GetEdit() const { return m_pEdit; }
  DuiLib::CLabelUI* GetFooter() const { return m_pFooter; }
  // Shows or hides the footer line and recomputes the rectangle.
  void UpdateFooter();
  // Scrolls the list by wheel notches (positive: up).
  void ScrollList(int notches);

  void Notify(DuiLib::TNotifyUI& msg) override;
  void OnNotify(UINT id, WPARAM value1, LPARAM value2) override;

 protected:
  LPCTSTR GetWindowClassName() const override { return u"CustomComboDropDownWindow"; }
  UINT GetClassStyle() const override;
  LRESULT HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) override;
  void OnFinalMessage(HWND) override {}

 private:
  LRESULT OnCreate();
  RECT ComputeRect() const;
  // Takes the combo's items out of the list: those the combo still holds without
  // destruction, the others destroyed.
  void ReleaseItems();

  DuiLib::CPaintManagerUI m_pm;
  CCustomizableItemComboUI* m_pOwner = nullptr;
  int m_iInitialSel = -1;
  bool m_bClosing = false;
  bool m_bHoldsItems = false;
  DuiLib::CVerticalLayoutUI* m_pRoot = nullptr;
  DuiLib::CVerticalLayoutUI* m_pList = nullptr;
  DuiLib::CRichEditUI* m_pEdit = nullptr;
  DuiLib::CLabelUI* m_pFooter = nullptr;
};
