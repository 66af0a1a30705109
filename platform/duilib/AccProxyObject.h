#pragma once
// The accessibility object of a control: what a screen reader announces for it (a prefix,
// its name, a suffix) and in which role, and the notices the control raises toward
// accessibility clients (focus, name and state changes). Notices are kept in a record that
// tests read.

#include <vector>

#include "duilib/DuiString.h"
#include "win32/WinTypes.h"

namespace DuiLib {

class CControlUI;

// Accessible roles by their standard numbers.
#define ROLE_SYSTEM_MENUITEM 0x0C
#define ROLE_SYSTEM_CLIENT 0x0A
#define ROLE_SYSTEM_GROUPING 0x14
#define ROLE_SYSTEM_LINK 0x1E
#define ROLE_SYSTEM_STATICTEXT 0x29
#define ROLE_SYSTEM_TEXT 0x2A
#define ROLE_SYSTEM_PUSHBUTTON 0x2B
#define ROLE_SYSTEM_CHECKBUTTON 0x2C
#define ROLE_SYSTEM_RADIOBUTTON 0x2D
#define ROLE_SYSTEM_WHITESPACE 0x3B

// Accessible state bits by their standard values.
#define STATE_SYSTEM_UNAVAILABLE 0x1
#define STATE_SYSTEM_SELECTED 0x2
#define STATE_SYSTEM_FOCUSED 0x4
#define STATE_SYSTEM_EXPANDED 0x200
#define STATE_SYSTEM_COLLAPSED 0x400
#define STATE_SYSTEM_INVISIBLE 0x8000
#define STATE_SYSTEM_FOCUSABLE 0x100000
#define STATE_SYSTEM_SELECTABLE 0x200000

// A role from its layout name ("link", "pushbutton", ...) or its number; 0 when unknown.
int AccRoleFromName(LPCTSTR name);

class CAccProxyObject {
 public:
  explicit CAccProxyObject(CControlUI* owner) : m_pOwner(owner) {}
  CControlUI* GetOwner() const { return m_pOwner; }

  // Each change of a part of the name raises a name-change notice.
  void SetDisplayName(LPCTSTR name);
  CDuiString GetDisplayName() const { return m_sDisplayName; }
  void SetPrefixName(LPCTSTR prefix);
  CDuiString GetPrefixName() const { return m_sPrefix; }
  void SetSuffixName(LPCTSTR suffix);
  CDuiString GetSuffixName() const { return m_sSuffix; }

  // What is announced: the owner's answer to "query_acc_name" when it gives one, else the
  // prefix, the display name (else the control's own accessible text), the suffix.
  static constexpr int kAccNameCapacity = 512;
  CDuiString GetName() const;
  int GetRole() const;

  // The standard state bits of the owner. The proxy first asks the owner's notify handlers
  // ("query_acc_status" with the owner as sender; wParam points to an int answered flag,
  // lParam to the DWORD state, both 0): a handler that sets the flag decides the state.
  // Unanswered, the control's own: invisible, unavailable, focusable and focused.
  DWORD GetState() const;

 private:
  void Set(CDuiString& part, LPCTSTR value);

  CControlUI* m_pOwner;
  CDuiString m_sDisplayName;
  CDuiString m_sPrefix;
  CDuiString m_sSuffix;
};

// Alert: a label of an announcement kind asks screen readers to read its name now.
enum class EAccNotice { GotFocus, NameChange, StateChange, Alert };

// One notice as raised: the control's window, the control, and its name and role then.
struct TAccNotice {
  EAccNotice kind = EAccNotice::GotFocus;
  HWND hWnd = nullptr;
  CControlUI* control = nullptr;
  CDuiString name;
  int role = 0;
};

// An alert also goes to accessibility clients as EVENT_SYSTEM_ALERT on the control's window,
// and the proxy library reads the control's name out.
void RaiseAccNotice(EAccNotice kind, CControlUI* control);
const std::vector<TAccNotice>& AccNoticeRecord();
// The library serves accessibility clients only while one listens: while the system says a
// screen reader runs.
bool IsAccessibilitySupportOn();
void ClearAccNoticeRecord();

}  // namespace DuiLib
