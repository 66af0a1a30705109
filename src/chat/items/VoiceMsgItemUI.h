#pragma once
// The row of a voice message; until its player is drawn it shows its header line.

#include "chat/items/MessageItemSinks.h"
#include "chat/items/MessageItemWithHeaderAndAvatar.h"

class CVoiceMsgItemUI : public CMessageItemWithHeaderAndAvatar {
 public:
  CVoiceMsgItemUI(DuiLib::CPaintManagerUI* pManager, DuiLib::IDialogBuilderCallback* callback,
                  IVoiceMessageItemSink* sink);
  ~CVoiceMsgItemUI() override;

  LPCTSTR GetClass() const override { return u"VoiceMsgItemUI"; }
  int GetItemType() const override { return kItemVoice; }
  // The clip, the failure row and the playing state, from the record.
  void SetVoiceData(const ChatMessageInfo& record);
  void UpdateView() override {}
  // Where the row's player reports its actions (the list's sink).
  IVoiceMessageItemSink* GetSink() const { return m_pSink; }

 private:
  IVoiceMessageItemSink* m_pSink;
};
