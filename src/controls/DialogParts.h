#pragma once
// Pieces the module's dialogs share: binding a named control of the layout, and a task that
// runs only while its dialog still exists.

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "duilib/UIlib.h"
#include "module/MethodInvokeManager.h"
#include "win32/Win32.h"

// The named control of the layout as the face asked for; null with a debug line naming the
// dialog when the layout lacks it, so what needs it is left out.
template <class T>
T* BindNamedControl(DuiLib::CPaintManagerUI& pm, LPCTSTR name, LPCTSTR face, LPCTSTR dialog) {
  DuiLib::CControlUI* control = pm.FindControl(name);
  T* bound = control ? static_cast<T*>(control->GetInterface(face)) : nullptr;
  if (!bound) {
    std::u16string line = std::u16string(dialog) + u": the layout has no \"" +
                          std::u16string(name) + u"\"; what needs it is left out\n";
    ::OutputDebugStringW(line.c_str());
  }
  return bound;
}

// Runs `work` from the task runner unless the token expired first (its dialog went).
class CAliveTask : public IMethodInvoke {
 public:
  CAliveTask(std::weak_ptr<char> alive, std::function<void()> work)
      : m_alive(std::move(alive)), m_work(std::move(work)) {}
  void Invoke() override {
    if (!m_alive.expired()) m_work();
  }

 private:
  std::weak_ptr<char> m_alive;
  std::function<void()> m_work;
};
