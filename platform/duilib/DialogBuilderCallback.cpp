#include "duilib/DialogBuilderCallback.h"

namespace DuiLib {

void IDialogBuilderCallback::QelInitModuleEx(CControlUI*, UINT, CPaintManagerUI*) {}
void IDialogBuilderCallback::OnCreateControlDone(CControlUI*, LPCTSTR) {}

}  // namespace DuiLib
