#pragma once
// The one place where the edition may differ: shared code raises (category, event) with
// its arguments and the edition answers through out arguments or acts on the windows it
// is given. Each argument travels as a pointer-sized value: integers sign-extended,
// pointers unchanged. Categories and events without a handler change nothing.

#include <string>
#include <type_traits>

#include "win32/WinTypes.h"

void DispatchEditionHook(int category, int event, int count, const INT_PTR* args, int given);

// What reaches the dispatcher, for a watcher a test installs (CEditionHookTestApi). The
// watcher sees each call before the edition's handler; the answerer, after it, may change
// what the handler left in the out arguments.
class CEditionHookWatch {
  friend class CEditionHookTestApi;
  friend void DispatchEditionHook(int category, int event, int count, const INT_PTR* args,
                                  int given);
  using Watcher = void (*)(void* context, int category, int event, int count, const INT_PTR* args,
                           int given);
  static inline Watcher s_watcher = nullptr;
  static inline Watcher s_answerer = nullptr;
  static inline void* s_context = nullptr;
};

template <class T>
INT_PTR ToEditionArg(T value) {
  if constexpr (std::is_pointer_v<T> || std::is_null_pointer_v<T>) {
    return reinterpret_cast<INT_PTR>(value);
  } else if constexpr (std::is_enum_v<T>) {
    return static_cast<INT_PTR>(static_cast<std::underlying_type_t<T>>(value));
  } else {
    static_assert(std::is_integral_v<T>, "edition hook arguments are integers or pointers");
    return static_cast<INT_PTR>(value);
  }
}

// `count` is the number of arguments the caller states; a handler acts only when it is
// the number its event expects and that many values were really given.
template <class... Args>
void InvokeEditionHook(int category, int event, int count, Args... args) {
  const INT_PTR values[sizeof...(Args) + 1] = {ToEditionArg(args)..., 0};
  DispatchEditionHook(category, event, count, values, static_cast<int>(sizeof...(Args)));
}

// The text form of category 2, event 50: trimmed, lower case, and on the secure scheme.
void NormalizeSsoAddress(std::u16string& text);
