#pragma once
// The token box for picking people: each picked person is a token (CBuddySelectBoxElementUI)
// with the person's JID as its id. The box shows its prompt while it holds no token. It takes
// no typing: people reach it only as tokens its owner adds, until a search-and-pick handler
// is bound to it.

#include <set>

#include "duilib/HorizontalLayoutUI.h"
#include "vadorar/StringT.h"

class CBuddySelectBoxElementUI;

class CBuddySelectBoxUI final : public DuiLib::CHorizontalLayoutUI {
 public:
  LPCTSTR GetClass() const override;
  LPVOID GetInterface(LPCTSTR name) override;

  // The token goes after the others; the box owns it from then on. False for null.
  bool AddToken(CBuddySelectBoxElementUI* token);

 private:
  // Removes (and destroys) the token; false when the box does not hold it.
  bool RemoveToken(CBuddySelectBoxElementUI* token);

 public:
  int GetTokenCount() const;
  CBuddySelectBoxElementUI* GetTokenAt(int index) const;

  // The ids of every token that has one.
  void GetSelectedIds(std::set<Vrel::CStringW>& ids) const;

  void SetPromptText(LPCTSTR text);
  const Vrel::CStringW& GetPromptText() const { return m_prompt; }
  // What the box shows in place of tokens: the prompt while it holds none, else nothing.
  DuiLib::CDuiString GetText() const override;

 private:
  friend class BuddySelectBoxUITestApi;

  Vrel::CStringW m_prompt;
};

inline LPCTSTR BuddySelectBoxClassName() { return u"BuddySelectBox"; }
