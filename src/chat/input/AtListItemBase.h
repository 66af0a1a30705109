#pragma once
// The base of the mention list's rows: the id a row stands for (a member, a channel, or the
// session itself for the everyone row), the name it shows and reports when chosen, the tool
// tip (a member's e-mail address) and the user name its avatar draws the initials from.

#include "duilib/ListUI.h"
#include "vadorar/StringT.h"

class AtListItemBaseTestApi;

class CAtListItemBase : public DuiLib::CListContainerElementUI {
 public:
  const Vrel::CStringW& GetItemId() const { return m_id; }
  const Vrel::CStringW& GetItemName() const { return m_name; }
  const Vrel::CStringW& GetItemDisplayName() const { return m_displayName; }

 private:
  friend class AtListItemBaseTestApi;

  const Vrel::CStringW& GetItemToolTip() const { return m_tooltip; }

 protected:
  Vrel::CStringW m_id;
  Vrel::CStringW m_name;
  Vrel::CStringW m_tooltip;
  Vrel::CStringW m_displayName;
};
