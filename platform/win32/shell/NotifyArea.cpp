#include "win32/shell/NotifyArea.h"

#include <algorithm>

#include "win32/WinCore.h"

namespace pt {

namespace {

// The record's text fields may lack a terminator; read no further than the field.
template <size_t N>
std::u16string FieldText(const WCHAR (&field)[N]) {
  const WCHAR* end = std::find(field, field + N, u'\0');
  return std::u16string(field, end);
}

void Update(NotifyIconRecord& icon, const NOTIFYICONDATAW& data) {
  if (data.uFlags & NIF_MESSAGE) icon.callbackMessage = data.uCallbackMessage;
  if (data.uFlags & NIF_ICON) icon.icon = data.hIcon;
  if (data.uFlags & NIF_TIP) icon.tip = FieldText(data.szTip);
  if (data.uFlags & NIF_STATE)
    icon.state = (icon.state & ~data.dwStateMask) | (data.dwState & data.dwStateMask);
  if (data.uFlags & NIF_INFO) {
    icon.balloonText = FieldText(data.szInfo);
    icon.balloonTitle = FieldText(data.szInfoTitle);
    icon.balloonFlags = data.dwInfoFlags;
  }
}

}  // namespace

NotifyArea& NotifyArea::Instance() {
  static NotifyArea area;
  return area;
}

std::vector<NotifyIconRecord>::iterator NotifyArea::Locate(HWND hWnd, UINT id) {
  return std::find_if(m_icons.begin(), m_icons.end(),
                      [&](const NotifyIconRecord& r) { return r.hWnd == hWnd && r.id == id; });
}

bool NotifyArea::Apply(DWORD message, const NOTIFYICONDATAW& data) {
  std::lock_guard<std::mutex> lock(m_mutex);
  auto it = Locate(data.hWnd, data.uID);
  const bool exists = it != m_icons.end();

  if ((message == NIM_ADD || message == NIM_MODIFY) && m_failuresLeft > 0) {
    --m_failuresLeft;
    if (m_failureApplied) {
      if (message == NIM_ADD && !exists) {
        NotifyIconRecord icon;
        icon.hWnd = data.hWnd;
        icon.id = data.uID;
        Update(icon, data);
        m_icons.push_back(std::move(icon));
      } else if (message == NIM_MODIFY && exists) {
        Update(*it, data);
      }
    }
    SetLastError(m_failureError);
    return false;
  }

  switch (message) {
    case NIM_ADD: {
      if (exists) {
        SetLastError(ERROR_ALREADY_EXISTS);
        return false;
      }
      NotifyIconRecord icon;
      icon.hWnd = data.hWnd;
      icon.id = data.uID;
      Update(icon, data);
      m_icons.push_back(std::move(icon));
      return true;
    }
    case NIM_MODIFY:
    case NIM_DELETE:
    case NIM_SETFOCUS:
    case NIM_SETVERSION: break;
    default: SetLastError(ERROR_INVALID_PARAMETER); return false;
  }

  if (!exists) {
    SetLastError(ERROR_NOT_FOUND);
    return false;
  }
  if (message == NIM_MODIFY) {
    Update(*it, data);
  } else if (message == NIM_DELETE) {
    m_icons.erase(it);
  } else if (message == NIM_SETVERSION) {
    if (data.uVersion != 0 && data.uVersion != NOTIFYICON_VERSION &&
        data.uVersion != NOTIFYICON_VERSION_4) {
      SetLastError(ERROR_INVALID_PARAMETER);
      return false;
    }
    it->version = data.uVersion;
  }
  return true;
}

std::vector<NotifyIconRecord> NotifyArea::Icons() const {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_icons;
}

std::optional<NotifyIconRecord> NotifyArea::Find(HWND hWnd, UINT id) const {
  std::lock_guard<std::mutex> lock(m_mutex);
  for (const auto& icon : m_icons)
    if (icon.hWnd == hWnd && icon.id == id) return icon;
  return std::nullopt;
}

void NotifyArea::ScriptFailures(int count, DWORD error, bool applied) {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_failuresLeft = std::max(count, 0);
  m_failureError = error;
  m_failureApplied = applied;
}

void NotifyArea::Clear() {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_icons.clear();
}

}  // namespace pt
