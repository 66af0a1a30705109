#pragma once
// The rich edit that shows markdown-styled message text with clickable links (bot messages,
// cards). The rows set its text and register each link as a segment; a segment with a kind
// (a person, a channel, a group) is the row's to act on, a plain link is opened. The edit
// tracks the pointer over the links from the text services' EN_LINK and tells the rows as
// it enters and leaves one. Layout class "MarkdownRichEdit".
//
// Window messages posted to the host window carry only the control in wParam:
// kMsgSegmentAction (lParam 0 a click on a segment with a kind, 1 its keyboard activation)
// and kMsgOpenLink (lParam 0) for a plain link, whose address the edit keeps
// (GetActionLinkerURL). An address whose scheme is not http, https or mailto is never handed on.

#include <vector>

#include "chat/input/EditMessageWatch.h"
#include "chat/input/LinkHoverTracker.h"
#include "chat/items/richtext/RichTextSegment.h"
#include "duilib/RichEditUI.h"

#define DUI_MSGTYPE_MOUSEENTERLINK (u"mouseenterlink")
#define DUI_MSGTYPE_MOUSELEAVELINK (u"mouseleavelink")

class CMarkdownUIRichEdit : public DuiLib::CRichEditUI {
 public:
  static constexpr UINT kMsgSegmentAction = 0x802D;
  static constexpr UINT kMsgOpenLink = 0xBA98;
  // Tooltips longer than this are cut to kToolTipKept characters and "...".
  static constexpr int kToolTipMax = 512;
  static constexpr int kToolTipKept = 509;

  CMarkdownUIRichEdit();
  ~CMarkdownUIRichEdit() override;
  LPCTSTR GetClass() const override;
  LPVOID GetInterface(LPCTSTR name) override;

  // Plain text again: every character loses bold, italic, underline and strike-out.
  void ResetCharFormat();
  // The segments and the edit's link ranges go together; links are walked with Tab while
  // there is at least one.
  void ClearSegments();
  void AddSegment(const RichTextSegment& segment);
  const std::vector<RichTextSegment>& GetSegments() const { return m_links.GetSegments(); }
  // The last segment with these bounds and this exact text; an empty record when none has.
  RichTextSegment FindSegment(int start, int end, const DuiLib::CDuiString& text) const {
    return m_links.FindSegment(start, end, text);
  }
  // Whether [start, end] touches no segment (ranges that share an end overlap).
  bool IsRangeFree(int start, int end) const;
  // The size the text takes laid out `width` pixels wide; the text area without a manager.
  SIZE GetNaturalSize(int width);
  // The segment of the link the keyboard has reached.
  RichTextSegment GetFocusedSegment() const;

  // In segment mode links with a kind are the rows'; off, every link is a plain one.
  bool IsSegmentMode() const { return m_bSegmentMode; }
  void SetSegmentMode(bool on) { m_bSegmentMode = on; }
  // The address a plain link opens instead of its own text, when set.
  void SetPresetLinkAddress(const DuiLib::CDuiString& address) { m_sPresetLink = address; }
  // Hears kMsgSegmentAction for this edit before the edit does.
  void SetMessageSink(DuiLib::IMessageFilterUI* sink) { m_pMessageSink = sink; }
  bool IsHovering() const { return m_links.IsHovering(); }
  const RichTextSegment& GetCurrentSegment() const { return m_links.GetCurrentSegment(); }
  CHARRANGE GetHighlightRange() const { return m_links.GetHighlightRange(); }

  void SetToolTip(LPCTSTR text) override;
  void DoInit() override;
  void SetManager(DuiLib::CPaintManagerUI* manager, DuiLib::CControlUI* parent,
                  bool init = true) override;
  void DoEvent(DuiLib::TEventUI& event) override;
  void OnTxNotify(DWORD code, void* data) override;
  LRESULT MessageHandler(UINT uMsg, WPARAM wParam, LPARAM lParam, bool& handled) override;

 private:
  void OnLinkNotify(const ENLINK& link);
  // Keeps the address and posts kMsgOpenLink, unless its scheme may not be opened.
  void OpenPlainLink(const DuiLib::CDuiString& address);
  HWND HostWindow() const;

  CLinkHoverTracker m_links{this, DUI_MSGTYPE_MOUSEENTERLINK, DUI_MSGTYPE_MOUSELEAVELINK};
  bool m_bSegmentMode = true;
  DuiLib::CDuiString m_sPresetLink;
  DuiLib::IMessageFilterUI* m_pMessageSink = nullptr;
  // The two link messages that name this edit.
  CEditMessageWatch m_linkWatch{this, {kMsgSegmentAction, kMsgOpenLink}, true};
};
