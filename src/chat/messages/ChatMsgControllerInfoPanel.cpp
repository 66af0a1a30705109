// The chat info panel beside the page's messages: the page's one child controller makes it
// when the page's layout asks for "ChatPanelMsginfo", and the page hands it its session.

#include <new>
#include <string_view>

#include "chat/info/ChatMsgInfoController.h"
#include "chat/info/ChatMsgInfoPanel.h"
#include "chat/messages/ChatMsgController.h"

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

void CChatMsgController::RefreshInfoPanelOptions() {
  if (CChatMsgInfoController* info = GetInfoController())
    info->RefreshSection(CChatMsgInfoController::kSectionMoreOptions);
}
