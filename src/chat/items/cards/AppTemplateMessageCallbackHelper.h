#pragma once
// The card manager's callback: each card event the backend reports becomes a hub
// notification, sent at once, with the backend's two values swapped (the kNotifyAppCard ids).
// The chat callback manager passes them on to the message lists, which hand them to the cards.

#include "host/CommonAppUICallback.h"

class CAppTemplateMessageCallbackHelper final : public ns_kavo_messager::CommonAppUICallback {
 public:
  CAppTemplateMessageCallbackHelper() = default;
  ~CAppTemplateMessageCallbackHelper() = default;

  void OnUnused1() override {}
  void OnUnused2() override {}
  void OnTemplateEvent1(INT_PTR a, INT_PTR b) override;
  void OnSelectResult(INT_PTR success, const AppCardSelectResult* result) override;
  void OnTemplateEvent3(INT_PTR a, INT_PTR b) override;
  void OnMessageTextEdited(INT_PTR success, const AppCardEditResult* result) override;
  void OnFieldEdited(INT_PTR success, const AppCardEditResult* result) override;
  void OnCardReplaced(const ns_kavo_messager::tagStringTriple* message) override;
  void OnCardWithdrawn(const ns_kavo_messager::tagStringTriple* message) override;
  void OnLinkPreviewsReady(const ns_kavo_messager::tagStringTriple* message) override;
  void OnTemplateEvent9(INT_PTR a) override;
};
