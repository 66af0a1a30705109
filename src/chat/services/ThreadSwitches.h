#pragma once
// The messenger's switches of threads: unread tracking, thread replies and reactions. Each
// answers as the messenger would without one (tracking off, replies and reactions on).

// The thread-data service's unread level is above 0; false without the session service or
// its thread-data service.
bool IsThreadUnreadTracked();
// True without a messenger or while its thread-reply switch reads 0 or less.
bool AreThreadRepliesEnabled();
// True without a messenger or while its reaction switch reads 0.
bool AreReactionsEnabled();
