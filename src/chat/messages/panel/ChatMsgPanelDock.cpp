// The chat header's dock button: it moves the chat into a window of its own and back, and
// its picture and tooltip tell which way it goes.

#include "chat/IPTUIChatManager.h"
#include "chat/ResourceIds.h"
#include "chat/messages/panel/ChatMsgPanel.h"
#include "duilib/ButtonUI.h"
#include "module/ModuleAccessors.h"
#include "module/ResourceText.h"

namespace {

constexpr WCHAR kDockInImage[] =
    u"res='chat_dock_in.svg' restype='TKIMGRES' halign='center' valign='center'  "
    u"highcontrast_coloradaptive='true'";
constexpr WCHAR kDockOutImage[] =
    u"res='chat_dock_out.svg' restype='TKIMGRES' halign='center' valign='center'  "
    u"highcontrast_coloradaptive='true'";

}  // namespace

void CChatMsgPanel::ToggleDock(bool selectNext) {
  IPTUIChatManager* chat = GetPTUIChatManager();
  if (!chat) return;
  // The session id is copied: docking moves this panel to another window.
  const Vrel::CStringW id = m_strSessionId;
  if (chat->IsSessionDockedOut(id)) chat->DockInSession(id);
  else chat->DockOutSession(id, selectNext ? 1 : 0);
  ShowDockState();
  LoadLastReadTime();
  RefreshNewMessageHint(false);
}

void CChatMsgPanel::ShowDockState() {
  IPTUIChatManager* chat = GetPTUIChatManager();
  if (!chat) return;
  const bool docked = chat->IsSessionDockedOut(m_strSessionId);
  if (auto* button = dynamic_cast<DuiLib::CButtonUI*>(m_pBtnDockInOut))
    button->SetForeImage(docked ? kDockInImage : kDockOutImage);
  UpdateDockTooltip();
}

void CChatMsgPanel::UpdateDockTooltip() {
  IPTUIChatManager* chat = GetPTUIChatManager();
  if (!m_pBtnDockInOut || !chat) return;
  m_pBtnDockInOut->SetToolTip(module_res::Text(chat->IsSessionDockedOut(m_strSessionId)
                                                   ? chat_res::kStringDockInTip
                                                   : chat_res::kStringDockOutTip));
}
