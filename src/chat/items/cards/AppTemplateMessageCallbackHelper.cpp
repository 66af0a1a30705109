/*
 * Each handler here forwards its arguments to one hub notification through SendHub and keeps no
 * state of its own. Two-argument events go out with their second value first, so a receiver reads
 * the result pointer (or b) as the first value and the success flag (or a) as the second. Events
 * that carry a single value fill the second place with 0.
 */
#include "chat/items/cards/AppTemplateMessageCallbackHelper.h"

#include "module/NotificationCenter.h"
#include "module/NotificationIds.h"

void CAppTemplateMessageCallbackHelper::OnTemplateEvent1(INT_PTR a, INT_PTR b) {
  SendHub<kNotifyAppCardEvent1>(b, a);
}

// A call with success 1 and result p goes out as (p, 1).
void CAppTemplateMessageCallbackHelper::OnSelectResult(INT_PTR success,
                                                       const AppCardSelectResult* result) {
  SendHub<kNotifyAppCardSelectResult>(result, success);
}

void CAppTemplateMessageCallbackHelper::OnTemplateEvent3(INT_PTR a, INT_PTR b) {
  SendHub<kNotifyAppCardEvent3>(b, a);
}

void CAppTemplateMessageCallbackHelper::OnMessageTextEdited(INT_PTR success,
                                                            const AppCardEditResult* result) {
  SendHub<kNotifyAppCardTextEdited>(result, success);
}

void CAppTemplateMessageCallbackHelper::OnFieldEdited(INT_PTR success,
                                                      const AppCardEditResult* result) {
  SendHub<kNotifyAppCardFieldEdited>(result, success);
}

// This event brings no success flag, so the 0 is filler and does not mean failure.
void CAppTemplateMessageCallbackHelper::OnCardReplaced(
    const ns_kavo_messager::tagStringTriple* message) {
  SendHub<kNotifyAppCardReplaced>(message, 0);
}

void CAppTemplateMessageCallbackHelper::OnCardWithdrawn(
    const ns_kavo_messager::tagStringTriple* message) {
  SendHub<kNotifyAppCardWithdrawn>(message, 0);
}

void CAppTemplateMessageCallbackHelper::OnLinkPreviewsReady(
    const ns_kavo_messager::tagStringTriple* message) {
  SendHub<kNotifyAppCardLinkPreviewsReady>(message, 0);
}

void CAppTemplateMessageCallbackHelper::OnTemplateEvent9(INT_PTR a) {
  SendHub<kNotifyAppCardEvent9>(a, 0);
}
