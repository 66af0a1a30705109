#include "duilib/AccProxyObject.h"

#include <cstddef>
#include <string_view>

#include "duilib/AccListItem.h"
#include "duilib/ControlUI.h"
#include "duilib/PaintManagerUI.h"
#include "pellam/Announcements.h"
#include "win32/Utf.h"
#include "win32/WinUser.h"

namespace DuiLib {

namespace {

// The record is bounded, so a long session does not grow it without end. A full record drops
// its older half at once: dropping one notice per new one would move the whole record each
// time, and a list that raises a notice per row would pay that on every row.
constexpr size_t kRecordLimit = 4096;

std::vector<TAccNotice>& Record() {
  static std::vector<TAccNotice> record;
  return record;
}

}  // namespace

int AccRoleFromName(LPCTSTR name) {
  std::u16string_view n = pt::WideView(name);
  struct Row {
    std::u16string_view name;
    int role;
  };
  static constexpr Row kRoles[] = {
      {u"link", ROLE_SYSTEM_LINK},
      {u"pushbutton", ROLE_SYSTEM_PUSHBUTTON},
      {u"statictext", ROLE_SYSTEM_STATICTEXT},
      {u"whitespace", ROLE_SYSTEM_WHITESPACE},
      {u"grouping", ROLE_SYSTEM_GROUPING},
      {u"text", ROLE_SYSTEM_TEXT},
      {u"menuitem", ROLE_SYSTEM_MENUITEM},
      {u"checkbutton", ROLE_SYSTEM_CHECKBUTTON},
      {u"radiobutton", ROLE_SYSTEM_RADIOBUTTON},
  };
  for (const Row& r : kRoles)
    if (CompareNoCase(n, r.name) == 0) return r.role;
  if (n.empty() || n.size() > 4) return 0;
  int v = 0;
  for (char16_t c : n) {
    if (c < u'0' || c > u'9') return 0;
    v = v * 10 + (c - u'0');
  }
  return v;
}

void CAccProxyObject::Set(CDuiString& part, LPCTSTR value) {
  if (part == (value ? value : u"")) return;
  part = value ? value : u"";
  RaiseAccNotice(EAccNotice::NameChange, m_pOwner);
}

void CAccProxyObject::SetDisplayName(LPCTSTR name) { Set(m_sDisplayName, name); }
void CAccProxyObject::SetPrefixName(LPCTSTR prefix) { Set(m_sPrefix, prefix); }
void CAccProxyObject::SetSuffixName(LPCTSTR suffix) { Set(m_sSuffix, suffix); }

CDuiString CAccProxyObject::GetName() const {
  if (m_pOwner) {
    // The owner's notify handlers may answer the whole name ("query_acc_name": wParam the
    // buffer's capacity, lParam the buffer; a handler copies at most capacity - 1 units).
    WCHAR buffer[kAccNameCapacity] = {};
    TNotifyUI msg;
    msg.pSender = m_pOwner;
    msg.sType = u"query_acc_name";
    msg.wParam = kAccNameCapacity;
    msg.lParam = reinterpret_cast<LPARAM>(buffer);
    m_pOwner->OnNotify(&msg);
    buffer[kAccNameCapacity - 1] = 0;
    if (buffer[0]) return CDuiString(buffer);
  }
  CDuiString name = m_sPrefix;
  if (!m_sDisplayName.IsEmpty() || !m_pOwner) {
    name += m_sDisplayName;
  } else if (auto* row = dynamic_cast<const IAccListItemContainerImpl*>(m_pOwner)) {
    name += row->GetAccessibleText();
  } else {
    name += m_pOwner->GetAccText();
  }
  name += m_sSuffix;
  return name;
}

int CAccProxyObject::GetRole() const { return m_pOwner ? m_pOwner->GetAccRole() : 0; }

DWORD CAccProxyObject::GetState() const {
  if (!m_pOwner) return 0;
  int answered = 0;
  DWORD state = 0;
  TNotifyUI msg;
  msg.pSender = m_pOwner;
  msg.sType = u"query_acc_status";
  msg.wParam = reinterpret_cast<WPARAM>(&answered);
  msg.lParam = reinterpret_cast<LPARAM>(&state);
  m_pOwner->OnNotify(&msg);
  if (answered) return state;
  state = 0;
  if (!m_pOwner->IsVisible()) state |= STATE_SYSTEM_INVISIBLE;
  if (!m_pOwner->IsEnabled()) state |= STATE_SYSTEM_UNAVAILABLE;
  if (m_pOwner->IsTabStop()) state |= STATE_SYSTEM_FOCUSABLE;
  if (m_pOwner->IsFocused()) state |= STATE_SYSTEM_FOCUSED;
  return state;
}

void RaiseAccNotice(EAccNotice kind, CControlUI* control) {
  if (!control) return;
  TAccNotice n;
  n.kind = kind;
  n.control = control;
  CPaintManagerUI* pm = control->GetManager();
  n.hWnd = pm ? pm->GetPaintWindow() : nullptr;
  if (CAccProxyObject* acc = control->GetAccProxyObject()) n.name = acc->GetName();
  n.role = control->GetAccRole();
  if (kind == EAccNotice::Alert) {
    NotifyWinEvent(EVENT_SYSTEM_ALERT, n.hWnd, OBJID_CLIENT, CHILDID_SELF);
    pt::pellam::RecordAnnouncement(n.hWnd, n.name.Str());
  }
  auto& record = Record();
  if (record.size() >= kRecordLimit)
    record.erase(record.begin(), record.begin() + static_cast<std::ptrdiff_t>(kRecordLimit / 2));
  record.push_back(std::move(n));
}

bool IsAccessibilitySupportOn() {
  BOOL running = FALSE;
  return SystemParametersInfoW(SPI_GETSCREENREADER, 0, &running, 0) && running;
}

const std::vector<TAccNotice>& AccNoticeRecord() { return Record(); }
void ClearAccNoticeRecord() { Record().clear(); }

}  // namespace DuiLib
