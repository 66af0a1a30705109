#include "chat/items/cards/AppTemplateDropdownItem.h"

#include <algorithm>
#include <string>

#include "chat/ResourceIds.h"
#include "chat/input/MarkdownUIRichEdit.h"
#include "chat/items/AppTemplateMsgItemUI.h"
#include "chat/items/cards/AppTemplateMsgParser.h"
#include "chat/items/cards/ScrollCardControlIntoView.h"
#include "chat/items/richtext/RichText.h"
#include "chat/services/GroupSessionOrder.h"
#include "chat/services/ISessionService.h"
#include "controls/DebugLine.h"
#include "host/IMessengerGroup.h"
#include "host/IKavoMessenger.h"
#include "host/IMessageTemplateMgr.h"
#include "host/IMessageTemplateSelect.h"
#include "host/IMessageTemplateStyle.h"
#include "host/IMessengerGroup.h"
#include "host/IMessengerSession.h"
#include "module/ModuleAccessors.h"
#include "module/ResourceText.h"
#include "skarn/AccHelper.h"
#include "win32/WideCrt.h"

namespace {

constexpr RECT kEditablePadding = {4, 1, 24, 0};
constexpr RECT kPlainPadding = {0, -1, 22, 2};

Vrel::CStringW SelectText(const std::u16string& text) { return Vrel::CStringW(text.c_str()); }

bool SameText(const Vrel::CStringW& a, const Vrel::CStringW& b) { return a == b; }

}  // namespace

CAppTemplateDropdownItem::CAppTemplateDropdownItem(DuiLib::CPaintManagerUI* manager,
                                                   DuiLib::IDialogBuilderCallback* callback) {
  DuiLib::CDialogBuilder builder;
  if (!builder.Create(DuiLib::STRINGorID(chat_res::kLayoutAppCardDropdown), u"XML", callback,
                      manager, this))
    WriteDebugLine(u"CAppTemplateDropdownItem", u"the dropdown's layout is missing");
}

CAppTemplateDropdownItem::~CAppTemplateDropdownItem() = default;

LPVOID CAppTemplateDropdownItem::GetInterface(LPCTSTR name) {
  if (name && _wcsicmp(name, u"AppTemplateDropdownItem") == 0) return this;
  return CAppTemplateContentElementUI::GetInterface(name);
}

void CAppTemplateDropdownItem::DoInit() {
  CAppTemplateContentElementUI::DoInit();
  if (!m_pManager) return;
  auto find = [this](LPCTSTR name) { return m_pManager->FindSubControlByName(this, name); };
  m_pLabel = dynamic_cast<CMarkdownUIRichEdit*>(find(u"edit_dropdown_key"));
  m_pContainer = dynamic_cast<DuiLib::CContainerUI*>(find(u"container_dropdown"));
  m_pCombo = dynamic_cast<DuiLib::CComboUI*>(find(u"combox_dropdown"));
  m_pSavingIcon = find(u"icon_dropdown_select_saving");
  if (m_pCombo) {
    DuiLib::CRichEditUI* edit = m_pCombo->GetEditUI();
    edit->SetAttribute(u"multiline", u"false");
    edit->SetAttribute(u"autohscroll", u"false");
    edit->SetAttribute(u"wanttab", u"false");
    edit->SetAttribute(u"rich", u"false");
    edit->SetAttribute(u"inset", u"4,1,0,0");
    edit->SetAttribute(u"font", u"2");
    edit->SetAttribute(u"prompttextcolor", u"#FF747487");
    edit->SetEventMask(edit->GetEventMask() | ENM_CHANGE);
    edit->OnNotify += DuiLib::MakeDelegate(this, &CAppTemplateDropdownItem::OnNotify);
    m_pCombo->GetListInfo()->uTextStyle |= DT_END_ELLIPSIS;
    m_pCombo->OnNotify += DuiLib::MakeDelegate(this, &CAppTemplateDropdownItem::OnNotify);
    m_pCombo->SetAttribute(u"customize_acc_role", u"whitespace");
    Skarn::CAccHelper::SetAccSuffixName(
        m_pCombo, module_res::Text(chat_res::kStringAppCardSelectAccSuffix).GetString());
  }
}

void CAppTemplateDropdownItem::SetSelectElement(ns_kavo_messager::IMessageTemplateSelect* element) {
  if (!m_pLabel || !m_pContainer || !m_pCombo || !m_pSavingIcon || !element) return;
  std::u16string id;
  element->GetId(id);
  m_strElementId = SelectText(id);
  std::u16string label = u"Empty content!";
  if (element->GetText(label) && !label.empty()) {
    m_strLabel = SelectText(label);
    m_pLabel->SetText(m_strLabel.GetString());
    TemplateTextStyle style;
    style.color = u"#747487";
    if (ns_kavo_messager::IMessageTemplateStyle* own = element->GetStyle()) {
      std::u16string color;
      own->GetColor(color);
      if (!color.empty()) style.color = SelectText(color);
      own->GetBold(style.bold);
      own->GetItalic(style.italic);
    }
    richtext::ApplyTextStyle(m_pLabel, style);
    richtext::DetectUrls(m_pLabel, GetCardParser());
    richtext::DetectPhoneNumbers(m_pLabel);
    m_pLabel->SetVisible(true);
  } else {
    m_pLabel->SetVisible(false);
  }
  std::vector<ns_kavo_messager::TemplateSelectOption> selected;
  if (element->GetSelectedOptions(selected)) {
    m_selected.clear();
    for (const auto& option : selected)
      m_selected.push_back({SelectText(option.text), SelectText(option.value)});
    m_bHasSelection = !m_selected.empty();
  }
  ns_kavo_messager::TemplateOptionSource source;
  if (!element->GetOptionSource(source)) return;
  m_nOptionSource = source.type;
  if (IsDynamic()) {
    m_bNeedsLoading = true;
  } else {
    for (const auto& group : source.groups)
      for (const auto& option : group.options)
        if (!option.text.empty() && !option.value.empty())
          AddOption(SelectText(option.text), SelectText(option.value), true);
  }
  RefreshSelection();
  UpdateSearchMode();
}

bool CAppTemplateDropdownItem::AddOption(const Vrel::CStringW& text, const Vrel::CStringW& value,
                                         bool enabled) {
  if (!m_pCombo) return false;
  auto* option = new DuiLib::CListLabelElementUI;
  if (!m_pCombo->Add(option)) {
    delete option;
    return false;
  }
  option->SetText(text.GetString());
  option->SetUserData(value.GetString());
  option->SetEnabled(enabled);
  // A text the combo cuts short shows whole in the option's tooltip.
  if (m_pManager && !text.IsEmpty()) {
    const DuiLib::TListInfoUI* info = m_pCombo->GetListInfo();
    const RECT limit = {0, 0, 9999, m_pCombo->GetFixedHeight(true)};
    const SIZE size = DuiLib::CRenderEngine::NewGetTextSize(
        m_pManager->GetPaintDC(), m_pManager, text.GetString(), info->nFont,
        info->uTextStyle | DT_SINGLELINE | DT_END_ELLIPSIS, limit);
    if (m_pCombo->GetFixedWidth(true) <= size.cx) option->SetToolTip(text.GetString());
  }
  option->OnNotify += DuiLib::MakeDelegate(this, &CAppTemplateDropdownItem::OnNotify);
  return true;
}

void CAppTemplateDropdownItem::RefreshSelection() {
  if (m_bHasSelection) ApplySelectedOptions();
  else ShowPrompt();
}

void CAppTemplateDropdownItem::ShowPrompt() {
  if (!m_pCombo) return;
  DuiLib::CRichEditUI* edit = m_pCombo->GetEditUI();
  m_pCombo->SelectItem(-1, false, false);
  edit->SetText(u"");
  const Vrel::CStringW prompt = module_res::Text(chat_res::kStringAppCardSelectPrompt);
  if (IsDynamic()) {
    if (m_bNeedsLoading) {
      // Until the list is read, one empty disabled row stands for it.
      m_pCombo->RemoveAll();
      if (!AddOption(Vrel::CStringW(), Vrel::CStringW(), false)) return;
    }
    edit->SetPromptText(prompt.GetString());
  } else if (m_nOptionSource == StaticOptions) {
    edit->SetPromptText(prompt.GetString());
  }
}

int CAppTemplateDropdownItem::FindSelectedIndex(
    const std::vector<AppTemplateSelectOption>& selected) const {
  if (!m_pCombo) return -1;
  for (int i = 0; i < m_pCombo->GetCount(); ++i) {
    DuiLib::CControlUI* option = m_pCombo->GetItemAt(i);
    if (!option || !option->IsEnabled()) continue;
    const Vrel::CStringW value(option->GetUserData().GetData());
    for (const AppTemplateSelectOption& one : selected)
      if (SameText(one.value, value)) return i;
  }
  return -1;
}

bool CAppTemplateDropdownItem::ApplySelectedOptions() {
  if (!m_pCombo) return false;
  if (IsDynamic() && m_bNeedsLoading) {
    // The confirmed choice alone stands for the list until it is read.
    m_pCombo->RemoveAll();
    for (const AppTemplateSelectOption& option : m_selected)
      if (!option.text.IsEmpty() && !option.value.IsEmpty())
        AddOption(option.text, option.value, true);
    if (m_pCombo->GetCount() > 0 &&
        (m_pCombo->GetCurSel() == 0 || m_pCombo->SelectItem(0, false, false)))
      return true;
    ShowPrompt();
    return false;
  }
  if (!IsDynamic() && m_nOptionSource != StaticOptions) return false;
  const int index = FindSelectedIndex(m_selected);
  const bool selected =
      index >= 0 && (m_pCombo->GetCurSel() == index || m_pCombo->SelectItem(index, false, false));
  if (!selected) {
    ShowPrompt();
    return false;
  }
  if (!m_selected.empty()) m_pCombo->SetText(m_selected.front().text.GetString());
  return true;
}

void CAppTemplateDropdownItem::LoadMemberOptions() {
  ISessionService* service = GetSessionService();
  if (!m_pCombo || !service) return;
  SessionIdList members;
  if (!service->GetSessionMemberJids(m_strSessionId.GetString(), members, u"", 1) ||
      members.empty())
    return;
  m_pCombo->RemoveAll();
  for (const auto& jid : members) {
    Vrel::CStringW name;
    int isSelf = 0;
    if (service->GetScreenNameByJid(jid.GetString(), name, isSelf) && !name.IsEmpty())
      AddOption(name, jid, true);
  }
}

std::vector<ns_kavo_messager::IMessengerSession*> CAppTemplateDropdownItem::GroupSessions(
    size_t most) const {
  std::vector<ns_kavo_messager::IMessengerSession*> groups;
  ISessionService* service = GetSessionService();
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  if (!service || !messenger) return groups;
  const int count = messenger->GetSessionCount();
  for (int i = 0; i < count; ++i) {
    ns_kavo_messager::IMessengerSession* session = messenger->GetSessionAt(i);
    if (!session || !session->IsGroup()) continue;
    const WCHAR* id = session->GetSessionId();
    Vrel::CStringW name;
    if (!id || !*id || !service->GetSessionDisplayName(id, name, 0) || name.IsEmpty()) continue;
    groups.push_back(session);
    if (most > 0 && groups.size() >= most) break;
  }
  return groups;
}

void CAppTemplateDropdownItem::LoadGroupOptions() {
  ISessionService* service = GetSessionService();
  if (!m_pCombo || !service || !GetKavoMessenger()) return;
  m_pCombo->RemoveAll();
  std::vector<ns_kavo_messager::IMessengerSession*> groups = GroupSessions(0);
  std::stable_sort(groups.begin(), groups.end(), CompareGroupSessions);
  for (ns_kavo_messager::IMessengerSession* session : groups) {
    Vrel::CStringW name;
    service->GetSessionDisplayName(session->GetSessionId(), name, 0);
    AddOption(name, Vrel::CStringW(session->GetSessionId()), true);
  }
}

void CAppTemplateDropdownItem::UpdateSearchMode() {
  ISessionService* service = GetSessionService();
  if (!m_pCombo || !service) return;
  bool known = true;
  bool searchable = false;
  switch (m_nOptionSource) {
    case StaticOptions: {
      int enabled = 0;
      for (int i = 0; i < m_pCombo->GetCount(); ++i)
        if (m_pCombo->GetItemAt(i)->IsEnabled()) ++enabled;
      searchable = enabled > kSearchableAbove;
      break;
    }
    case SessionMembers: {
      ns_kavo_messager::IMessengerGroup* group = service->GetGroupById(m_strSessionId.GetString());
      searchable = group && group->GetMemberCount() > kSearchableAbove;
      break;
    }
    case MyGroups:
      searchable = GroupSessions(kSearchableAbove + 1).size() > kSearchableAbove;
      break;
    default: known = false; break;
  }
  if (known) {
    m_pCombo->GetEditUI()->SetReadOnly(!searchable);
    m_pCombo->SetEditable(true);
    m_pCombo->SetSearchable(searchable);
  }
  m_pCombo->SetTextPadding(m_pCombo->IsEditable() ? kEditablePadding : kPlainPadding);
}

void CAppTemplateDropdownItem::LoadDynamicOptions() {
  m_bNeedsLoading = false;
  if (m_nOptionSource == SessionMembers) LoadMemberOptions();
  else if (m_nOptionSource == MyGroups) LoadGroupOptions();
  RefreshSelection();
}

void CAppTemplateDropdownItem::OnDropListClosed() {
  if (!m_pCombo) return;
  DuiLib::CControlUI* option = m_pCombo->GetItemAt(m_pCombo->GetCurSel());
  if (!option) return;
  const Vrel::CStringW text(option->GetText().GetData());
  const Vrel::CStringW value(option->GetUserData().GetData());
  for (const AppTemplateSelectOption& one : m_selected)
    if (SameText(one.value, value)) return;
  ns_kavo_messager::IMessageTemplateMgr* manager = GetMessageTemplateMgr();
  if (!manager) return;
  ns_kavo_messager::TemplateSelectRequest request;
  request.sessionId = m_strSessionId.GetString();
  request.messageId = m_strMessageId.GetString();
  request.elementId = m_strElementId.GetString();
  request.options.push_back({text.GetString(), value.GetString()});
  if (manager->SendSelectAction(request)) {
    m_strPendingRequest = SelectText(request.requestId);
    SetSavingState(kSaving);
  } else {
    SetSavingState(kSavingFailed);
  }
}

void CAppTemplateDropdownItem::OnSelectResult(const Vrel::CStringW& requestId,
                                              const std::vector<AppTemplateSelectOption>& options,
                                              bool success) {
  if (m_strPendingRequest.IsEmpty() || m_strPendingRequest.CompareNoCase(requestId) != 0) return;
  m_strPendingRequest.Empty();
  if (!success) {
    SetSavingState(kSavingFailed);
    return;
  }
  m_selected = options;
  m_bHasSelection = !m_selected.empty();
  if (m_pSavingIcon) m_pSavingIcon->SetVisible(false);
}

std::vector<AppTemplateSelectOption> CAppTemplateDropdownItem::OptionsOfResult(
    const std::vector<Vrel::CStringW>& texts) {
  std::vector<AppTemplateSelectOption> options;
  for (size_t i = 0; i + 1 < texts.size(); i += 2) options.push_back({texts[i], texts[i + 1]});
  return options;
}

void CAppTemplateDropdownItem::SetSavingState(int state) {
  if (!m_pSavingIcon) return;
  switch (state) {
    case kSavingDone:
    case kSavingIdle: m_pSavingIcon->SetVisible(false); break;
    case kSaving: m_pSavingIcon->SetVisible(true); break;
    case kSavingFailed:
      m_pSavingIcon->SetVisible(false);
      ShowMessageTip();
      m_bFailed = true;
      RefreshSelection();
      break;
    default: break;
  }
}

Vrel::CStringW CAppTemplateDropdownItem::GetSelectedText() const {
  return m_pCombo ? Vrel::CStringW(m_pCombo->GetText().GetData()) : Vrel::CStringW();
}

void CAppTemplateDropdownItem::CloseDropList() {
  if (m_pCombo) m_pCombo->ExitDropList();
}

void CAppTemplateDropdownItem::ScrollEditToStart() {
  if (!m_pCombo) return;
  DuiLib::CRichEditUI* edit = m_pCombo->GetEditUI();
  if (!edit->GetText().IsEmpty()) edit->SetSel(0, 0);
}

bool CAppTemplateDropdownItem::OnNotify(void* param) {
  auto* msg = static_cast<DuiLib::TNotifyUI*>(param);
  if (!msg || !m_pCombo) return true;
  DuiLib::CControlUI* sender = msg->pSender;
  const bool fromCombo = sender == m_pCombo;
  const bool fromEdit = sender == m_pCombo->GetEditUI();
  const DuiLib::CDuiString& type = msg->sType;
  if (fromCombo && type == u"cmb_before_dropdown") {
    if (m_bNeedsLoading) LoadDynamicOptions();
  } else if (fromCombo && type == u"cmb_dropdown_closed") {
    OnDropListClosed();
  } else if ((fromCombo || fromEdit) && type == DUI_MSGTYPE_KILLFOCUS) {
    if (m_strPendingRequest.IsEmpty()) {
      if (m_bFailed) {
        SetSavingState(kSavingDone);
        m_bFailed = false;
      }
      RefreshSelection();
      ScrollEditToStart();
    }
  } else if ((fromCombo || fromEdit) && type == DUI_MSGTYPE_SETFOCUS) {
    ScrollCardControlIntoView(this);
    if (m_strPendingRequest.IsEmpty() && m_bNeedsLoading) LoadDynamicOptions();
  } else if (type == DUI_MSGTYPE_ITEMCLICK && sender && m_pCombo->GetItemIndex(sender) >= 0) {
    if (m_pCombo->IsSearchable()) m_pCombo->ExitDropList();
  } else if (fromCombo && type == DUI_MSGTYPE_ITEMSELECT) {
    ScrollEditToStart();
  }
  return true;
}

SIZE CAppTemplateDropdownItem::EstimateSize(SIZE available) {
  if (!m_pManager || !m_pLabel || !m_pCombo)
    return CAppTemplateContentElementUI::EstimateSize(available);
  const int width = std::max<LONG>(0, available.cx);
  int height = 0;
  if (m_pLabel->IsVisible()) {
    richtext::FitRichEditToText(m_pLabel, width);
    const RECT pad = m_pManager->GetDPIObj()->ToPixel(m_pLabel->GetPadding());
    height += m_pLabel->GetFixedHeight(true) + pad.top + pad.bottom;
  }
  if (m_pCombo->IsVisible()) height += m_pCombo->GetFixedHeight(true);
  return {width, height};
}

void CAppTemplateDropdownItem::GetAccessibleText(Vrel::CStringW& text) {
  text.Empty();
  if (m_pLabel) {
    text += Vrel::CStringW(m_pLabel->GetText().GetData());
    text += u" ";
  }
  if (m_pCombo) {
    text += Vrel::CStringW(m_pCombo->GetText().GetData());
    text += u" ";
  }
  if (!text.IsEmpty()) text += u"\r\n";
}

void CAppTemplateDropdownItem::SetKeyboardNavigable(bool navigable) {
  if (m_pCombo) m_pCombo->SetKeyboardEnabled(navigable);
}

void CAppTemplateDropdownItem::OnAttachedToCard() {
  auto* card = dynamic_cast<CAppTemplateMsgItemUI*>(m_pOwner);
  auto* face = dynamic_cast<DuiLib::IMessageFilterUI*>(m_pOwner);
  if (card && face && m_pLabel) m_pLabel->SetMessageSink(face);
}
