#include "support/platform/Recorder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>

#include "testing/Desktop.h"
#include "win32/WinClipboard.h"

namespace pt::testing {

namespace {

constexpr const WCHAR* kClass = u"PtRecorderWindow";

// The recorder of a window being created, for what it hears before WM_NCCREATE hands the
// window its recorder (WM_GETMINMAXINFO).
thread_local Recorder* t_creating = nullptr;

void RegisterOnce() {
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof(wc);
  wc.lpfnWndProc = &Recorder::WindowProc;
  wc.lpszClassName = kClass;
  wc.style = CS_DBLCLKS;
  RegisterClassExW(&wc);  // again after the first time: harmless
}

std::string Hex(uint64_t v) {
  char buf[32];
  std::snprintf(buf, sizeof(buf), "0x%llx", static_cast<unsigned long long>(v));
  return buf;
}

std::string Describe(UINT msg, Kind kind, std::optional<WPARAM> w, std::optional<LPARAM> l,
                     HWND hwnd) {
  std::string s = "{" + MessageName(msg) + ", " + (kind == Kind::Sent ? "sent" : "posted");
  if (w) s += ", w=" + Hex(*w);
  if (l) s += ", l=" + Hex(static_cast<uint64_t>(*l));
  if (hwnd) s += ", hwnd=" + Hex(reinterpret_cast<uintptr_t>(hwnd));
  return s + "}";
}

bool Matches(const Recorded& a, const Expected& e) {
  return a.message == e.message && a.kind == e.kind && (!e.wParam || *e.wParam == a.wParam) &&
         (!e.lParam || *e.lParam == a.lParam) && (!e.hwnd || e.hwnd == a.hwnd);
}

}  // namespace

Recorder::Recorder() {
  RegisterOnce();
  ignored_ = {WM_NCCALCSIZE,   WM_WINDOWPOSCHANGING, WM_WINDOWPOSCHANGED, WM_STYLECHANGING,
              WM_STYLECHANGED, WM_GETTEXT,           WM_GETTEXTLENGTH,    WM_GETMINMAXINFO};
}

Recorder::~Recorder() {
  for (HWND h : windows_) {
    if (!IsWindow(h)) continue;
    SetWindowLongPtrW(h, GWLP_USERDATA, 0);
    DestroyWindow(h);
  }
}

HWND Recorder::Create(DWORD style, DWORD exStyle, HWND parent, RECT rect, LPCWSTR title,
                      HMENU menuOrId) {
  Recorder* outer = t_creating;
  t_creating = this;
  HWND h =
      CreateWindowExW(exStyle, kClass, title, style, rect.left, rect.top, rect.right - rect.left,
                      rect.bottom - rect.top, parent, menuOrId, nullptr, this);
  t_creating = outer;
  if (h) windows_.push_back(h);
  return h;
}

void Recorder::Only(std::initializer_list<UINT> messages) {
  only_ = messages;
  ignored_.clear();
  messages_.clear();
}

void Recorder::Ignore(std::initializer_list<UINT> messages) {
  ignored_.insert(messages.begin(), messages.end());
}

void Recorder::RecordAll() {
  only_.clear();
  ignored_.clear();
}

bool Recorder::Wanted(UINT msg) const {
  if (!only_.empty()) return only_.count(msg) != 0;
  return ignored_.count(msg) == 0;
}

void Recorder::Record(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (!Wanted(msg)) return;
  messages_.push_back(
      Recorded{hwnd, msg, wParam, lParam, DeliveredFromQueue() ? Kind::Posted : Kind::Sent});
}

std::vector<UINT> Recorder::MessageIds() const {
  std::vector<UINT> ids;
  for (auto& m : messages_) ids.push_back(m.message);
  return ids;
}

LRESULT CALLBACK Recorder::WindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_NCCREATE) {
    auto* cs = reinterpret_cast<CREATESTRUCTW*>(lParam);
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(cs->lpCreateParams));
  }
  auto* self = reinterpret_cast<Recorder*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  if (!self && msg == WM_GETMINMAXINFO) self = t_creating;
  if (self) {
    self->Record(hwnd, msg, wParam, lParam);
    if (self->handler_) {
      if (auto answer = self->handler_(hwnd, msg, wParam, lParam)) return *answer;
    }
  }
  return DefWindowProcW(hwnd, msg, wParam, lParam);
}

std::string MessageName(UINT msg) {
  switch (msg) {
#define PT_NAME(m) \
  case m: return #m;
    PT_NAME(WM_NULL)
    PT_NAME(WM_CREATE)
    PT_NAME(WM_DESTROY)
    PT_NAME(WM_MOVE)
    PT_NAME(WM_SIZE)
    PT_NAME(WM_ACTIVATE)
    PT_NAME(WM_SETFOCUS)
    PT_NAME(WM_KILLFOCUS)
    PT_NAME(WM_ENABLE)
    PT_NAME(WM_SETTEXT)
    PT_NAME(WM_PAINT)
    PT_NAME(WM_CLOSE)
    PT_NAME(WM_QUIT)
    PT_NAME(WM_ERASEBKGND)
    PT_NAME(WM_SHOWWINDOW)
    PT_NAME(WM_MOUSEACTIVATE)
    PT_NAME(WM_NCCREATE)
    PT_NAME(WM_NCDESTROY)
    PT_NAME(WM_NCCALCSIZE)
    PT_NAME(WM_NCHITTEST)
    PT_NAME(WM_NCACTIVATE)
    PT_NAME(WM_KEYDOWN)
    PT_NAME(WM_KEYUP)
    PT_NAME(WM_CHAR)
    PT_NAME(WM_SYSKEYDOWN)
    PT_NAME(WM_SYSKEYUP)
    PT_NAME(WM_SYSCHAR)
    PT_NAME(WM_COMMAND)
    PT_NAME(WM_SYSCOMMAND)
    PT_NAME(WM_TIMER)
    PT_NAME(WM_MOUSEMOVE)
    PT_NAME(WM_LBUTTONDOWN)
    PT_NAME(WM_LBUTTONUP)
    PT_NAME(WM_LBUTTONDBLCLK)
    PT_NAME(WM_RBUTTONDOWN)
    PT_NAME(WM_RBUTTONUP)
    PT_NAME(WM_MOUSEWHEEL)
    PT_NAME(WM_CAPTURECHANGED)
    PT_NAME(WM_MOUSELEAVE)
    PT_NAME(WM_CONTEXTMENU)
    PT_NAME(WM_WINDOWPOSCHANGING)
    PT_NAME(WM_WINDOWPOSCHANGED)
    PT_NAME(WM_DPICHANGED)
    PT_NAME(WM_SETCURSOR)
    PT_NAME(WM_GETMINMAXINFO)
    PT_NAME(WM_PARENTNOTIFY)
    PT_NAME(WM_STYLECHANGING)
    PT_NAME(WM_STYLECHANGED)
    PT_NAME(WM_GETTEXT)
    PT_NAME(WM_GETTEXTLENGTH)
    PT_NAME(WM_CLIPBOARDUPDATE)
    PT_NAME(WM_WTSSESSION_CHANGE)
    PT_NAME(WM_SIZING)
    PT_NAME(WM_MOVING)
    PT_NAME(WM_ENTERSIZEMOVE)
    PT_NAME(WM_EXITSIZEMOVE)
    PT_NAME(WM_ENTERMENULOOP)
    PT_NAME(WM_EXITMENULOOP)
    PT_NAME(WM_INITMENU)
    PT_NAME(WM_MENUSELECT)
    PT_NAME(WM_DESTROYCLIPBOARD)
#undef PT_NAME
  }
  if (msg >= WM_APP) return "WM_APP+" + std::to_string(msg - WM_APP);
  if (msg >= WM_USER) return "WM_USER+" + std::to_string(msg - WM_USER);
  return Hex(msg);
}

void ExpectSequence(const std::vector<Recorded>& actual, const std::vector<Expected>& expected,
                    const char* file, int line) {
  size_t n = std::min(actual.size(), expected.size());
  size_t mismatch = n;
  for (size_t i = 0; i < n; ++i) {
    if (!Matches(actual[i], expected[i])) {
      mismatch = i;
      break;
    }
  }
  if (mismatch == n && actual.size() == expected.size()) return;
  std::ostringstream out;
  out << "message sequence differs at position " << mismatch << "\n  expected:";
  for (size_t i = 0; i < expected.size(); ++i) {
    const auto& e = expected[i];
    out << (i == mismatch ? "\n  >> " : "\n     ")
        << Describe(e.message, e.kind, e.wParam, e.lParam, e.hwnd);
  }
  out << "\n  actual:";
  for (size_t i = 0; i < actual.size(); ++i) {
    const auto& a = actual[i];
    out << (i == mismatch ? "\n  >> " : "\n     ")
        << Describe(a.message, a.kind, a.wParam, a.lParam, a.hwnd);
  }
  ADD_FAILURE_AT(file, line) << out.str();
}

}  // namespace pt::testing
