#pragma once
// The system toast library's interface: nine entry points exported by name with the C
// calling convention, the content record "ShowToastEx" takes, and the callbacks the library
// makes through the activator its user sets. Every field of the content is pointer-sized:
// the library is built with the module, so both sides agree on this layout on every target.

#include "win32/WinTypes.h"

namespace toast {

struct ToastContent {
  INT_PTR scenario;  // 0 default, 1 alarm, 2 reminder, 3 incoming call
  const WCHAR* title;
  const WCHAR* firstLine;
  const WCHAR* secondLine;
  const WCHAR* logo;
  INT_PTR cropCircle;
  const WCHAR* launch;
  const WCHAR* dismiss;
  const WCHAR* button1Text;
  const WCHAR* button1Param;
  const WCHAR* button2Text;
  const WCHAR* button2Param;
  INT_PTR sound;
};
static_assert(sizeof(ToastContent) == 13 * sizeof(void*), "every field is pointer-sized");

// What the library reports about the toasts it shows; the texts live only during the call.
class INotificationActivator {
 public:
  virtual void Activated(const WCHAR* launch) = 0;
  // reason 1: the user dismissed the toast.
  virtual void Dismissed(const WCHAR* id, const WCHAR* group, const WCHAR* dismiss, int reason) = 0;
  virtual void Failed(const WCHAR* id, const WCHAR* group, unsigned int expiration,
                      const ToastContent* content, HRESULT error) = 0;
  virtual void Reserved(const WCHAR* first, const WCHAR* second, const WCHAR* third,
                        int fourth) = 0;

 protected:
  ~INotificationActivator() = default;
};

using InitializeFn = int (*)(const WCHAR* shortcutPath);
using UninitializeFn = void (*)();
using SetActivatorFn = void (*)(INotificationActivator* activator);
using ShowToastFn = int (*)(const ToastContent* content);
using ShowToastExFn = int (*)(const ToastContent* content, const WCHAR* id, const WCHAR* group,
                              unsigned int expiration);
using UpdateToastDataFn = int (*)(const WCHAR* id, const WCHAR* group, const WCHAR* key,
                                  const WCHAR* value);
using RemoveToastFn = void (*)(const WCHAR* id, const WCHAR* group);
using RemoveToastGroupFn = void (*)(const WCHAR* group);
using RemoveAllToastFn = void (*)();

}  // namespace toast
