#pragma once
// An entry of a modeless menu that shows a mark at its right while it is the current choice:
// its text in "lb_text", the mark in "ctrl_mark_flag", both inside "hl_main". The colours
// come from the menu's item style unless the entry is given its own.

#include "duilib/UIlib.h"

class CMenuItemXMLWithMark : public DuiLib::UIMenu::CMenuItemXML {
 public:
  // Builds the content from its layout with the menu's manager.
  explicit CMenuItemXMLWithMark(DuiLib::CModelessMenu* menu);
  ~CMenuItemXMLWithMark() override;

  LPCTSTR GetClass() const override;
  LPVOID GetInterface(LPCTSTR name) override;
  void DoInit() override;
  void SetText(LPCTSTR text) override;
  void SetMenu(DuiLib::CModelessMenu* menu) override;
  void ApplyMenuStyle(const DuiLib::UIMenu::tagMenuItemStyle& style) override;
  void UpdateLook() override;
  int GetItemWidth() override;

  void SetMarkImages(LPCTSTR normal, LPCTSTR hovered, LPCTSTR disabled);
  DuiLib::CLabelUI* GetTextLabel() const { return m_pText; }

 private:
  friend class CMenuItemXMLWithMarkTestApi;
  // The mark control, which only tests reach.
  DuiLib::CControlUI* GetMark() const { return m_pMark; }

  void BindControls();
  DWORD TextColorForState() const;

  DuiLib::CHorizontalLayoutUI* m_pMain = nullptr;
  DuiLib::CLabelUI* m_pText = nullptr;
  DuiLib::CControlUI* m_pMark = nullptr;
  // The entry's own text colours; 0 leaves the menu's.
  DWORD m_dwTextColor = 0;
  DWORD m_dwHotTextColor = 0;
  DWORD m_dwDisabledTextColor = 0;
  DuiLib::CDuiString m_sMarkImage;
  DuiLib::CDuiString m_sMarkHotImage;
  DuiLib::CDuiString m_sMarkDisabledImage;
};
