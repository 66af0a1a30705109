#include "chat/list/ChatPagePanel.h"

LPCTSTR CChatPagePanel::GetClass() const { return u"ChatPagePanel"; }
