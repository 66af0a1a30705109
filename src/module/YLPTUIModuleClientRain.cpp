// The host's view of a chat's emoji rain: waiting in the tracker, or falling on its page.

#include "chat/ChatUIManager.h"
#include "chat/messages/ChatMsgController.h"
#include "emoji/rain/EmojiRainLayer.h"
#include "emoji/rain/EmojiRainTracker.h"
#include "module/YLPTUIModuleClient.h"

IEmojiRainFacts::Rain CYLPTUIModuleClient::GetEmojiRain(const std::u16string& sessionId) {
  Rain rain;
  CChatUIManager* chats = GetChatUIManager();
  if (!chats) return rain;
  const Vrel::CStringW id(sessionId);
  if (CEmojiRainTracker* tracker = chats->GetEmojiRainTracker())
    rain.pending = tracker->HasSession(id);
  auto* page = dynamic_cast<CChatMsgController*>(chats->GetSessionHost(id.GetString()));
  if (CEmojiRainLayer* layer = page ? page->GetRainLayer() : nullptr) {
    rain.running = layer->IsRunning();
    rain.falling = static_cast<int>(layer->GetParticles().size());
  }
  return rain;
}
