#include "chat/list/ChatPagePanel.h"

CChatPagePanel::CChatPagePanel() = default;

CChatPagePanel::~CChatPagePanel() { FireViewDestroy(); }

LPCTSTR CChatPagePanel::GetClass() const { return u"ChatPagePanel"; }

void CChatPagePanel::DoInit() {
  DuiLib::CContainerUI::DoInit();
  FireViewInit();
}
