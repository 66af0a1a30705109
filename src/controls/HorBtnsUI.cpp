#include "controls/HorBtnsUI.h"

#include "chat/services/WindowHelpers.h"
#include "contacts/IPTUIContactsManager.h"
#include "controls/DebugLine.h"
#include "controls/ResourceIds.h"
#include "module/ModuleAccessors.h"
#include "module/ModuleEntry.h"
#include "duilib/UIlib.h"
#include "win32/Win32.h"

using namespace DuiLib;

namespace {

enum class ETransfer { Blind, Warm, Voicemail };

// The contacts manager's kinds of numbers, from the kinds of the rows that show them.
int EntryKindOfRow(int rowKind) {
  switch (rowKind) {
    case 2: return 3;
    case 3: return 2;
    default: return 0;
  }
}

void LogHorBtns(const char16_t* what) { WriteDebugLine(u"CHorBtnsUI", what); }

}  // namespace

CHorBtnsUI::CHorBtnsUI(CPaintManagerUI* manager, UINT_PTR /*reserved*/, IHorBtnsUISink* sink,
                       UINT_PTR owner)
    : m_pSink(sink), m_owner(owner) {
  CDialogBuilder builder;
  if (!builder.Create(STRINGorID(controls_res::kLayoutHorBtns), u"XML", nullptr, manager, this))
    LogHorBtns(u"the transfer buttons' layout is missing; the group stays empty");
  SetFixedHeight(22);
  SetFixedWidth(68);
}

CHorBtnsUI::~CHorBtnsUI() = default;

void CHorBtnsUI::DoInit() {
  struct Binding {
    CButtonUI* CHorBtnsUI::*button;
    const char16_t* name;
    UINT text;
  };
  static constexpr Binding kButtons[] = {
      {&CHorBtnsUI::m_pBlindTransferBtn, u"btn_blind_transfer", controls_res::kStringBlindTransfer},
      {&CHorBtnsUI::m_pWarmTransferBtn, u"btn_warm_transfer", controls_res::kStringWarmTransfer},
      {&CHorBtnsUI::m_pVoicemailBtn, u"btn_sendto_voicemail", controls_res::kStringSendToVoicemail},
  };
  for (const Binding& b : kButtons) {
    CControlUI* found = FindSubControl(b.name);
    auto* button = found ? static_cast<CButtonUI*>(found->GetInterface(u"Button")) : nullptr;
    this->*b.button = button;
    if (!button) {
      LogHorBtns((std::u16string(b.name) + u" is missing; its transfer is not offered").c_str());
      continue;
    }
    CDuiString text;
    LoadDuiString(text, b.text);
    if (CAccProxyObject* acc = button->GetAccProxyObject()) acc->SetDisplayName(text);
    button->SetToolTip(text);
    // Init runs again when the group moves to another window; one handler per button.
    button->OnNotify -= MakeDelegate(this, &CHorBtnsUI::OnButtonNotify);
    button->OnNotify += MakeDelegate(this, &CHorBtnsUI::OnButtonNotify);
  }
}

void CHorBtnsUI::DoEvent(TEventUI& event) {
  // Moving onto one of the buttons leaves the group itself but keeps the user's attention.
  if (event.Type == UIEVENT_MOUSELEAVE && !IsCursorOverControl(this) && m_pSink)
    m_pSink->OnHorBtnsDone(m_owner, this);
}

bool CHorBtnsUI::IsOwnButton(const CControlUI* control) const {
  return control && (control == m_pBlindTransferBtn || control == m_pWarmTransferBtn ||
                     control == m_pVoicemailBtn);
}

bool CHorBtnsUI::HasFocusedButton() const {
  for (const CButtonUI* b : {m_pBlindTransferBtn, m_pWarmTransferBtn, m_pVoicemailBtn})
    if (b && b->IsVisible() && b->IsFocused()) return true;
  return false;
}

bool CHorBtnsUI::OnButtonNotify(void* param) {
  auto* msg = static_cast<TNotifyUI*>(param);
  if (!msg || !IsOwnButton(msg->pSender)) return true;
  if (msg->sType == DUI_MSGTYPE_CLICK) {
    // The sink removes this group, so everything the transfer needs is copied first and
    // nothing of the group is touched after the call.
    const ETransfer transfer = msg->pSender == m_pBlindTransferBtn  ? ETransfer::Blind
                               : msg->pSender == m_pWarmTransferBtn ? ETransfer::Warm
                                                                    : ETransfer::Voicemail;
    const CDuiString targetName = GetUserData();
    tagContactPhoneNumber entry;
    entry.kind = EntryKindOfRow(m_iNumberKind);
    entry.number = m_sNumber.Str();
    IHorBtnsUISink* sink = m_pSink;
    const UINT_PTR owner = m_owner;
    if (sink) sink->OnHorBtnsDone(owner, this);
    IPTUIContactsManager* contacts = GetPTUIContactsManager();
    if (!contacts) return true;
    switch (transfer) {
      case ETransfer::Blind: contacts->BlindTransferToNumber(targetName, entry); break;
      case ETransfer::Warm: contacts->WarmTransferToNumber(targetName, entry); break;
      case ETransfer::Voicemail: contacts->TransferToNumberVoicemail(targetName, entry); break;
    }
    return true;
  }
  if (msg->sType == DUI_MSGTYPE_KILLFOCUS) {
    // The control taking the focus rides in wParam; older senders put it in lParam only.
    auto* next =
        reinterpret_cast<CControlUI*>(msg->wParam ? static_cast<LPARAM>(msg->wParam) : msg->lParam);
    if (!HasFocusedButton() && !IsOwnButton(next) && m_pSink) m_pSink->OnHorBtnsDone(m_owner, this);
  }
  return true;
}
