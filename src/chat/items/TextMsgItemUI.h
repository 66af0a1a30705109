#pragma once
// The row of a message made of text. Until its bubble and body are built it keeps what its
// builder sets (the body with its mention texts and style ranges, the merge flag, the
// placeholder's content kind) and shows its header line.

#include <vector>

#include "chat/input/ISessionEditInputHandler.h"
#include "chat/items/MessageItemWithHeaderAndAvatar.h"

namespace ns_kavo_messager {
class IMessengerMessage;
}

class CTextMsgItemUI : public CMessageItemWithHeaderAndAvatar {
 public:
  CTextMsgItemUI(DuiLib::CPaintManagerUI* pManager, DuiLib::IDialogBuilderCallback* callback,
                 ISessionEditInputHandler::CopyPasteDelegate* copyPaste);
  ~CTextMsgItemUI() override;

  LPCTSTR GetClass() const override { return u"TextMsgItemUI"; }
  int GetItemType() const override { return kItemText; }

  void SetIsMine(bool mine) { m_isMine = mine; }
  bool IsMine() const { return m_isMine; }
  // The row may continue the sender's previous row.
  void SetMergeAllowed(bool allowed) { m_mergeAllowed = allowed; }
  bool IsMergeAllowed() const { return m_mergeAllowed; }
  bool CanMergeWithPrevious() const override;
  // The kind of content a placeholder stands for (3 picture, 4 voice, 5 file, 12 snippet,
  // 18 text with files, 0 other).
  void SetContentKind(int kind) { m_contentKind = kind; }
  int GetContentKind() const { return m_contentKind; }
  void SetAuxTime(int64_t time) { m_auxTime = time; }
  void SetItemOption(UINT option) { m_itemOption = option; }
  // The body: its text with the mention texts, the style ranges and spans, the marker of a
  // mention of the user and the two flags that go with it.
  void SetBody(const Vrel::CStringW& messageId, const Vrel::CStringW& text,
               const std::vector<Vrel::CStringW>& mentionTexts, const StyleRangeMap& styleRanges,
               const std::vector<MessageSpanInfo>& spans, const Vrel::CStringW& selfMention,
               bool flagA, bool flagB);
  const Vrel::CStringW& GetBodyText() const { return m_bodyText; }
  const std::vector<Vrel::CStringW>& GetMentionTexts() const { return m_mentionTexts; }
  const Vrel::CStringW& GetSelfMention() const { return m_selfMention; }
  bool UpdateBubble() override { return true; }
  void FinishLayout() {}
  // A link-preview update of the message arrived: the row keeps its record.
  void UpdateLinkPreviews(const ChatMessageInfo& record, ns_kavo_messager::IMessengerMessage*);
  int GetLinkPreviewUpdates() const { return m_linkPreviewUpdates; }
  void RefreshEditPrompt() {}
  Vrel::CStringW GetDisplayText() const override;

 protected:
  // The body was set; rows that keep parts by the message's ids renew them.
  virtual void OnBodySet() {}
  // The record's summary, else the body text.
  Vrel::CStringW GetLineSummary() const override;

  ISessionEditInputHandler::CopyPasteDelegate* m_pCopyPaste;

 private:
  bool m_isMine = false;
  bool m_mergeAllowed = true;
  int m_contentKind = 0;
  int64_t m_auxTime = 0;
  UINT m_itemOption = 0;
  Vrel::CStringW m_bodyText;
  std::vector<Vrel::CStringW> m_mentionTexts;
  Vrel::CStringW m_selfMention;
  int m_linkPreviewUpdates = 0;
};
