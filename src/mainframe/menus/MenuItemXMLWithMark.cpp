#include "mainframe/menus/MenuItemXMLWithMark.h"

#include "controls/DebugLine.h"
#include "mainframe/ResourceIds.h"

using namespace DuiLib;

namespace {

constexpr DWORD kMarkHoverBk = 0xFF0E71EB;
constexpr DWORD kMarkMarkedBk = 0xFFE0F0FE;
constexpr DWORD kMarkPlainBk = 0xFFFFFFFF;

void MarkLog(const char16_t* what) { WriteDebugLine(u"CMenuItemXMLWithMark", what); }

}  // namespace

CMenuItemXMLWithMark::CMenuItemXMLWithMark(CModelessMenu* menu) : CMenuItemXML(menu) {
  CDialogBuilder builder;
  if (!builder.Create(STRINGorID(mainframe_res::kLayoutMenuItemWithMark), u"XML", nullptr,
                      menu ? menu->GetPaintManager() : nullptr, this))
    MarkLog(u"the entry's layout is missing; the entry shows no text");
  BindControls();
  SetEnabled(true);
}

CMenuItemXMLWithMark::~CMenuItemXMLWithMark() = default;

LPCTSTR CMenuItemXMLWithMark::GetClass() const { return u"MenuItemXMLWithMark"; }

LPVOID CMenuItemXMLWithMark::GetInterface(LPCTSTR name) {
  if (name && std::u16string_view(name) == u"MenuItemXMLWithMark") return this;
  return CMenuItemXML::GetInterface(name);
}

void CMenuItemXMLWithMark::BindControls() {
  CControlUI* main = FindSubControl(u"hl_main");
  m_pMain =
      main ? static_cast<CHorizontalLayoutUI*>(main->GetInterface(u"HorizontalLayout")) : nullptr;
  CControlUI* text = FindSubControl(u"lb_text");
  m_pText = text ? static_cast<CLabelUI*>(text->GetInterface(u"Label")) : nullptr;
  m_pMark = FindSubControl(u"ctrl_mark_flag");
}

void CMenuItemXMLWithMark::DoInit() {
  BindControls();
  if (!m_pMain || !m_pText || !m_pMark) MarkLog(u"a control of the entry is missing");
  if (m_pText) m_pText->SetText(GetText());
  UpdateLook();
}

void CMenuItemXMLWithMark::SetText(LPCTSTR text) {
  CMenuItemXML::SetText(text);
  if (m_pText) m_pText->SetText(text);
}

void CMenuItemXMLWithMark::SetMenu(CModelessMenu* menu) {
  CMenuItemXML::SetMenu(menu);
  if (m_pMenu) ApplyMenuStyle(m_pMenu->GetItemStyle());
}

void CMenuItemXMLWithMark::SetMarkImages(LPCTSTR normal, LPCTSTR hovered, LPCTSTR disabled) {
  m_sMarkImage = normal ? normal : u"";
  m_sMarkHotImage = hovered ? hovered : u"";
  m_sMarkDisabledImage = disabled ? disabled : u"";
}

void CMenuItemXMLWithMark::ApplyMenuStyle(const UIMenu::tagMenuItemStyle& style) {
  CMenuItemXML::ApplyMenuStyle(style);
  if (!m_pText) return;
  m_pText->SetFont(style.nFont);
  m_pText->SetTextPadding(style.rcTextPadding);
  m_pText->SetTextColor(TextColorForState());
}

DWORD CMenuItemXMLWithMark::TextColorForState() const {
  const DWORD own =
      !IsEnabled() ? m_dwDisabledTextColor : (m_bHovered ? m_dwHotTextColor : m_dwTextColor);
  if (own != 0 || !m_pMenu) return own;
  return m_pMenu->GetItemTextColor(m_bHovered, IsEnabled());
}

void CMenuItemXMLWithMark::UpdateLook() {
  if (!m_pMenu) return;
  SetBkColor(m_bHovered ? kMarkHoverBk : (m_bMarked ? kMarkMarkedBk : kMarkPlainBk));
  if (m_pMark) {
    m_pMark->SetVisible(m_bMarked);
    const CDuiString& chosen =
        m_bHovered ? m_sMarkHotImage : (IsEnabled() ? m_sMarkImage : m_sMarkDisabledImage);
    m_pMark->SetBkImage(chosen.IsEmpty() ? m_sMarkImage : chosen);
  }
  if (m_pText) m_pText->SetTextColor(TextColorForState());
}

int CMenuItemXMLWithMark::GetItemWidth() {
  if (!m_pMain) return 0;
  int width = GetInset().left + GetInset().right;
  for (int i = 0; i < m_pMain->GetCount(); ++i) width += m_pMain->GetItemAt(i)->GetFixedWidth();
  return width;
}
