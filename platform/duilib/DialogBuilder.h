#pragma once
// Builds a control tree from an XML layout: a layout resource by numeric id (type "XML")
// of the resource library, or XML text. A <Window> root carries the window's size, its
// fonts by index and default attribute lists for the paint manager, and holds the root
// control; any other root element is the root control itself, and its own <Default>
// children (a panel's lists for the controls its window makes at run time) still reach the
// paint manager.

#include "duilib/DialogBuilderCallback.h"
#include "duilib/DuiString.h"
#include "win32/WinTypes.h"

namespace DuiLib {

class CControlUI;
class CPaintManagerUI;

// A layout named by resource id (MAKEINTRESOURCE) or given as XML text.
class STRINGorID {
 public:
  STRINGorID(LPCTSTR text) : m_lpstr(text) {}
  STRINGorID(UINT id) : m_lpstr(MAKEINTRESOURCEW(id)) {}
  LPCTSTR m_lpstr;
};

class CDialogBuilder {
 public:
  CDialogBuilder();
  // Returns the root, or null (and a line in the debug log) when the layout is missing or
  // malformed or names a class nobody can create; nothing is left half-built. With a
  // parent container the tree is added to it; with a manager the window part of the layout
  // fills the manager's size, fonts and defaults.
  CControlUI* Create(STRINGorID xml, LPCTSTR type = nullptr,
                     IDialogBuilderCallback* callback = nullptr, CPaintManagerUI* manager = nullptr,
                     CControlUI* parent = nullptr);
  // The last error as text (empty after a successful build).
  CDuiString GetLastErrorMessage() const { return m_sError; }

 private:
  CDuiString m_sError;
};

}  // namespace DuiLib
