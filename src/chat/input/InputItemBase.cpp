/*
 * Holds what the attachment tiles share: size text, reading a local file's size, keyboard
 * handling, reporting a removal and placing the action bar. Arrow keys and removal both go through
 * the owner list, which takes the focus, while the sink is told which path to remove. The list,
 * the sink and the manager may each be null, and the steps that need them are then skipped.
 */
#include "chat/input/InputItemBase.h"

#include <algorithm>

#include "duilib/UIlib.h"
#include "win32/Win32.h"

Vrel::CStringW FormatFileSize(UINT size) {
  Vrel::CStringW text;
  if (size == 0) return Vrel::CStringW(u"0 byte");
  const float k = static_cast<float>(size) / 1024.0f;
  if (k >= 0.0f && k < 1.0f) {
    text.Format(u"%d bytes", static_cast<int>(size));
    return text;
  }
  const float m = k / 1024.0f;
  if (m > 0.0f && m < 1.0f) {
    text.Format(u"%0.2f KB", static_cast<double>(k));
    return text;
  }
  const float g = m / 1024.0f;
  if (g > 0.0f && g < 1.0f) {
    text.Format(u"%0.2f MB", static_cast<double>(m));
    return text;
  }
  text.Format(u"%0.2f GB", static_cast<double>(g));
  return text;
}

// If the file cannot be opened or measured, the size stays as it was. Sharing for reading and
// writing lets this open a file that another program is still writing to.
void CInputItemBase::UpdateFileSize() {
  if (m_localPath.IsEmpty()) return;
  HANDLE file =
      ::CreateFileW(m_localPath.GetString(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return;
  LARGE_INTEGER size{};
  if (::GetFileSizeEx(file, &size)) m_size = static_cast<UINT>(size.QuadPart);
  ::CloseHandle(file);
}

// Adds the tile to the controls that the Tab key stops at.
UINT CInputItemBase::GetControlFlags() const {
  return CListContainerElementUI::GetControlFlags() | UIFLAG_TABSTOP;
}

void CInputItemBase::DoEvent(DuiLib::TEventUI& event) {
  if (PassArrowKeyToList(event)) return;
  CListContainerElementUI::DoEvent(event);
}

// Moving between tiles is the list's task, so it gets the focus and then the same key event. True
// tells DoEvent that the key is dealt with and must not reach the tile's own handling.
bool CInputItemBase::PassArrowKeyToList(DuiLib::TEventUI& event) {
  if (event.Type != DuiLib::UIEVENT_KEYDOWN || !m_pOwnerList) return false;
  switch (event.chKey) {
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN:
      m_pOwnerList->SetFocus();
      m_pOwnerList->DoEvent(event);
      return true;
    default: return false;
  }
}

void CInputItemBase::ReportRemoved() {
  if (!m_pSink) return;
  // The focus moves to the list first, so that it does not stay on a tile about to disappear.
  if (m_pOwnerList) m_pOwnerList->SetFocus();
  // The sink removes this tile: the path is copied for the call.
  const Vrel::CStringW path = m_localPath;
  m_pSink->OnRemoveInputItem(m_pOwnerList, path);
}

// Positions are in pixels, while the distances and the bar's fixed size are logical and get
// converted. At 100 percent, with the main area's right edge at 146, a distance of 6 and a bar 40
// wide, the bar reaches from 100 to 140.
void CInputItemBase::PlaceActionBarIn(DuiLib::CControlUI* bar, DuiLib::CControlUI* main,
                                      int right) {
  constexpr int kActionBarTop = 8;
  if (!bar || !main || !m_pManager) return;
  const RECT area = main->GetPos();
  RECT rc;
  rc.right = area.right - m_pManager->ToPixel(right);
  rc.top = area.top + m_pManager->ToPixel(kActionBarTop);
  rc.left = rc.right - m_pManager->ToPixel(bar->GetFixedWidth());
  rc.bottom = rc.top + m_pManager->ToPixel(bar->GetFixedHeight());
  // The bar's own size event brought this here: an unchanged place ends the round.
  const RECT now = bar->GetPos();
  if (!::EqualRect(&now, &rc)) bar->SetPos(rc, false);
  // A later layout that moves the tile without resizing the bar raises no size event: a float
  // bar of the tile is anchored to the same corner, so the layout itself keeps it there.
  if (bar->IsFloat() && bar->GetParent() == main) {
    // The float position stays in logical pixels, with the distance from the right edge as a
    // negative left value: distance 6 and width 40 give -6 and 34.
    const RECT anchor = {-right, kActionBarTop, -right + bar->GetFixedWidth(),
                         kActionBarTop + bar->GetFixedHeight()};
    const RECT floatPos = bar->GetFloatPos();
    if (!::EqualRect(&floatPos, &anchor)) bar->SetFloatPos(anchor);
  }
}

Vrel::CStringW CInputItemBase::FileNameOfPath() const {
  // Either kind of slash may come last. Without one both searches give -1, so the whole path is
  // the name.
  const int slash = std::max(m_localPath.ReverseFind(u'\\'), m_localPath.ReverseFind(u'/'));
  return m_localPath.Mid(slash + 1);
}
