#include "chat/services/ChatSessionService.h"

// The operations other parts of the chat services call before their own files have them.
