// The dialog-command handler.

#include "module/YLPTUI.h"

void CYLPTUI::OnDialogCommand(DLG_CMD_CODE /*code*/, INT_PTR /*data*/,
                              const Vrel::CStringW& /*text*/, int /*flag*/) {}
