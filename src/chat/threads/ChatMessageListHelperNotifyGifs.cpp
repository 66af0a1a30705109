// The hub's GIF answers as one message list takes them: a GIF's content or its file arrived
// for a key some GIF rows wait for. Only the first row waiting for the key takes the answer;
// rows are found again by walking the list at each answer, never kept between answers.

#include <vector>

#include "chat/items/SessionGiphyMsgItemUI.h"
#include "chat/threads/ChatMessageListHelper.h"
#include "host/MessengerRecords.h"

CSessionGiphyMsgItemUI* CChatMessageListHelper::FindGifRowWaitingFor(
    const Vrel::CStringW& key, const Vrel::CStringW* sessionId) const {
  if (key.IsEmpty()) return nullptr;
  std::vector<CMessageItemBase*> items;
  CollectAllItems(items);
  for (CMessageItemBase* item : items) {
    if (item->GetItemType() != CMessageItemBase::kItemGif) continue;
    auto* gif = dynamic_cast<CSessionGiphyMsgItemUI*>(item);
    if (!gif || gif->GetWaitingGifKey().CompareNoCase(key) != 0) continue;
    if (!sessionId || gif->GetSessionId().CompareNoCase(*sessionId) == 0) return gif;
  }
  return nullptr;
}

void CChatMessageListHelper::OnGifMessageReady(const tagStringQuad* content) {
  if (!content || !GetList() || !AcceptsSession(content->second, true)) return;
  // The content is for a row of its own session only, whatever the list shows.
  CSessionGiphyMsgItemUI* gif = FindGifRowWaitingFor(content->first, &content->second);
  if (!gif) return;
  gif->SetWaitingGifKey(Vrel::CStringW());
  // An answer to a retry by search key names neither; the row keeps its own.
  gif->UpdateMessage(content->third.IsEmpty() ? gif->GetMessageId() : content->third,
                     content->fourth.IsEmpty() ? gif->GetGifId() : content->fourth);
}

void CChatMessageListHelper::OnGifDownloaded(const ns_kavo_messager::GiphyDownloadAnswer* answer) {
  if (!answer || !GetList()) return;
  const Vrel::CStringW sessionId(answer->sessionId.c_str());
  if (!AcceptsSession(sessionId, true)) return;
  CSessionGiphyMsgItemUI* gif = FindGifRowWaitingFor(Vrel::CStringW(answer->requestId.c_str()));
  if (!gif) return;
  if (answer->result != 0) {
    gif->SetGifState(CSessionGiphyMsgItemUI::kGifFailed);
    return;
  }
  // The row shows the file its GIF's record now names.
  gif->SetGifState(CSessionGiphyMsgItemUI::kGifShown);
  gif->OnGifDownloaded(sessionId, gif->GetGifId());
}
