#pragma once
// A notice line of a message list: a backend notice, a member notice or a date line. Its
// plain label shows markup, so names of other users in it are escaped by whoever formats the
// text. Backend notices that carry links (a pin, a pending contact request) show in the link
// label instead, whose links act only for the words this row knows.

#include <cstdint>
#include <string_view>

#include "chat/items/MessageItemBase.h"

namespace DuiLib {
class CLabelUI;
}  // namespace DuiLib

// A notice text with its markup removed: every "{" and what follows it up to and including
// the next "}" go, in one pass; an unclosed "{" drops the rest.
Vrel::CStringW StripNoticeMarkup(std::u16string_view text);

// What a notice link names: its first word and the signed number after it (0 when the number
// is missing, unreadable or beyond 64 bits).
struct NoticeLinkTarget {
  std::u16string word = {};
  int64_t number = 0;
};
NoticeLinkTarget ParseNoticeLink(std::u16string_view content);

class CSystemMsgItemUI : public CMessageItemBase {
 public:
  // Message types with their own look: a pending contact request and a pin notice.
  static constexpr int kTypePendingContact = 28;
  static constexpr int kTypePinNotice = 82;
  // The style kind of a date line.
  static constexpr int kStyleDateLine = 4;

  CSystemMsgItemUI();
  ~CSystemMsgItemUI() override;

  LPCTSTR GetClass() const override { return u"SystemMsgItemUI"; }
  void DoInit() override;
  void DoEvent(DuiLib::TEventUI& event) override;

  int GetItemType() const override { return kItemNotice; }
  // The text as copied: the shown text (without markup in link mode) and CR LF.
  DuiLib::CDuiString GetText() const override;
  Vrel::CStringW GetMessageId() const override { return m_messageId; }
  Vrel::CStringW GetSessionId() const override { return m_sessionId; }
  void SetSessionId(const Vrel::CStringW& id) override { m_sessionId = id; }
  void UpdateLayout() override;
  bool IsSendFailedMessage() const override { return false; }
  void SelectContent(const DuiLib::tagContentSelect& request) override;
  void GetSelectedContent(DuiLib::tagSelectedContent& content) override;
  DuiLib::CDuiString GetAccDisplayName() const override;

  void SetText(LPCTSTR text) override;
  // The text as given (markup included), and as one line without markup in link mode.
  Vrel::CStringW GetMessageText() const override { return m_text; }
  Vrel::CStringW GetDisplayText() const override;
  void SetMessageId(const Vrel::CStringW& id) { m_messageId = id; }

  // The look of a backend notice from its message type and style value.
  void ApplyNoticeStyle(int messageType, int styleValue);
  void SetStyleKind(int kind);
  bool IsDateLine() const { return m_styleKind == kStyleDateLine; }
  // The link label shows the text from now on.
  void EnterLinkMode();
  // The label that shows the text: the link label in link mode, else the plain one.
  DuiLib::CLabelUI* GetTextControl() const;

  // The size the text needs in a row of the given width, its text padding included; the
  // text may take any height.
  SIZE MeasureText(int width) const;

 private:
  friend class SystemMsgItemTestApi;

  // The style, the notice type, link mode and the selection mark as the row holds them, read
  // back through its test API.
  int GetStyleKind() const { return m_styleKind; }
  int GetNoticeType() const { return m_noticeType; }
  bool IsLinkMode() const { return m_linkMode != 0; }
  bool IsTextSelected() const { return m_textSelected; }

  void FindParts();
  bool OnRowSize(void* param);
  bool OnLinkNotify(void* param);
  void FollowNoticeLink(const Vrel::CStringW& content);
  void UpdateLinkEnabled(int eventType);

  DuiLib::CControlUI* m_pTopMargin = nullptr;  // owned by the row's children
  DuiLib::CLabelUI* m_pPlainLabel = nullptr;   // "lb_systemMsg"
  DuiLib::CLabelUI* m_pLinkLabel = nullptr;    // "link_sys_msg"
  DuiLib::CControlUI* m_pBottomMargin = nullptr;
  int m_styleKind = 0;
  int m_noticeType = 0;
  uint8_t m_linkMode = 0;
  bool m_textSelected = false;
  bool m_partsFound = false;
  // The row width the text was last measured at; -1 when the text or its look changed since.
  int m_measuredWidth = -1;
  Vrel::CStringW m_sessionId;
  Vrel::CStringW m_messageId;
  // The text as set: shown by the row's own line when its layout has no label.
  Vrel::CStringW m_text;
  mutable DuiLib::CDuiString m_textCache;
};
