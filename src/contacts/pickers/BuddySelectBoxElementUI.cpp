#include "contacts/pickers/BuddySelectBoxElementUI.h"

#include "duilib/LabelUI.h"
#include "win32/Utf.h"

LPCTSTR CBuddySelectBoxElementUI::GetClass() const { return u"BuddySelectBoxElementUI"; }

LPVOID CBuddySelectBoxElementUI::GetInterface(LPCTSTR name) {
  if (name && DuiLib::CompareNoCase(pt::WideView(name), BuddySelectBoxElementClassName()) == 0)
    return this;
  return DuiLib::CHorizontalLayoutUI::GetInterface(name);
}

DuiLib::CLabelUI* CBuddySelectBoxElementUI::NameLabel() const {
  auto* self = const_cast<CBuddySelectBoxElementUI*>(this);
  DuiLib::CControlUI* control = self->FindSubControl(u"lb_token_name");
  return control ? static_cast<DuiLib::CLabelUI*>(control->GetInterface(u"Label")) : nullptr;
}

void CBuddySelectBoxElementUI::SetText(LPCTSTR text) {
  if (DuiLib::CLabelUI* label = NameLabel()) {
    label->SetText(text);
    label->SetToolTip(text);
    return;
  }
  DuiLib::CHorizontalLayoutUI::SetText(text);
}

DuiLib::CDuiString CBuddySelectBoxElementUI::GetText() const {
  if (DuiLib::CLabelUI* label = NameLabel()) return label->GetText();
  return DuiLib::CHorizontalLayoutUI::GetText();
}
