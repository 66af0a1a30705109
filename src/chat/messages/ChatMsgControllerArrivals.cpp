// What the page answers its panel about a new message of the session.
#include "chat/messages/ChatMsgController.h"

// The link asks the thread-data service for the page of messages before the oldest one
// loaded, so it is offered exactly when the service says there is one.
bool CChatMsgController::NeedsLoadRetryLink() { return HasOlderMessages(); }
