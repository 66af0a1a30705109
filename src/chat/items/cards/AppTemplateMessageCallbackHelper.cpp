#include "chat/items/cards/AppTemplateMessageCallbackHelper.h"

#include "module/NotificationCenter.h"
#include "module/NotificationIds.h"

void CAppTemplateMessageCallbackHelper::OnTemplateEvent1(INT_PTR a, INT_PTR b) {
  SendHub<234>(b, a);
}

void CAppTemplateMessageCallbackHelper::OnSelectResult(INT_PTR success,
                                                       const AppCardSelectResult* result) {
  SendHub<235>(result, success);
}

void CAppTemplateMessageCallbackHelper::OnTemplateEvent3(INT_PTR a, INT_PTR b) {
  SendHub<238>(b, a);
}

void CAppTemplateMessageCallbackHelper::OnMessageTextEdited(INT_PTR success,
                                                            const AppCardEditResult* result) {
  SendHub<236>(result, success);
}

void CAppTemplateMessageCallbackHelper::OnFieldEdited(INT_PTR success,
                                                      const AppCardEditResult* result) {
  SendHub<237>(result, success);
}

void CAppTemplateMessageCallbackHelper::OnCardReplaced(
    const ns_kavo_messager::tagStringTriple* message) {
  SendHub<239>(message, 0);
}

void CAppTemplateMessageCallbackHelper::OnCardWithdrawn(
    const ns_kavo_messager::tagStringTriple* message) {
  SendHub<240>(message, 0);
}

void CAppTemplateMessageCallbackHelper::OnLinkPreviewsReady(
    const ns_kavo_messager::tagStringTriple* message) {
  SendHub<241>(message, 0);
}

void CAppTemplateMessageCallbackHelper::OnTemplateEvent9(INT_PTR a) { SendHub<242>(a, 0); }
