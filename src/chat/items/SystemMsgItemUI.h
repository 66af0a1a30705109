#pragma once
// A notice line of a message list: a backend notice, a member notice or a date line. Its
// text is markup, so names of other users in it are escaped by whoever formats the text.

#include "chat/items/MessageItemBase.h"

class CSystemMsgItemUI : public CMessageItemBase {
 public:
  CSystemMsgItemUI();
  ~CSystemMsgItemUI() override;

  LPCTSTR GetClass() const override { return u"SystemMsgItemUI"; }
  int GetItemType() const override { return kItemNotice; }
  void DoInit() override;

  void SetText(LPCTSTR text) override;
  Vrel::CStringW GetMessageText() const override { return m_text; }
  Vrel::CStringW GetDisplayText() const override { return m_text; }
  void SetMessageId(const Vrel::CStringW& id) { m_messageId = id; }
  Vrel::CStringW GetMessageId() const override { return m_messageId; }
  Vrel::CStringW GetSessionId() const override { return m_sessionId; }
  void SetSessionId(const Vrel::CStringW& id) override { m_sessionId = id; }
  // The record's type and notice kind (4: a date line).
  void SetNoticeType(UINT type, UINT noticeKind);
  UINT GetNoticeType() const { return m_noticeType; }
  UINT GetNoticeKind() const { return m_noticeKind; }
  bool IsDateLine() const { return m_noticeKind == 4; }

 private:
  // The layout's text label, found on first use: the builder adds the row's children after
  // it made the row.
  DuiLib::CControlUI* TextLabel();

  Vrel::CStringW m_text;
  Vrel::CStringW m_messageId;
  Vrel::CStringW m_sessionId;
  UINT m_noticeType = 0;
  UINT m_noticeKind = 0;
  DuiLib::CControlUI* m_pTextLabel = nullptr;  // owned by the row's children
};
