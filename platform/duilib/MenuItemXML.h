#pragma once
// One item of a modeless menu, a container whose content a derived item builds (usually from
// a layout). It carries its id, a hovered and a marked state besides the enabled one, and
// follows the menu's item style. Pointing at it makes it the menu's hot item; a click on an
// enabled item chooses it.

#include "duilib/VerticalLayoutUI.h"

namespace DuiLib {

class CModelessMenu;

namespace UIMenu {

struct tagMenuItemStyle;

class CMenuItemXML : public CVerticalLayoutUI {
 public:
  explicit CMenuItemXML(CModelessMenu* menu = nullptr);
  ~CMenuItemXML() override;

  LPCTSTR GetClass() const override;
  LPVOID GetInterface(LPCTSTR name) override;
  void DoInit() override;
  void DoEvent(TEventUI& event) override;
  void SetEnabled(bool enabled = true) override;

  // Attaches the item to the menu; an enabled item takes part in the menu's key navigation.
  virtual void SetMenu(CModelessMenu* menu);
  CModelessMenu* GetMenu() const { return m_pMenu; }
  UINT GetID() const { return m_uID; }
  void SetID(UINT id) { m_uID = id; }

  bool IsHovered() const { return m_bHovered; }
  void SetHovered(bool hovered);
  bool IsMarked() const { return m_bMarked; }
  void SetMarked(bool marked);

  // Takes the fixed height and the insets of the menu's item style.
  virtual void ApplyMenuStyle(const tagMenuItemStyle& style);
  // Brings the look up to the states (the base paints the item colour of the style).
  virtual void UpdateLook();
  // The width the item wants; the menu window is as wide as its widest item.
  virtual int GetItemWidth();

 protected:
  CModelessMenu* m_pMenu = nullptr;
  UINT m_uID = 0;
  bool m_bHovered = false;
  bool m_bMarked = false;
};

}  // namespace UIMenu
}  // namespace DuiLib
