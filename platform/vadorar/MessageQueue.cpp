#include "vadorar/MessageQueue.h"

#include <atomic>

namespace {

// Installed once by the host on the UI thread but read from any thread.
std::atomic<Vrel::IVrelMessageQueueService*> g_service{nullptr};

}  // namespace

Vrel::IVrelMessageQueueService* VrelMQ_GetService() { return g_service.load(); }

Vrel::IVrelMessageQueueService* VrelMQ_SetService(Vrel::IVrelMessageQueueService* service) {
  return g_service.exchange(service);
}
