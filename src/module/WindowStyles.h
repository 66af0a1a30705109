#pragma once
// The creation styles of the window container's windows and its three ways of showing one:
// recreate (every showing starts from a fresh object), reuse (one object, its window made
// when it is not a window) and follow the owner (one popup object whose window lives under
// the paint window of whoever shows it). Every show operation goes through these, so a
// failed creation leaves the same clean state everywhere.

#include "win32/Win32.h"

// Window styles.
// WS_POPUP, WS_CLIPSIBLINGS, WS_CLIPCHILDREN, WS_CAPTION, WS_SYSMENU.
inline constexpr DWORD kStyleDialog = 0x86C80000;
inline constexpr DWORD kStyleDialogMinimize = 0x86CA0000;  // plus WS_MINIMIZEBOX
// Overlapped with caption and system menu: gets a taskbar button.
inline constexpr DWORD kStyleTopLevel = 0x06C80000;
inline constexpr DWORD kStyleTopLevelMinimize = 0x06CA0000;   // plus WS_MINIMIZEBOX
inline constexpr DWORD kStyleResizable = 0x06CC0000;          // top-level plus WS_THICKFRAME
inline constexpr DWORD kStyleResizableMaximize = 0x06CD0000;  // plus WS_MAXIMIZEBOX
inline constexpr DWORD kStyleBorderlessPopup = 0x86000000;    // WS_POPUP and the clip bits
inline constexpr DWORD kStyleBarePopup = 0x80000000;          // WS_POPUP alone

// Extended styles.
inline constexpr DWORD kExStyleEdge = 0x100;                // WS_EX_WINDOWEDGE
inline constexpr DWORD kExStyleEdgeTopmost = 0x108;         // plus WS_EX_TOPMOST
inline constexpr DWORD kExStyleTopmost = 0x8;               // WS_EX_TOPMOST
inline constexpr DWORD kExStyleToolTopmost = 0x88;          // WS_EX_TOOLWINDOW, WS_EX_TOPMOST
inline constexpr DWORD kExStyleToolEdgeTopmost = 0x188;     // plus WS_EX_WINDOWEDGE
inline constexpr DWORD kExStyleNoActivateTool = 0x8000180;  // WS_EX_NOACTIVATE, edge, tool
inline constexpr DWORD kExStyleNoActivate = 0x8000100;      // WS_EX_NOACTIVATE, edge

namespace wnd_pattern {

// Whether the handle names a live window.
inline bool IsLive(HWND hwnd) { return hwnd && ::IsWindow(hwnd); }

// The object's window when it is a live one, else null; null for no object.
template <class Window>
HWND LiveHandle(const Window* object) {
  HWND hwnd = object ? object->GetHWND() : nullptr;
  return IsLive(hwnd) ? hwnd : nullptr;
}

// Destroys the object's window, then deletes the object and clears the field. The window
// goes first so that its final messages still reach a living object.
template <class Window>
void DestroyObject(Window*& field) {
  Window* old = field;
  field = nullptr;
  if (!old) return;
  if (HWND hwnd = LiveHandle(old)) ::DestroyWindow(hwnd);
  delete old;
}

// Destroys the object's window only; the object stays to make it again.
template <class Window>
void DestroyWindowOnly(Window* object) {
  if (HWND hwnd = LiveHandle(object)) ::DestroyWindow(hwnd);
}

// How a window is made: its owner (a handle that is not a window counts as none), its name,
// style and extended style, at zero position and size and without menu.
struct Creation {
  HWND owner = nullptr;
  LPCWSTR name = u"";
  DWORD style = 0;
  DWORD exStyle = 0;
};

// The window base's creation with the record's values; answers the live window or null.
template <class Window>
HWND Create(Window& object, const Creation& how) {
  HWND owner = IsLive(how.owner) ? how.owner : nullptr;
  HWND hwnd = object.Create(owner, how.name ? how.name : u"", how.style, how.exStyle, 0, 0, 0, 0);
  return IsLive(hwnd) ? hwnd : nullptr;
}

// Recreate: the old object goes (window first), a new one is made by `make` and its window
// by `create` (object& -> HWND). The field holds the new object only once its window
// exists; a failed creation deletes it and leaves the field null. Answers the new object.
template <class Window, class Make, class CreateFn>
Window* Recreate(Window*& field, Make make, CreateFn create) {
  DestroyObject(field);
  Window* object = make();
  if (!object) return nullptr;
  if (!IsLive(create(*object))) {
    // A window that came up and went again inside its creation leaves nothing behind.
    if (HWND hwnd = LiveHandle(object)) ::DestroyWindow(hwnd);
    delete object;
    return nullptr;
  }
  field = object;
  return object;
}

template <class Window>
Window* Recreate(Window*& field, const Creation& how) {
  return Recreate(
      field, [] { return new Window(); }, [&how](Window& w) { return Create(w, how); });
}

// Reuse: the object is made by `make` only while the field is null, its window by `create`
// only while it is not a window. Answers the live window, null when it could not be made
// (the object stays for the next call); `made` tells whether this call made the window.
template <class Window, class Make, class CreateFn>
HWND Reuse(Window*& field, Make make, CreateFn create, bool* made = nullptr) {
  if (made) *made = false;
  if (!field) field = make();
  if (!field) return nullptr;
  if (HWND hwnd = LiveHandle(field)) return hwnd;
  HWND hwnd = create(*field);
  if (!IsLive(hwnd)) return nullptr;
  if (made) *made = true;
  return hwnd;
}

template <class Window>
HWND Reuse(Window*& field, const Creation& how, bool* made = nullptr) {
  return Reuse(
      field, [] { return new Window(); }, [&how](Window& w) { return Create(w, how); }, made);
}

// Follow the owner: the popup's window must belong to `ownerWindow` (the caller's paint
// window). A window under another owner is destroyed (the object kept) and made again by
// `create` (object&, HWND owner); a popup whose owner has gone has no window any more and
// is made again the same way. A caller without a live paint window gets nothing, so no
// popup is ever shown owned by a destroyed window. Answers the popup's live window or null.
template <class Popup, class CreateFn>
HWND FollowOwner(Popup* popup, HWND ownerWindow, CreateFn create) {
  if (!popup || !IsLive(ownerWindow)) return nullptr;
  HWND hwnd = LiveHandle(popup);
  if (hwnd && ::GetWindow(hwnd, GW_OWNER) == ownerWindow) return hwnd;
  if (hwnd) ::DestroyWindow(hwnd);
  create(*popup, ownerWindow);
  hwnd = LiveHandle(popup);
  if (hwnd && ::GetWindow(hwnd, GW_OWNER) != ownerWindow) {
    // Never leave a popup under an owner the caller did not ask for.
    ::DestroyWindow(hwnd);
    return nullptr;
  }
  return hwnd;
}

// The DPI half of following the owner: a popup whose DPI differs from the caller's takes the
// caller's DPI and scale factor and is laid out again by `relayout` (object&, old scale, new
// scale). Answers whether the popup changed.
template <class Popup, class RelayoutFn>
bool FollowOwnerDpi(Popup& popup, int callerDpi, int callerScale, RelayoutFn relayout) {
  if (callerDpi <= 0 || popup.GetDpi() == callerDpi) return false;
  const int oldScale = popup.GetScaleFactor();
  popup.SetDpi(callerDpi);
  popup.SetScaleFactor(callerScale);
  relayout(popup, oldScale, callerScale);
  return true;
}

}  // namespace wnd_pattern
