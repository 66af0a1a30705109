#pragma once
// The row of a GIF message; until its animation is drawn it shows its header line.

#include "chat/items/MessageItemSinks.h"
#include "chat/items/MessageItemWithHeaderAndAvatar.h"

class CSessionGiphyMsgItemUI : public CMessageItemWithHeaderAndAvatar {
 public:
  CSessionGiphyMsgItemUI(DuiLib::CPaintManagerUI* pManager,
                         DuiLib::IDialogBuilderCallback* callback, IGiphyMessageItemSink* sink);
  ~CSessionGiphyMsgItemUI() override;

  LPCTSTR GetClass() const override { return u"SessionGiphyMsgItemUI"; }
  int GetItemType() const override { return kItemGif; }
  // The GIF and its state, from the record.
  void UpdateGif(const ChatMessageInfo& record);
  void UpdateView() override {}
  // Where the row's player reports its actions (the list's sink).
  IGiphyMessageItemSink* GetSink() const { return m_pSink; }

  // The GIF states the list sets when the messenger answers.
  static constexpr int kGifShown = 4;
  static constexpr int kGifFailed = 5;
  void SetGifState(int state) { m_gifState = state; }
  int GetGifState() const { return m_gifState; }
  // The key of the GIF content or file the row waits for; empty when it waits for none.
  void SetWaitingGifKey(const Vrel::CStringW& key) { m_waitingKey = key; }
  const Vrel::CStringW& GetWaitingGifKey() const { return m_waitingKey; }
  // The GIF's file arrived: the row shows it from the path.
  void LoadGif(const Vrel::CStringW& sessionId, const Vrel::CStringW& path);
  const Vrel::CStringW& GetGifPath() const { return m_gifPath; }
  // The GIF's content arrived as the messenger's two content strings.
  void UpdateMessage(const Vrel::CStringW& first, const Vrel::CStringW& second);
  const Vrel::CStringW& GetGifContent(int index) const { return m_content[index == 0 ? 0 : 1]; }

 private:
  IGiphyMessageItemSink* m_pSink;
  int m_gifState = 0;
  Vrel::CStringW m_waitingKey;
  Vrel::CStringW m_gifPath;
  Vrel::CStringW m_content[2];
};
