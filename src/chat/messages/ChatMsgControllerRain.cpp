// The emoji rain of a chat page: one overlay over the message list, made for the first
// shower and kept with the list.

#include "chat/ChatUIManager.h"
#include "chat/messages/ChatMsgController.h"
#include "controls/ListUIEx.h"
#include "emoji/ResourceIds.h"
#include "emoji/rain/EmojiRainLayer.h"
#include "emoji/rain/EmojiRainTracker.h"

void CChatMsgController::PlayEffect(int flags) {
  CListUIEx* list = m_pPanel ? m_pPanel->GetMessageList() : nullptr;
  if (!list) return;
  if (!m_pRainLayer) {
    auto* layer = new (std::nothrow) CEmojiRainLayer();
    if (!layer) return;
    layer->AttachTo(list);
    if (!layer->GetTarget()) {
      delete layer;
      return;
    }
    // The list's parent owns the layer: the page forgets it when it goes.
    layer->OnDestroy += DuiLib::MakeDelegate(this, &CChatMsgController::OnRainLayerDestroy);
    m_pRainLayer = layer;
  } else if (m_pRainLayer->GetTarget() != list) {
    m_pRainLayer->AttachTo(list);
  }
  if ((static_cast<UINT>(flags) & kEmojiRainBirthday) != 0 &&
      m_pRainLayer->LoadRainImage(kImageHappyBirthday))
    m_pRainLayer->Start();
}

void CChatMsgController::PlayPendingRainOnActivate() {
  CChatUIManager* chats = GetChatUIManager();
  if (CEmojiRainTracker* rain = chats ? chats->GetEmojiRainTracker() : nullptr)
    rain->PlayPendingRain(m_strSessionId);
}

bool CChatMsgController::OnRainLayerDestroy(void*) {
  m_pRainLayer = nullptr;
  return true;
}

void CChatMsgController::ForgetRainLayer() {
  if (!m_pRainLayer) return;
  m_pRainLayer->OnDestroy -= DuiLib::MakeDelegate(this, &CChatMsgController::OnRainLayerDestroy);
  m_pRainLayer = nullptr;
}
