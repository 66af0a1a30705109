#pragma once
// The accessibility proxy library: menus describe themselves through IKAccViewMenuStub, and
// the proxy answers accessibility clients from it.

#include "win32/WinTypes.h"

// One entry of a menu, implemented by the menu. Slots in this order.
class IKAccViewMenuItemStub {
 public:
  virtual LPCWSTR GetName() = 0;
  virtual int GetReserved0() = 0;  // always 0
  virtual int GetAttribute0() = 0;
  virtual int GetAttribute1() = 0;
  virtual int GetAttribute2() = 0;
  virtual BOOL IsFocused() = 0;
  virtual int GetChecked() = 0;
  virtual BOOL IsCheckable() = 0;
  virtual int GetReserved1() = 0;  // always 0
  // The shortcut key into *key and TRUE, or FALSE and *key untouched.
  virtual BOOL GetShortcut(int* key) = 0;

 protected:
  ~IKAccViewMenuItemStub() = default;
};

// A menu window, implemented by the menu. Slots in this order.
class IKAccViewMenuStub {
 public:
  virtual int GetItemCount() = 0;
  virtual IKAccViewMenuItemStub* GetItem(int index) = 0;
  virtual void DoItemAction(int index) = 0;
  virtual HWND GetWindowHandle() = 0;
  virtual int GetFocusedItemIndex() = 0;
  virtual RECT GetMenuRect() = 0;  // screen coordinates
  virtual RECT GetItemRect(int index) = 0;

 protected:
  ~IKAccViewMenuStub() = default;
};

// The proxy that answers an accessibility client for a menu. Children are numbered from 1
// (child 0 is the menu itself), as accessibility clients count them.
class IKAccProxyObject {
 public:
  virtual int GetChildCount() = 0;
  // The name of a child into the buffer; characters copied (0 for none).
  virtual int GetChildName(int child, LPWSTR name, int cchName) = 0;
  // The focused child, 0 when none.
  virtual int GetFocusedChild() = 0;
  virtual BOOL GetLocation(int child, RECT* rect) = 0;
  virtual BOOL DoDefaultAction(int child) = 0;

 protected:
  ~IKAccProxyObject() = default;
};

// type 0: a menu proxy over stub. Null for a null stub or an unknown type.
IKAccProxyObject* KAccCreateProxyObject(int type, IKAccViewMenuStub* stub);
// Releases a proxy made by KAccCreateProxyObject; null is allowed.
void KAccDestroyProxyObject(IKAccProxyObject* proxy);
// Custom texts by index (0, 1) that the proxies put before what they announce.
void kAccSetCustomText(int index, LPCWSTR text);
