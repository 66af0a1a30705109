#include "chat/list/ChatGlobalDirectoryPanel.h"

#include "controls/ControlBinding.h"
#include "module/PTUIControllerBase.h"
#include <string>

#include "chat/ResourceIds.h"
#include "controls/DebugLine.h"
#include "controls/ListUIEx.h"
#include "duilib/ButtonUI.h"
#include "duilib/DialogBuilder.h"
#include "duilib/NotifyUI.h"
#include "duilib/PaintManagerUI.h"
#include "module/ModuleAccessors.h"
#include "module/ResourceText.h"
#include "phone/IPTUIPhoneManager.h"

namespace {}  // namespace

CChatGlobalDirectoryPanel::CChatGlobalDirectoryPanel(DuiLib::CPaintManagerUI* pManager,
                                                     DuiLib::IDialogBuilderCallback* callback) {
  DuiLib::CDialogBuilder builder;
  if (!builder.Create(DuiLib::STRINGorID(chat_res::kLayoutChatGlobalDirectoryPanel), u"XML",
                      callback, pManager, this))
    WriteDebugLine(u"CChatGlobalDirectoryPanel",
                   u"the page's layout is not built; the page stays empty");
}

CChatGlobalDirectoryPanel::~CChatGlobalDirectoryPanel() {
  if (m_pBtnCall)
    m_pBtnCall->OnNotify -= DuiLib::MakeDelegate(this, &CChatGlobalDirectoryPanel::OnCallNotify);
}

void CChatGlobalDirectoryPanel::BindControls() {
  if (m_bBound) return;
  m_bBound = true;
  m_pList = BindControl<CListUIEx>(this, u"chat_global_directory_list");
  m_pBtnCall = BindControl<DuiLib::CButtonUI>(this, u"btn_call");
  if (!m_pBtnCall) return;
  m_pBtnCall->SetText(module_res::Text(chat_res::kStringContactPageCall));
  m_pBtnCall->OnNotify += DuiLib::MakeDelegate(this, &CChatGlobalDirectoryPanel::OnCallNotify);
}

void CChatGlobalDirectoryPanel::UpdateCallButton() {
  IPTUIPhoneManager* phone = GetPTUIPhoneManager();
  if (!m_pBtnCall || !phone) return;
  std::u16string number;
  int kind = 0;
  phone->GetNumberForSession(number, m_strSessionId, kind);
  m_pBtnCall->SetEnabled(!number.empty() && (kind != 0 || phone->CanCall()));
}

bool CChatGlobalDirectoryPanel::OnCallNotify(void* param) {
  auto* msg = static_cast<DuiLib::TNotifyUI*>(param);
  if (!msg || msg->sType != DUI_MSGTYPE_CLICK || m_strSessionId.IsEmpty()) return true;
  if (IPTUIPhoneManager* phone = GetPTUIPhoneManager()) phone->CallSession(m_strSessionId);
  return true;
}

LPVOID CChatGlobalDirectoryPanel::GetInterface(LPCTSTR name) {
  if (name && std::u16string_view(name) == kSessionPageFacts)
    return static_cast<ISessionPageFacts*>(this);
  return CPTUIPagePanel::GetInterface(name);
}

unsigned CChatGlobalDirectoryPanel::GetPageControllerId() const {
  CPTUIControllerBase* controller = GetController();
  return controller ? controller->GetControllerId() : 0;
}
