// The chat info panel beside the page's messages: the page's one child controller makes it
// when the page's layout asks for "ChatPanelMsginfo", and the page hands it its session.

#include <new>
#include <string_view>

#include "chat/info/ChatMsgInfoController.h"
#include "chat/info/ChatMsgInfoPanel.h"
#include "chat/IPTUIChatManager.h"
#include "chat/messages/ChatMsgController.h"
#include "chat/messages/panel/ChatMsgPanel.h"
#include "module/ModuleAccessors.h"

CPTUIControllerBase* CChatMsgController::GetOrCreateChildController(UINT controllerId) {
  if (CPTUIControllerBase* child = FindChildController(controllerId)) return child;
  if (controllerId != kChatInfoControllerId) return nullptr;
  auto* info = new (std::nothrow) CChatMsgInfoController(this);
  if (!info) return nullptr;
  if (!AddChildController(info)) {
    delete info;
    return nullptr;
  }
  return info;
}

// Names compare exactly, as CreateControl's do.
DuiLib::CControlUI* CChatMsgController::CreateControlEx(LPCTSTR pstrClass,
                                                        DuiLib::CPaintManagerUI*) {
  if (!pstrClass || std::u16string_view(pstrClass) != u"ChatPanelMsginfo" || !m_pPaintManager)
    return nullptr;
  CPTUIControllerBase* info = GetOrCreateChildController(kChatInfoControllerId);
  CPTUIViewBase* view = info ? info->CreateView(m_pPaintManager) : nullptr;
  return dynamic_cast<DuiLib::CControlUI*>(view);
}

CChatMsgInfoController* CChatMsgController::GetInfoController() const {
  return dynamic_cast<CChatMsgInfoController*>(FindChildController(kChatInfoControllerId));
}

void CChatMsgController::RefreshMsgInfoPanel() {
  CChatMsgInfoController* info = GetInfoController();
  CChatMsgInfoPanel* view = info ? info->GetPanel() : nullptr;
  if (!view) return;
  view->SetSessionId(m_strSessionId);
  info->UpdateHeader();
  info->BuildList();
  m_bInfoPanelFilled = true;
}

void CChatMsgController::ShowInfoPanelOfSession(const Vrel::CStringW& sessionId) {
  IPTUIChatManager* chats = GetPTUIChatManager();
  auto* page = dynamic_cast<CChatMsgController*>(
      chats ? chats->GetSessionHost(sessionId.GetString()) : nullptr);
  if (CChatMsgPanel* panel = page ? page->GetPanel() : nullptr) panel->ShowMsgInfoPanel();
}

void CChatMsgController::RefreshInfoPanelOptions() {
  if (CChatMsgInfoController* info = GetInfoController())
    info->RefreshSection(CChatMsgInfoController::kSectionMoreOptions);
}

void CChatMsgController::RefreshInfoPanelMembers() {
  CChatMsgInfoController* info = GetInfoController();
  if (info && m_bInfoPanelFilled) info->UpdateMembersTitle(m_strSessionId, true);
}

void CChatMsgController::RefreshInfoPanelAddPeople() {
  CChatMsgInfoController* info = GetInfoController();
  CChatMsgInfoPanel* view = info ? info->GetPanel() : nullptr;
  if (!view || !m_bInfoPanelFilled) return;
  const bool wanted = info->WantsAddPeopleRow();
  const bool shown = info->HasAddPeopleRow();
  if (wanted && !shown) info->InsertAddPeopleRow();
  else if (!wanted && shown) view->RemoveSectionItems(CChatMsgInfoController::kSectionAddPeople, 0);
}
