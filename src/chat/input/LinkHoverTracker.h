#pragma once
// The link segments of a link edit and the pointer's way over them. The text services tell
// the edit of the link under the pointer (EN_LINK); the tracker finds its segment and tells
// the rows, with the edit as sender, when the pointer enters a link and when it leaves one.

#include <vector>

#include "chat/items/richtext/RichTextSegment.h"
#include "duilib/UIlib.h"

class CLinkHoverTracker {
 public:
  CLinkHoverTracker(DuiLib::CControlUI* edit, LPCTSTR enterType, LPCTSTR leaveType)
      : m_edit(edit), m_enterType(enterType), m_leaveType(leaveType) {}

  void ClearSegments() { m_segments.clear(); }
  void AddSegment(const RichTextSegment& segment) { m_segments.push_back(segment); }
  const std::vector<RichTextSegment>& GetSegments() const { return m_segments; }
  // The last segment with these bounds and this exact text; an empty record when none has.
  RichTextSegment FindSegment(int start, int end, const DuiLib::CDuiString& text) const;

  // EN_LINK: passes the record on to the host window, keeps its range as the highlight and
  // answers the link's text. WM_SETCURSOR in it puts the pointer over the link's segment.
  DuiLib::CDuiString OnLink(DuiLib::CRichEditUI& edit, const ENLINK& link, HWND host);
  // The pointer moved: the text services tell again of the link under it.
  void OnSetCursor();
  void OnMouseEnter() { m_bMouseInside = true; }
  void OnMouseLeave();
  void OnMouseMove();

  bool IsHovering() const { return m_bHovering; }
  const RichTextSegment& GetCurrentSegment() const { return m_currentSegment; }
  // The link under the pointer as the text services last told it; (-1, -1) when none.
  CHARRANGE GetHighlightRange() const { return m_highlight; }

 private:
  // Forgets the link under the pointer and tells the rows the pointer left it.
  void LeaveLink();
  bool HasHighlight() const {
    return m_highlight.cpMin >= 0 && m_highlight.cpMax > m_highlight.cpMin;
  }

  DuiLib::CControlUI* m_edit;
  LPCTSTR m_enterType;
  LPCTSTR m_leaveType;
  std::vector<RichTextSegment> m_segments;
  bool m_bMouseInside = false;
  bool m_bHovering = false;
  RichTextSegment m_currentSegment;
  int m_nLastNotifiedStart = -1;
  int m_nLastNotifiedEnd = -1;
  CHARRANGE m_highlight = {-1, -1};
};
