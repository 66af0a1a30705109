#include "search/widgets/FilterViewUI.h"

#include "controls/DebugLine.h"
#include "module/ModuleEntry.h"
#include "search/ResourceIds.h"
#include "search/widgets/CustomizableItemComboUI.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

using namespace DuiLib;

namespace {

void LogFilterView(const char16_t* what) { WriteDebugLine(u"CFilterViewUI", what); }

// Parents before their children: the options of the combo carry names of their own
// ("hl_main" among them) and must not be found in place of the filter's controls.
CControlUI* FindOwnControl(CControlUI* root, LPCTSTR name) {
  struct Finder {
    static CControlUI* CALLBACK Proc(CControlUI* c, LPVOID data) {
      return c->GetName() == static_cast<LPCTSTR>(data) ? c : nullptr;
    }
  };
  return root->FindControl(Finder::Proc, const_cast<WCHAR*>(name), UIFIND_ALL | UIFIND_ME_FIRST);
}

}  // namespace

CFilterViewUI::CFilterViewUI(CPaintManagerUI* manager, IDialogBuilderCallback* callback) {
  CDialogBuilder builder;
  if (!builder.Create(STRINGorID(search_res::kLayoutFilterView), u"XML", callback, manager, this))
    LogFilterView(u"the filter's layout is not built; the filter stays empty");
}

CFilterViewUI::~CFilterViewUI() = default;

LPCTSTR CFilterViewUI::GetClass() const { return u"FilterViewUI"; }

LPVOID CFilterViewUI::GetInterface(LPCTSTR name) {
  if (CompareNoCase(pt::WideView(name), u"FilterView") == 0)
    return static_cast<CFilterViewUI*>(this);
  return CContainerUI::GetInterface(name);
}

void CFilterViewUI::DoInit() {
  CControlUI* main = FindOwnControl(this, u"hl_main");
  m_pMain =
      main ? static_cast<CHorizontalLayoutUI*>(main->GetInterface(u"HorizontalLayout")) : nullptr;
  CControlUI* info = FindOwnControl(this, u"lb_info");
  m_pInfo = info ? static_cast<CLabelUI*>(info->GetInterface(u"Label")) : nullptr;
  CControlUI* combo = FindOwnControl(this, u"cb_list");
  m_pCombo =
      combo ? static_cast<CCustomizableItemComboUI*>(combo->GetInterface(u"Combo")) : nullptr;
  if (!m_pInfo) LogFilterView(u"lb_info is missing; the filter shows no caption");
  if (!m_pCombo) LogFilterView(u"cb_list is missing or not a combo; the filter offers nothing");

  if (m_pInfo) m_pInfo->SetText(m_sInfoText);
  if (!m_pCombo) return;
  m_pCombo->RemoveAll();
  m_pCombo->SetPopupEdit(m_bFirstItemIsEdit);
  m_pCombo->SetFooterEnabled(m_bLastItemIsFooter);
  AppendOptions(m_options);
  UpdateAccessiblePrefix();
}

void CFilterViewUI::SetPos(RECT rc, bool needInvalidate) {
  CContainerUI::SetPos(rc, needInvalidate);
  if (!m_pMain || !m_pCombo) return;
  // The drop-down opens under the start of the filter (its caption), not under the combo.
  const int offset =
      m_pMain->GetPos().left - ToPixel(m_pMain->GetInset().left) - m_pCombo->GetPos().left;
  m_pCombo->SetDropDownXOffset(offset);
}

void CFilterViewUI::SetEnabled(bool enabled) {
  CContainerUI::SetEnabled(enabled);
  if (m_pCombo) m_pCombo->SetEnabled(enabled);
  if (m_pInfo) m_pInfo->SetEnabled(enabled);
}

void CFilterViewUI::SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue) {
  std::u16string_view name = pt::WideView(pstrName);
  if (name == u"info") SetInfoText(ResolveText(pstrValue));
  else if (name == u"firstitemisEdit") m_bFirstItemIsEdit = pt::WideView(pstrValue) == u"true";
  else if (name == u"lastitemisFooter") m_bLastItemIsFooter = pt::WideView(pstrValue) == u"true";
  CContainerUI::SetAttribute(pstrName, pstrValue);
}

void CFilterViewUI::AppendOptions(const std::vector<CDuiString>& texts) {
  for (const CDuiString& text : texts) m_pCombo->AddItem(text, u"");
}

void CFilterViewUI::UpdateAccessiblePrefix() {
  if (!m_pCombo) return;
  if (CAccProxyObject* acc = m_pCombo->GetAccProxyObject())
    acc->SetPrefixName(m_sAccPrefix + m_sInfoText);
}

void CFilterViewUI::SetOptions(const std::vector<CDuiString>& texts) {
  if (texts.empty() || !m_pCombo) return;
  m_pCombo->RemoveAll();
  m_options = texts;
  AppendOptions(m_options);
}

void CFilterViewUI::SetInfoText(LPCTSTR text) {
  m_sInfoText = text ? text : u"";
  if (m_pInfo) m_pInfo->SetText(m_sInfoText);
  UpdateAccessiblePrefix();
}

void CFilterViewUI::SetInfoTextId(UINT id) {
  CDuiString text;
  LoadDuiString(text, id);
  SetInfoText(text);
}

void CFilterViewUI::SetAccessiblePrefix(LPCTSTR text) {
  m_sAccPrefix = text ? text : u"";
  UpdateAccessiblePrefix();
}

void CFilterViewUI::SetOptionsWithData(const std::vector<CDuiString>& texts,
                                       const std::vector<LPCTSTR>& userData) {
  if (!m_pCombo || texts.size() != userData.size()) return;
  // Hidden, the combo keeps an open drop-down open through the changes; shown again, the
  // drop-down takes the new options and destroys the old ones.
  m_pCombo->ShowItemList(false);
  m_pCombo->RemoveAll();
  for (size_t i = 0; i < texts.size(); ++i)
    m_pCombo->AddItem(texts[i], userData[i] ? userData[i] : u"");
  m_pCombo->SelectItem(0);
  m_pCombo->ShowItemList(true);
}

int CFilterViewUI::GetCurSel() const { return m_pCombo ? m_pCombo->GetCurSel() : -1; }

CControlUI* CFilterViewUI::GetSelectedItem() const {
  return m_pCombo ? m_pCombo->GetItemAt(m_pCombo->GetCurSel()) : nullptr;
}

LPCTSTR CFilterViewUI::GetSelectedUserData() {
  CControlUI* item = GetSelectedItem();
  if (!item) return nullptr;
  m_sSelectedUserData = item->GetUserData();
  return m_sSelectedUserData;
}

void CFilterViewUI::SelectFirst() { SelectItem(0); }

void CFilterViewUI::SelectItem(int index) {
  if (m_pCombo) m_pCombo->SelectItem(index);
}

void CFilterViewUI::SelectByUserData(LPCTSTR key) {
  if (!m_pCombo) return;
  const std::u16string_view wanted = key ? pt::WideView(key) : std::u16string_view();
  for (int i = 0; i < m_pCombo->GetCount(); ++i) {
    if (m_pCombo->GetItemAt(i)->GetUserData().View() == wanted) {
      m_pCombo->SelectItemKeepOpen(i);
      return;
    }
  }
}

bool CFilterViewUI::CloseDropDown() {
  if (!m_pCombo) return false;
  const bool open = m_pCombo->IsDropDownOpen();
  m_pCombo->CloseDropDown();
  return open;
}

CDuiString CFilterViewUI::GetEditText() const {
  return m_pCombo ? m_pCombo->GetEditText() : CDuiString();
}
