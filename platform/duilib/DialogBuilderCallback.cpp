#include "duilib/DialogBuilderCallback.h"

namespace DuiLib {

void IDialogBuilderCallback::QelInitModuleEx(CControlUI*) {}
void IDialogBuilderCallback::OnCreateControlDone(CControlUI*, LPCTSTR) {}

}  // namespace DuiLib
