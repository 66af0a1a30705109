#pragma once
// The host's message-queue service as the common library hands it to modules.

#include "host/IVrelMessageQueueService.h"

// The service the host installed, or null before it did (and after it removed it).
Vrel::IVrelMessageQueueService* VrelMQ_GetService();
// Installs the service (null removes it). Hosts and tests own the object; it must outlive
// its installation. Answers the service installed before.
Vrel::IVrelMessageQueueService* VrelMQ_SetService(Vrel::IVrelMessageQueueService* service);
