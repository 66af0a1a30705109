#include "contacts/pickers/BuddySelectBoxUI.h"

#include "contacts/pickers/BuddySelectBoxElementUI.h"
#include "win32/Utf.h"

LPCTSTR CBuddySelectBoxUI::GetClass() const { return u"BuddySelectBoxUI"; }

LPVOID CBuddySelectBoxUI::GetInterface(LPCTSTR name) {
  if (name && DuiLib::CompareNoCase(pt::WideView(name), BuddySelectBoxClassName()) == 0)
    return this;
  return DuiLib::CHorizontalLayoutUI::GetInterface(name);
}

bool CBuddySelectBoxUI::AddToken(CBuddySelectBoxElementUI* token) {
  if (!token || !Add(token)) return false;
  Invalidate();
  return true;
}

bool CBuddySelectBoxUI::RemoveToken(CBuddySelectBoxElementUI* token) {
  if (!token || GetItemIndex(token) < 0) return false;
  Remove(token);
  Invalidate();
  return true;
}

int CBuddySelectBoxUI::GetTokenCount() const {
  int count = 0;
  for (int i = 0; i < GetCount(); ++i)
    if (GetTokenAt(i)) ++count;
  return count;
}

CBuddySelectBoxElementUI* CBuddySelectBoxUI::GetTokenAt(int index) const {
  DuiLib::CControlUI* item = GetItemAt(index);
  return item ? static_cast<CBuddySelectBoxElementUI*>(
                    item->GetInterface(BuddySelectBoxElementClassName()))
              : nullptr;
}

void CBuddySelectBoxUI::GetSelectedIds(std::set<Vrel::CStringW>& ids) const {
  ids.clear();
  for (int i = 0; i < GetCount(); ++i)
    if (CBuddySelectBoxElementUI* token = GetTokenAt(i); token && !token->GetId().IsEmpty())
      ids.insert(token->GetId());
}

void CBuddySelectBoxUI::SetPromptText(LPCTSTR text) {
  m_prompt = text ? text : u"";
  Invalidate();
}

DuiLib::CDuiString CBuddySelectBoxUI::GetText() const {
  return GetTokenCount() == 0 ? DuiLib::CDuiString(m_prompt.GetString()) : DuiLib::CDuiString();
}
