#pragma once
// One token of a buddy select box: a person picked, shown by name and carrying the person's
// JID as its id. A token is built from its layout by the box's owner, whose builder callback
// makes this class for the layout's root.

#include "duilib/HorizontalLayoutUI.h"
#include "vadorar/StringT.h"

namespace DuiLib {
class CLabelUI;
}  // namespace DuiLib

class CBuddySelectBoxElementUI final : public DuiLib::CHorizontalLayoutUI {
 public:
  LPCTSTR GetClass() const override;
  LPVOID GetInterface(LPCTSTR name) override;

  // The text goes to the token's name label (the layout's "lb_token_name"), or to the token
  // itself when its layout has none.
  void SetText(LPCTSTR text) override;
  DuiLib::CDuiString GetText() const override;

  void SetId(const Vrel::CStringW& id) { m_id = id; }
  const Vrel::CStringW& GetId() const { return m_id; }

 private:
  DuiLib::CLabelUI* NameLabel() const;

  Vrel::CStringW m_id;
};

inline LPCTSTR BuddySelectBoxElementClassName() { return u"BuddySelectBoxElement"; }
