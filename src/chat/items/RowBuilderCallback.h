#pragma once
// The builder callback message rows build their layouts with: the list's callback first, then
// the module's own control classes (the avatar, the text-link edit) for what it does not
// make, so a row built without a callback still has them.

#include "controls/ControlFactory.h"
#include "duilib/DialogBuilderCallback.h"

class CRowBuilderCallback : public DuiLib::IDialogBuilderCallback {
 public:
  explicit CRowBuilderCallback(DuiLib::IDialogBuilderCallback* outer) : m_outer(outer) {}
  DuiLib::CControlUI* CreateControl(LPCTSTR className) override {
    DuiLib::CControlUI* control = m_outer ? m_outer->CreateControl(className) : nullptr;
    return control ? control : CreateCommonControl(className);
  }
  DuiLib::CControlUI* CreateControlEx(LPCTSTR className,
                                      DuiLib::CPaintManagerUI* manager) override {
    DuiLib::CControlUI* control = m_outer ? m_outer->CreateControlEx(className, manager) : nullptr;
    return control ? control : CreateCommonControl(className);
  }
  void QelInitModuleEx(DuiLib::CControlUI* root, UINT layoutId,
                       DuiLib::CPaintManagerUI* manager) override {
    if (m_outer) m_outer->QelInitModuleEx(root, layoutId, manager);
  }
  void OnCreateControlDone(DuiLib::CControlUI* control, LPCTSTR className) override {
    if (m_outer) m_outer->OnCreateControlDone(control, className);
  }

 private:
  DuiLib::IDialogBuilderCallback* m_outer;
};
