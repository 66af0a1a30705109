#include "controls/KVHLayoutUI.h"

#include "duilib/LabelUI.h"
#include "duilib/PaintManagerUI.h"
#include "skarn/LinkRichEditUI.h"
#include "win32/Utf.h"

namespace {

struct Attribute {
  LPCTSTR name;
  LPCTSTR value;
};

constexpr Attribute kKeyAttributes[] = {
    {u"font", u"2"},           {u"textcolor", u"#FF747487"}, {u"align", u"left,singleline"},
    {u"valign", u"center"},    {u"endellipsis", u"true"},    {u"autotooltip", u"true"},
};

constexpr Attribute kValueAttributes[] = {
    {u"readonly", u"true"},
    {u"highcontrast_showborder", u"false"},
    {u"outline", u"true"},
    {u"font", u"2"},
    {u"textcolor", u"#FF232333"},
    {u"wantreturn", u"false"},
    {u"wanttab", u"false"},
    {u"customize_acc_role", u"link"},
    {u"valign", u"center"},
    {u"autowidth", u"true"},
    {u"wantrichcolor", u"true"},
    {u"align", u"left"},
    {u"menu", u"true"},
    {u"multiline", u"true"},
    {u"use_uifonts", u"true"},
};

template <size_t N>
void ApplyAll(DuiLib::CControlUI* control, const Attribute (&list)[N]) {
  for (const Attribute& a : list) control->SetAttribute(a.name, a.value);
}

}  // namespace

CKVHLayoutUI::CKVHLayoutUI() = default;

CKVHLayoutUI::~CKVHLayoutUI() {
  // The children go with the container base after this body, so the value still exists.
  if (m_pValue) {
    m_pValue->OnEvent -= DuiLib::MakeDelegate(this, &CKVHLayoutUI::OnValueEvent);
    m_pValue->OnNotify -= DuiLib::MakeDelegate(this, &CKVHLayoutUI::OnValueNotify);
  }
}

LPCTSTR CKVHLayoutUI::GetClass() const { return u"KVHLayoutUI"; }

LPVOID CKVHLayoutUI::GetInterface(LPCTSTR name) {
  if (DuiLib::CompareNoCase(pt::WideView(name), u"ContactInfoUI") == 0)
    return static_cast<CKVHLayoutUI*>(this);
  return CHorizontalLayoutUI::GetInterface(name);
}

void CKVHLayoutUI::DoInit() {
  if (!m_pKey) {
    m_pKey = new DuiLib::CLabelUI();
    ApplyAll(m_pKey, kKeyAttributes);
    m_pKey->SetPadding({0, 2, 0, 0});
    Add(m_pKey);
  }
  if (!m_pValue) {
    m_pValue = new Skarn::CLinkRichEditUI();
    ApplyAll(m_pValue, kValueAttributes);
    m_pValue->SetPadding({0, 2, 0, 0});
    m_pValue->SetFixedHeight(20);
    m_pValue->SetKeyboardEnabled(true);
    m_pValue->SetEventMask(m_pValue->GetEventMask() | ENM_CHANGE | ENM_MOUSEEVENTS);
    Add(m_pValue);
    m_pValue->OnEvent += DuiLib::MakeDelegate(this, &CKVHLayoutUI::OnValueEvent);
    m_pValue->OnNotify += DuiLib::MakeDelegate(this, &CKVHLayoutUI::OnValueNotify);
  }
}

void CKVHLayoutUI::SetKeyText(LPCTSTR text) {
  if (m_pKey) m_pKey->SetText(text);
}

DuiLib::CDuiString CKVHLayoutUI::GetKeyText() const {
  return m_pKey ? m_pKey->GetText() : DuiLib::CDuiString();
}

void CKVHLayoutUI::SetKeyAttribute(LPCTSTR name, LPCTSTR value) {
  if (m_pKey) m_pKey->SetAttribute(name, value);
}

int CKVHLayoutUI::GetKeyFixedWidth() const { return m_pKey ? m_pKey->GetFixedWidth(true) : 0; }

void CKVHLayoutUI::SetValueText(LPCTSTR text) {
  if (m_pValue) m_pValue->SetText(text);
}

DuiLib::CDuiString CKVHLayoutUI::GetValueText() const {
  return m_pValue ? m_pValue->GetOriginalText() : DuiLib::CDuiString();
}

void CKVHLayoutUI::SetValueAttribute(LPCTSTR name, LPCTSTR value) {
  if (m_pValue) m_pValue->SetAttribute(name, value);
}

void CKVHLayoutUI::SetValueToolTip(LPCTSTR text) {
  if (m_pValue) m_pValue->SetToolTip(text);
}

void CKVHLayoutUI::SetValueLinkUrl(LPCTSTR url) {
  if (m_pValue) m_pValue->SetLinkUrl(url);
}

void CKVHLayoutUI::SetValueEnableLink(bool enable) {
  if (m_pValue) m_pValue->SetEnableLink(enable);
}

SIZE CKVHLayoutUI::GetValueFitSize(int width) {
  return m_pValue ? m_pValue->GetFitContentSize(width, true) : SIZE{0, 0};
}

void CKVHLayoutUI::SetValueFixedWidth(int width, bool scaled) {
  if (m_pValue) m_pValue->SetFixedWidth(width, scaled);
}

void CKVHLayoutUI::SetValueFixedHeight(int height, bool scaled) {
  if (m_pValue) m_pValue->SetFixedHeight(height, scaled);
}

RECT CKVHLayoutUI::GetValuePos() const { return m_pValue ? m_pValue->GetPos() : RECT{0, 0, 0, 0}; }

void CKVHLayoutUI::ClearValueSelection() {
  if (m_pValue) m_pValue->SetSel(-1, 0);
}

// Refusing the event keeps the value from handling it at all: without a handler the row's
// value is inert.
bool CKVHLayoutUI::OnValueEvent(void* param) {
  if (!m_pHandler || !m_pValue) return false;
  auto* event = static_cast<DuiLib::TEventUI*>(param);
  switch (event->Type) {
    case DuiLib::UIEVENT_KEYDOWN:
      if ((event->chKey == VK_SPACE || event->chKey == VK_RETURN) && m_pValue->IsFocused() &&
          m_pValue->IsLink()) {
        if (m_iRowKind == kLinkActionRowKind) m_pValue->PostLinkAction();
        else m_pHandler->OnValueLink(m_pValue, &m_iRowKind);
      }
      break;
    case DuiLib::UIEVENT_MOUSEENTER: m_pHandler->OnRowFocus(this, &m_iRowKind, true, 0); break;
    case DuiLib::UIEVENT_MOUSELEAVE: m_pHandler->OnRowFocus(this, &m_iRowKind, false, 0); break;
    default: break;
  }
  return true;
}

bool CKVHLayoutUI::OnValueNotify(void* param) {
  if (!m_pHandler || !m_pValue) return false;
  auto* msg = static_cast<DuiLib::TNotifyUI*>(param);
  if (msg->pSender != m_pValue) return true;
  if (msg->sType == DUI_MSGTYPE_RICHEDITLINK) {
    if (m_pValue->GetManager()) m_pHandler->OnValueLink(m_pValue, &m_iRowKind);
  } else if (msg->sType == DUI_MSGTYPE_MENU) {
    m_pHandler->OnValueMenu(m_pValue);
  } else if (msg->sType == DUI_MSGTYPE_SETFOCUS) {
    m_pHandler->OnRowFocus(this, &m_iRowKind, true, 0);
  } else if (msg->sType == DUI_MSGTYPE_KILLFOCUS) {
    m_pHandler->OnRowFocus(this, &m_iRowKind, false, msg->wParam);
  }
  return true;
}
