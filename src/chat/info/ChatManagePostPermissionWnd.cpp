/*
 * Shows a channel's posting mode and allowed posters in a dialog and writes the user's choice back
 * through the messenger. ShowPostPermissionWnd stores the channel id and creates the window, and
 * LoadPermission then fills the controls that InitWindow has bound. The mode and posters read
 * there stay in m_nStoredMode and m_storedMembers, and IsChanged compares the controls with them
 * to enable Save. Clicks arrive in OnNotify, which shows or hides the member box, saves or closes.
 */
#include "chat/info/ChatManagePostPermissionWnd.h"

#include <algorithm>
#include <set>

#include "chat/ResourceIds.h"
#include "chat/services/ChatSessionService.h"
#include "contacts/ResourceIds.h"
#include "contacts/pickers/BuddySelectBoxElementUI.h"
#include "contacts/pickers/BuddySelectBoxUI.h"
#include "controls/DialogParts.h"
#include "duilib/DialogBuilder.h"
#include "duilib/HighContrast.h"
#include "duilib/UIlib.h"
#include "host/IKavoMessenger.h"
#include "host/IMessengerGroup.h"
#include "module/ModuleAccessors.h"
#include "module/ResourceText.h"
#include "skarn/ClickGuard.h"
#include "skarn/LinkRichEditUI.h"
#include "skarn/WindowHelpers.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

namespace {

constexpr DWORD kMppStyle = WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN | WS_CLIPSIBLINGS;
constexpr WCHAR kMppOptionGroup[] = u"ChannelPermission";
// The channel's name is cut to this many units in the description.
constexpr int kMppNameLimit = 40;
// What the member box adds to the option area and the window while it shows.
constexpr int kMppMemberBoxHeight = 40;
// A COLORREF keeps blue in its high byte, so this is red 0x72, green 0x72 and blue 0x7B, a
// slightly bluish grey.
constexpr COLORREF kMppDescColor = 0x7B7272;
// These three values are compared with the group's posting code and written to the record's
// postingMode as they are, so they cannot be renumbered here alone.
constexpr int kMppModeEveryone = 0;
constexpr int kMppModeAdmins = 1;
constexpr int kMppModeChosen = 2;

// The mask names the attributes to change and the effects say which of them are on. An attribute
// in the mask but not in the effects is switched off: CFM_BOLD | CFM_UNDERLINE with CFE_BOLD gives
// bold text without underline.
CHARFORMAT2W MppFormat(DWORD mask, DWORD effects, COLORREF color) {
  CHARFORMAT2W cf = {};
  cf.cbSize = sizeof(cf);
  cf.dwMask = mask;
  cf.dwEffects = effects;
  cf.crTextColor = color;
  return cf;
}

}  // namespace

CChatManagePostPermissionWnd::CChatManagePostPermissionWnd() = default;

CChatManagePostPermissionWnd::~CChatManagePostPermissionWnd() {
  // Destroying the window here, while the object is still of this class, lets virtual calls made
  // for WM_DESTROY reach HandleMessage below; from a base destructor they no longer would.
  if (m_hWnd && ::IsWindow(m_hWnd)) ::DestroyWindow(m_hWnd);
}

LPCTSTR CChatManagePostPermissionWnd::GetWindowClassName() const {
  return u"TKManagePostPermissionWndClass";
}

UINT CChatManagePostPermissionWnd::GetSkinRes() { return chat_res::kLayoutManagePostPermissionWnd; }

DuiLib::CControlUI* CChatManagePostPermissionWnd::CreateControl(LPCTSTR pstrClass) {
  const std::u16string_view name = pt::WideView(pstrClass);
  if (DuiLib::CompareNoCase(name, BuddySelectBoxClassName()) == 0) return new CBuddySelectBoxUI();
  if (DuiLib::CompareNoCase(name, BuddySelectBoxElementClassName()) == 0)
    return new CBuddySelectBoxElementUI();
  if (DuiLib::CompareNoCase(name, Skarn::LinkRichEditClassName()) == 0)
    return new Skarn::CLinkRichEditUI();
  return CKUIWindowBaseImpl::CreateControl(pstrClass);
}

void CChatManagePostPermissionWnd::ShowPostPermissionWnd(HWND owner,
                                                         const Vrel::CStringW& channelId) {
  // The object can be shown again for another channel, so the old window goes before
  // m_strChannelId changes and its controls are bound anew.
  if (m_hWnd && ::IsWindow(m_hWnd)) ::DestroyWindow(m_hWnd);
  m_strChannelId = channelId;
  HWND hwnd = Create(owner && ::IsWindow(owner) ? owner : nullptr,
                     module_res::Text(chat_res::kStringPostPermissionCaption), kMppStyle, 0);
  if (!hwnd || !::IsWindow(hwnd)) return;
  Skarn::CenterWindowFromParent(hwnd, owner);
  ::ShowWindow(hwnd, SW_SHOW);
  // Comes after Create because it works on the bound controls, and it reads the group again each
  // time the dialog is shown.
  LoadPermission();
}

LRESULT CChatManagePostPermissionWnd::HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) {
  // The controls go with the window, so their pointers are cleared here and later calls find null
  // instead of a deleted control. Windows also expects a window's properties to be removed before
  // it is gone, hence before the base class handles the message.
  if (uMsg == WM_DESTROY) {
    Skarn::RemoveMagicWindowProperty(m_hWnd);
    ::RemovePropW(m_hWnd, u"KAVOIMWND");
    m_pTitle = nullptr;
    m_pCancel = m_pSave = nullptr;
    m_pDesc = nullptr;
    m_pOptionArea = m_pMemberContainer = nullptr;
    m_pOptEveryone = m_pOptAdmin = m_pOptAdminPlusOthers = nullptr;
    m_pMemberBox = nullptr;
  }
  return CKUIWindowBaseImpl::HandleMessage(uMsg, wParam, lParam);
}

// The names and class names must match those in the window's layout. Code that uses these pointers
// allows for null, either at the use itself or, for the option and member controls, once in
// LoadPermission.
void CChatManagePostPermissionWnd::BindControls() {
  const CNamedControlBinder bind(m_pm);
  bind(m_pTitle, u"label_title", u"Label");
  bind(m_pCancel, u"button_cancel", u"Button");
  bind(m_pSave, u"button_save", u"Button");
  bind(m_pDesc, u"edit_desc", u"LinkRichEdit");
  bind(m_pOptionArea, u"permission_option_area", u"Container");
  bind(m_pOptEveryone, u"opt_permission_everyone", u"Option");
  bind(m_pOptAdmin, u"opt_permission_Admin", u"Option");
  bind(m_pOptAdminPlusOthers, u"opt_permission_Admin_plus_others", u"Option");
  bind(m_pMemberBox, u"permission_member_box", BuddySelectBoxClassName());
  bind(m_pMemberContainer, u"permission_member_container", u"Container");
}

void CChatManagePostPermissionWnd::InitWindow() {
  BindControls();
  if (m_pTitle) m_pTitle->SetText(module_res::Text(chat_res::kStringPostPermissionTitle));
  if (m_pSave) m_pSave->SetText(module_res::Text(chat_res::kStringPostPermissionSave));
  if (m_pCancel) m_pCancel->SetText(module_res::Text(chat_res::kStringPostPermissionCancel));
  if (m_pDesc) {
    const COLORREF grey = m_pDesc->HighContrastIsUsing()
                              ? DuiLib::CHighContrast::RgbFromAbgr(
                                    DuiLib::CHighContrast::GetThemeColor(DuiLib::kHcEditText))
                              : kMppDescColor;
    CHARFORMAT2W plain = MppFormat(CFM_COLOR | CFM_LINK, 0, grey);
    m_pDesc->SetDefaultCharFormat(plain);
    // The event flag is added to the mask already set, so events the control asked for itself keep
    // coming.
    m_pDesc->SetEventMask(m_pDesc->GetEventMask() | ENM_MOUSEEVENTS);
    CHARFORMAT2W bold = MppFormat(CFM_BOLD | CFM_UNDERLINE | CFM_COLOR, CFE_BOLD, RGB(0, 0, 0));
    m_pDesc->SetDefaultCharFormat(bold);
  }
  const struct {
    DuiLib::COptionUI* option;
    UINT text;
  } options[] = {{m_pOptEveryone, chat_res::kStringPostPermissionEveryone},
                 {m_pOptAdmin, chat_res::kStringPostPermissionAdmins},
                 {m_pOptAdminPlusOthers, chat_res::kStringPostPermissionAdminsPlus}};
  for (const auto& entry : options) {
    if (!entry.option) continue;
    entry.option->SetText(module_res::Text(entry.text));
    // The shared group name makes the three options exclude each other, which lets SelectedMode
    // stop at the first selected one.
    entry.option->SetGroup(kMppOptionGroup);
  }
  // Everyone is the choice until the stored mode is read. In a new object m_nStoredMode is 0 too,
  // so IsChanged finds no difference before then.
  if (m_pOptEveryone) m_pOptEveryone->Selected(true, false);
  if (m_pMemberBox)
    m_pMemberBox->SetPromptText(module_res::Text(chat_res::kStringPostPermissionMemberPrompt));
  SetLayeredWindowWithAlpha(255);
  Skarn::SetMagicWindowProperty(m_hWnd);
  ::SetPropW(m_hWnd, u"KAVOIMWND", reinterpret_cast<HANDLE>(1));
}

void CChatManagePostPermissionWnd::ShowDescription() {
  CChatSessionService* service = GetChatSessionService();
  if (!service || !m_pDesc) return;
  Vrel::CStringW name;
  service->GetSessionDisplayName(m_strChannelId, name, 0);
  // A name of exactly 40 units stays whole; one of 41 is cut and gets three dots.
  if (name.GetLength() > kMppNameLimit) name = module_res::TextHead(name, kMppNameLimit) + u"...";
  const Vrel::CStringW quoted = u"\"" + name + u"\"";
  m_pDesc->SetText(module_res::Formatted(chat_res::kStringPostPermissionDescription, quoted));
}

// Builds one token from its layout and hands it to the member box. m_pMemberBox must not be null;
// LoadPermission checks that before its loop.
void CChatManagePostPermissionWnd::AddToken(const Vrel::CStringW& jid, const Vrel::CStringW& name) {
  DuiLib::CDialogBuilder builder;
  DuiLib::CControlUI* root = builder.Create(
      DuiLib::STRINGorID(contacts_res::kLayoutBuddySelectBoxElement), u"XML", this, &m_pm, nullptr);
  auto* token = root ? static_cast<CBuddySelectBoxElementUI*>(
                           root->GetInterface(BuddySelectBoxElementClassName()))
                     : nullptr;
  if (!token) {
    // A layout root that is not a token element was given to no container, so it is freed here; a
    // null root makes the delete a no-op.
    delete root;
    return;
  }
  token->SetText(name);
  token->SetId(jid);
  m_pMemberBox->AddToken(token);
}

void CChatManagePostPermissionWnd::LoadPermission() {
  CChatSessionService* service = GetChatSessionService();
  if (!service) return;
  ShowDescription();
  // The description is set before this check, so it shows even when a control of the choice is
  // missing.
  if (!m_pOptEveryone || !m_pOptAdmin || !m_pOptAdminPlusOthers || !m_pMemberBox ||
      !m_pMemberContainer)
    return;
  ns_kavo_messager::IMessengerGroup* group = service->GetGroupById(m_strChannelId);
  if (!group) return;
  const Vrel::CStringW myJid = service->GetMyJid();
  const ns_kavo_messager::IdList& allowed = group->GetAllowedPosters();
  const std::set<std::u16string> allowedSet(allowed.begin(), allowed.end());
  m_searchMembers.clear();
  // With members A and C and allowed posters A and B, A gets a token, B gets none because it is
  // not in the group, and both A and C go to m_searchMembers. The user and deactivated accounts
  // are skipped before either step.
  for (const std::u16string& member : group->GetMembers()) {
    if (myJid.Compare(member.c_str()) == 0) continue;
    if (service->IsBuddyDeactivated(member.c_str())) continue;
    if (allowedSet.count(member))
      AddToken(member.c_str(), service->GetBuddyDisplayNameByJid(member.c_str()));
    m_searchMembers.emplace_back(member.c_str());
  }
  m_nStoredMode = group->GetPostingCode();
  m_storedMembers.assign(allowed.begin(), allowed.end());
  // Must come last: it selects by m_nStoredMode, and the IsChanged call in it compares the box's
  // tokens with m_storedMembers.
  SelectStoredMode();
}

void CChatManagePostPermissionWnd::SelectStoredMode() {
  switch (m_nStoredMode) {
    case kMppModeEveryone: m_pOptEveryone->Selected(true, false); break;
    case kMppModeAdmins: m_pOptAdmin->Selected(true, false); break;
    case kMppModeChosen:
      m_pOptAdminPlusOthers->Selected(true, false);
      // OnNotify opens the box only for a click, so a stored mode of 2 has to open it here. The
      // check also leaves the focus alone when the box is already visible.
      if (!m_pMemberBox->IsVisible()) {
        ShowMemberBox(true);
        if (m_pCancel) m_pCancel->SetFocus();
      }
      break;
    // A code outside 0 to 2 selects nothing, and the option chosen before stays.
    default: break;
  }
  if (m_pSave) m_pSave->SetEnabled(IsChanged());
}

int CChatManagePostPermissionWnd::SelectedMode() const {
  if (m_pOptEveryone && m_pOptEveryone->IsSelected()) return kMppModeEveryone;
  if (m_pOptAdmin && m_pOptAdmin->IsSelected()) return kMppModeAdmins;
  if (m_pOptAdminPlusOthers && m_pOptAdminPlusOthers->IsSelected()) return kMppModeChosen;
  return -1;
}

// Members count only while mode 2 is both stored and selected. The sizes are compared first, then
// each stored member is looked up, so order does not matter: stored A and B against chosen A and C
// have equal sizes, but B is missing, which is a change.
bool CChatManagePostPermissionWnd::IsChanged() const {
  if (SelectedMode() != m_nStoredMode) return true;
  if (m_nStoredMode != kMppModeChosen || !m_pMemberBox) return false;
  std::set<Vrel::CStringW> ids;
  m_pMemberBox->GetSelectedIds(ids);
  if (ids.size() != m_storedMembers.size()) return true;
  return std::any_of(m_storedMembers.begin(), m_storedMembers.end(),
                     [&ids](const Vrel::CStringW& jid) { return !ids.count(jid); });
}

void CChatManagePostPermissionWnd::ShowMemberBox(bool show) {
  // Without this return a second click on the same option would add the 40 units again; now the
  // height changes once for each real switch.
  if (!m_pMemberBox || m_pMemberBox->IsVisible() == show) return;
  m_pMemberBox->SetVisible(show);
  const int delta = show ? kMppMemberBoxHeight : -kMppMemberBoxHeight;
  if (m_pOptionArea) m_pOptionArea->SetFixedHeight(m_pOptionArea->GetFixedHeight() + delta);
  ResizeHeight(delta);
}

void CChatManagePostPermissionWnd::ResizeHeight(int logical) {
  if (!m_hWnd || !::IsWindow(m_hWnd)) return;
  RECT rc = {};
  ::GetWindowRect(m_hWnd, &rc);
  // The window rectangle is in pixels while the change comes in layout units, so it is scaled
  // first: 40 units at 150% become 60 pixels. SWP_NOMOVE keeps the top left corner, so the window
  // grows downwards.
  const int height = rc.bottom - rc.top + m_pm.GetDPIObj()->ToPixel(logical);
  ::SetWindowPos(m_hWnd, nullptr, 0, 0, rc.right - rc.left, height,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  ::RedrawWindow(m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

void CChatManagePostPermissionWnd::OnNotify(DuiLib::TNotifyUI& msg) {
  // Runs for every notification, before the filter for clicks, so changes that come without a
  // click also update the button.
  if (m_pSave) m_pSave->SetEnabled(IsChanged());
  if (msg.sType != DUI_MSGTYPE_CLICK || !msg.pSender) return;
  if (msg.pSender == m_pCancel) {
    OnDefaultCancel();
  } else if (msg.pSender == m_pSave) {
    if (!Skarn::ButtonJustClicked()) Save();
  } else if (msg.pSender == m_pOptAdminPlusOthers) {
    ShowMemberBox(true);
  } else if (msg.pSender == m_pOptEveryone || msg.pSender == m_pOptAdmin) {
    ShowMemberBox(false);
  }
}

void CChatManagePostPermissionWnd::OnDefaultCancel() {
  // The close is posted, not sent, so the window is not destroyed while a click from one of its
  // own controls is still being handled.
  if (m_hWnd && ::IsWindow(m_hWnd)) ::PostMessageW(m_hWnd, WM_CLOSE, 0, 0);
}

int CChatManagePostPermissionWnd::Save() {
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  CChatSessionService* service = GetChatSessionService();
  ns_kavo_messager::IMessengerGroup* group =
      service ? service->GetGroupById(m_strChannelId) : nullptr;
  const int mode = SelectedMode();
  if (!messenger || !group || mode < 0) return 0;
  ns_kavo_messager::GroupPropertyRecord record;
  // ModifyGroupProperty takes a whole record, so the current one is read first and only the mode
  // and the posters are replaced; the other properties go back as they were read.
  group->GetPropertyRecord(record);
  record.postingMode = mode;
  // Modes 0 and 1 write an empty list: changing from chosen members A and B to administrators only
  // drops both from the record.
  record.allowedPosters.clear();
  if (mode == kMppModeChosen && m_pMemberBox) {
    std::set<Vrel::CStringW> ids;
    m_pMemberBox->GetSelectedIds(ids);
    for (const Vrel::CStringW& id : ids) record.allowedPosters.emplace_back(id.GetString());
  }
  const int result = messenger->ModifyGroupProperty(m_strChannelId, record);
  // A result of 0 leaves the window open with the user's choice still in it.
  if (result) OnDefaultCancel();
  return result;
}
