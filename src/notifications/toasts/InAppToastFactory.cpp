#include "notifications/toasts/ToastTypes.h"

// No in-app toaster is built yet: the toaster stays without a notifier and shows nothing.
std::unique_ptr<CToastNotifier> CreateInAppToastNotifier() { return nullptr; }
