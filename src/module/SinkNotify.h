#pragma once
// Helpers of the backend sinks for raising hub notifications. Integers travel sign-extended
// and addresses unchanged, both pointer-sized; a sent address is valid only during the send.

#include "module/NotificationCenter.h"
#include "win32/WinTypes.h"

namespace sink {

inline void Send(UINT id, WPARAM value1 = 0, LPARAM value2 = 0) {
  CNotificationCenter::GetInstance()->SendNotification(id, value1, value2);
}

inline void Post(UINT id, WPARAM value1 = 0, LPARAM value2 = 0) {
  CNotificationCenter::GetInstance()->PostNotification(id, value1, value2);
}

inline WPARAM W(int value) { return static_cast<WPARAM>(static_cast<INT_PTR>(value)); }
inline WPARAM W(INT_PTR value) { return static_cast<WPARAM>(value); }
inline WPARAM W(const void* address) { return reinterpret_cast<WPARAM>(address); }
inline LPARAM L(int value) { return static_cast<LPARAM>(value); }
inline LPARAM L(INT_PTR value) { return static_cast<LPARAM>(value); }
inline LPARAM L(const void* address) { return reinterpret_cast<LPARAM>(address); }

}  // namespace sink
