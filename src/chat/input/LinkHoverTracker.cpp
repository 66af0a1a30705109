/*
 * Turns the text services' link notifications and the edit's mouse events into one enter and one
 * leave notice per link visited. OnSetCursor drops the hover state, OnLink sets it again if a link
 * is still under the pointer, and the next OnMouseMove compares the result with what was last
 * reported.
 */
#include "chat/input/LinkHoverTracker.h"

#include <algorithm>

#include "win32/Win32.h"

RichTextSegment CLinkHoverTracker::FindSegment(int start, int end,
                                               const DuiLib::CDuiString& text) const {
  for (auto it = m_segments.rbegin(); it != m_segments.rend(); ++it)
    if (it->start == start && it->end == end && it->text.View() == text.View()) return *it;
  return RichTextSegment();
}

DuiLib::CDuiString CLinkHoverTracker::OnLink(DuiLib::CRichEditUI& edit, const ENLINK& link,
                                             HWND host) {
  if (host) {
    // SendMessageW returns only after the host has handled the record, so a local copy lives long
    // enough, and changes made by the host do not reach the caller's record.
    ENLINK copy = link;
    SendMessageW(host, WM_NOTIFY, static_cast<WPARAM>(GetWindowLongPtrW(host, GWL_ID)),
                 reinterpret_cast<LPARAM>(&copy));
  }
  const long length = edit.GetTextLength();
  // The bounds are clamped for cutting the text only: with length 10, a range 8 to 14 yields
  // characters 8 to 10. Highlight and segment search use the bounds as received.
  const long start = std::clamp<long>(link.chrg.cpMin, 0, length);
  const long end = std::clamp<long>(link.chrg.cpMax, start, length);
  const DuiLib::CDuiString text = edit.GetText().Mid(int(start), int(end - start));
  m_highlight = link.chrg;
  if (link.msg == WM_SETCURSOR) {
    m_bHovering = true;
    m_currentSegment = FindSegment(int(link.chrg.cpMin), int(link.chrg.cpMax), text);
  }
  return text;
}

void CLinkHoverTracker::OnSetCursor() {
  // m_highlight is kept on purpose: if no link is told again, it lets OnMouseMove see that a leave
  // notice is due.
  m_bHovering = false;
  m_currentSegment = RichTextSegment();
}

void CLinkHoverTracker::OnMouseLeave() {
  m_bMouseInside = false;
  if (m_bHovering) LeaveLink();
}

void CLinkHoverTracker::OnMouseMove() {
  DuiLib::CPaintManagerUI* manager = m_edit->GetManager();
  if (!manager || !m_bMouseInside) return;
  if (m_bHovering) {
    // Both bounds must change: the next link of a run of adjacent ones shares one.
    if (m_currentSegment.start != m_nLastNotifiedStart &&
        m_currentSegment.end != m_nLastNotifiedEnd) {
      m_nLastNotifiedStart = m_currentSegment.start;
      m_nLastNotifiedEnd = m_currentSegment.end;
      manager->SendNotify(m_edit, m_enterType, 0, 0);
    }
  } else if (HasHighlight()) {
    LeaveLink();
  }
}

void CLinkHoverTracker::LeaveLink() {
  m_bHovering = false;
  m_currentSegment = RichTextSegment();
  // Forgetting the reported bounds lets the same link be announced again on re-entry. All state is
  // reset before the notice, so its receiver already finds no link hovered.
  m_nLastNotifiedStart = m_nLastNotifiedEnd = -1;
  m_highlight = {-1, -1};
  if (DuiLib::CPaintManagerUI* manager = m_edit->GetManager())
    manager->SendNotify(m_edit, m_leaveType, 0, 0);
}
