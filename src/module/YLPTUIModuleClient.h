#pragma once
// The one object the host holds: its message-queue client face, the UI provider, and the
// module class in the edition's form.

#include "host/IVrelMessageQueueClient.h"
#include "chat/services/ChatTaskFacts.h"
#include "emoji/EmojiCatalogueFacts.h"
#include "emoji/rain/EmojiRainFacts.h"
#include "module/CodeEditorComponentFacts.h"
#include "module/PTUIController.h"
#include "module/YLPTUIQel.h"

class CYLPTUIModuleClient : public Vrel::IVrelMessageQueueClient,
                            public CPTUIController,
                            public CYLPTUIQel,
                            public ICodeEditorComponentFacts,
                            public IEmojiCatalogueFacts,
                            public IChatTaskFacts,
                            public IEmojiRainFacts {
 public:
  CYLPTUIModuleClient() = default;
  ~CYLPTUIModuleClient() override = default;

  // Vrel::IVrelMessageQueueClient
  LRESULT OnMessage(const char* name, WPARAM value, const void* payload, LPARAM value2) override;
  const char* GetModuleId() override;

  // ICodeEditorComponentFacts
  Component GetCodeEditorComponent() override;

  // IEmojiCatalogueFacts
  Catalogue GetEmojiCatalogue() override;
  // IChatTaskFacts
  bool WaitForChatTasks(unsigned ms) override;
  // IEmojiRainFacts (YLPTUIModuleClientRain.cpp)
  Rain GetEmojiRain(const std::u16string& sessionId) override;
};
