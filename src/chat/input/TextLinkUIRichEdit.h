#pragma once
// The rich edit that shows message text with clickable links in the message rows and the
// search results. The rows set its text, mark the links and register each one as a segment
// that says what it points at; the edit tracks the pointer over the links from the text
// services' EN_LINK and tells the rows as the pointer enters and leaves one, when Ctrl+C is
// pressed, and when the right button is released over it. Layout class "TextLinkRichEdit".

#include <vector>

#include "chat/input/EditMessageWatch.h"
#include "chat/input/LinkHoverTracker.h"
#include "chat/items/richtext/RichTextSegment.h"
#include "duilib/RichEditUI.h"

#define DUI_MSGTYPE_MOUSEENTERTEXTLINK (u"mouseentertextlink")
#define DUI_MSGTYPE_MOUSELEAVETEXTLINK (u"mouseleavetextlink")
#define DUI_MSGTYPE_KEYDOWNCOPYACTION (u"keydowncopyaction")

class CTextLinkUIRichEdit : public DuiLib::CRichEditUI {
 public:
  // Posted to the host window (wParam the control) when a link is clicked: open the link
  // address the edit keeps (GetActionLinkerURL).
  static constexpr UINT kMsgOpenLink = 0xBA98;

  CTextLinkUIRichEdit();
  ~CTextLinkUIRichEdit() override;
  LPCTSTR GetClass() const override;
  LPVOID GetInterface(LPCTSTR name) override;

  // The segments are the caller's bookkeeping; the edit's own link ranges stay as they are.
  void ClearSegments() { m_links.ClearSegments(); }
  void AddSegment(const RichTextSegment& segment) { m_links.AddSegment(segment); }
  const std::vector<RichTextSegment>& GetSegments() const { return m_links.GetSegments(); }
  // The last segment with these bounds and this exact text; an empty record when none has.
  RichTextSegment FindSegment(int start, int end, const DuiLib::CDuiString& text) const {
    return m_links.FindSegment(start, end, text);
  }
  // The size the text alone takes laid out `width` wide (the width of the text area, the
  // insets left out), in pixels when `pixels`, else in logical units; the text area without
  // a paint manager.
  SIZE EstimateTextSize(int width, bool pixels);

  // True while the pointer is over a link, with the segment under it.
  bool IsHovering() const { return m_links.IsHovering(); }
  const RichTextSegment& GetCurrentSegment() const { return m_links.GetCurrentSegment(); }
  // Set when Space or Return was pressed while links are reached with the keyboard.
  bool IsKeyboardActivation() const { return m_bKeyboardActivation; }
  bool IsLinkTabNavigation() const { return m_bLinkTabNavigation; }
  // The link under the pointer as the text services last told it; (-1, -1) when none.
  CHARRANGE GetHighlightRange() const { return m_links.GetHighlightRange(); }

  void DoInit() override;
  // The edit's watch follows it to the window of each manager it joins (a chat page docked
  // out of the main window and back).
  void SetManager(DuiLib::CPaintManagerUI* manager, DuiLib::CControlUI* parent,
                  bool init = true) override;
  void DoEvent(DuiLib::TEventUI& event) override;
  void OnTxNotify(DWORD code, void* data) override;
  LRESULT MessageHandler(UINT uMsg, WPARAM wParam, LPARAM lParam, bool& handled) override;

 private:
  friend class TextLinkUIRichEditTestApi;

  void SetLinkTabNavigation(bool on) { m_bLinkTabNavigation = on; }

  void OnLinkNotify(const ENLINK& link);

  CLinkHoverTracker m_links{this, DUI_MSGTYPE_MOUSEENTERTEXTLINK, DUI_MSGTYPE_MOUSELEAVETEXTLINK};
  bool m_bKeyboardActivation = false;
  bool m_bLinkTabNavigation = false;
  // The right button's release reaches no control as an event of its own.
  CEditMessageWatch m_rightButtonWatch{this, {WM_RBUTTONUP}, false};
};
