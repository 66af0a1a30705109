#pragma once
// Runs a prepared member-function call later on the UI thread. Any thread packs the target,
// the member function and copies of up to four arguments into an invoker and posts it; the
// runner's hidden window runs it once, in posting order, and destroys it.

#include <atomic>
#include <memory>
#include <mutex>
#include <tuple>
#include <type_traits>
#include <utility>

#include "win32/Win32.h"

class IMethodInvoke {
 public:
  virtual ~IMethodInvoke() = default;
  virtual void Invoke() = 0;
};

template <class T, class R, class... Args>
class MethodInvoker : public IMethodInvoke {
 public:
  using Method = R (T::*)(Args...);
  template <class... Given>
  MethodInvoker(T* target, Method method, Given&&... args)
      : m_target(target), m_method(method), m_args(std::forward<Given>(args)...) {}

  // Each call gets copies, so the stored arguments stay whole for the invoker's owner.
  void Invoke() override {
    std::apply([this](const auto&... a) { (m_target->*m_method)(std::decay_t<Args>(a)...); },
               m_args);
  }

 private:
  T* m_target;
  Method m_method;
  std::tuple<std::decay_t<Args>...> m_args;
};

template <class T, class R>
using MethodInvoke0 = MethodInvoker<T, R>;
template <class T, class R, class A1>
using MethodInvoke1 = MethodInvoker<T, R, A1>;
template <class T, class R, class A1, class A2>
using MethodInvoke2 = MethodInvoker<T, R, A1, A2>;
template <class T, class R, class A1, class A2, class A3>
using MethodInvoke3 = MethodInvoker<T, R, A1, A2, A3>;
template <class T, class R, class A1, class A2, class A3, class A4>
using MethodInvoke4 = MethodInvoker<T, R, A1, A2, A3, A4>;

class CMethodInvokeManager {
 public:
  static constexpr UINT kInvokeMessage = 0xB6BA;

  static CMethodInvokeManager* GetInstance();

  // Created by the module class right after the hub's window.
  bool CreateInvokeWindow(HINSTANCE instance);

  // Takes the invoker in every case: run later when posted, freed unrun otherwise (after
  // Close, or when the post fails).
  BOOL PostInvoke(IMethodInvoke* invoker, LPARAM unused = 0);
  void Close();

 private:
  friend class CMethodInvokeManagerTestApi;

  HWND GetInvokeWindow() const { return m_hWnd.load(); }

  CMethodInvokeManager() = default;
  static LRESULT CALLBACK WndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

  // Taken by every post and by the change of window or closing mark: a post either lands
  // before Close marks the runner closed, and is drained, or is refused.
  std::mutex m_postLock;
  std::atomic<HWND> m_hWnd{nullptr};
  bool m_closing = false;
};

// Builds the invoker for target->method(args...) and posts it.
template <class T, class R, class... Args, class... Given>
BOOL PostMethodInvoke(T* target, R (T::*method)(Args...), Given&&... args) {
  static_assert(sizeof...(Args) <= 4, "an invoker carries at most four arguments");
  return CMethodInvokeManager::GetInstance()->PostInvoke(
      new MethodInvoker<T, R, Args...>(target, method, std::forward<Given>(args)...));
}
