#pragma once
// The row of a call record: the call's direction icon beside the record's text, under the
// common header. Its menus are the list's, for the row kind 6; it takes no replies.

#include "chat/items/MessageItemSinks.h"
#include "chat/items/MessageItemWithHeaderAndAvatar.h"

namespace DuiLib {
class CContainerUI;
class CLabelUI;
}  // namespace DuiLib

class CIncomingCallMsgItemUI : public CMessageItemWithHeaderAndAvatar {
 public:
  // The row kind its menus are built for, and its body's height (logical).
  static constexpr int kCallMenuKind = 6;
  static constexpr int kCallBodyHeight = 48;
  // What the info box adds to its icon and text.
  static constexpr int kCallInfoExtraWidth = 20;

  CIncomingCallMsgItemUI(DuiLib::CPaintManagerUI* pManager,
                         DuiLib::IDialogBuilderCallback* callback);
  ~CIncomingCallMsgItemUI() override;

  LPCTSTR GetClass() const override { return u"IncomingCallMsgItemUI"; }
  int GetItemType() const override { return kItemCall; }
  void DoInit() override;
  void DoEvent(DuiLib::TEventUI& event) override;
  DuiLib::CDuiString GetText() const override;
  DuiLib::CDuiString GetAccDisplayName() const override;
  // The record's text, shown beside the icon.
  void SetText(LPCTSTR text) override;

  Vrel::CStringW GetMessageId() const override { return m_messageId; }
  void SetMessageId(const Vrel::CStringW& id) { m_messageId = id; }
  bool IsReplyable() const override { return false; }
  bool IsSendFailedMessage() const override { return false; }
  // The hand over the sender's name unless the sender is the user.
  void SetSenderJid(const Vrel::CStringW& jid) override;
  void RunContentCommand(int command) override;
  int QueryContentCommand(int command) override;
  void HoverItem(bool hovered) override;
  void GetContentSize(std::pair<int, int>& size) const override;
  Vrel::CStringW GetDisplayText() const override;

  // The call's direction icon by its message type: 55 outgoing, 50 missed, else incoming.
  void SetCallType(int type);
  int GetCallType() const { return m_callType; }
  const Vrel::CStringW& GetCallIcon() const { return m_callIcon; }
  const Vrel::CStringW& GetCallText() const { return m_callText; }
  // The control that shows the text, for the builder's font.
  DuiLib::CLabelUI* GetTextLabel() const { return m_pMsgText; }

 protected:
  // The call's text stands where other rows show their summary.
  Vrel::CStringW GetLineSummary() const override;

 private:
  void BindControls();

  DuiLib::CControlUI* m_pBody = nullptr;
  DuiLib::CContainerUI* m_pCallMsg = nullptr;
  DuiLib::CContainerUI* m_pCallInfo = nullptr;
  DuiLib::CLabelUI* m_pImage = nullptr;
  DuiLib::CLabelUI* m_pMsgText = nullptr;
  Vrel::CStringW m_messageId;
  int m_callType = 0;
  Vrel::CStringW m_callIcon;
  Vrel::CStringW m_callText;
  mutable Vrel::CStringW m_accText;
  bool m_callHovered = false;
};

// The picture of a call record's direction, by its message type.
Vrel::CStringW CallRecordIcon(int type);
