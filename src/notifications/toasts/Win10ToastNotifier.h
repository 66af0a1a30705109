#pragma once
// The notifier that hands toasts to the system's toast centre through the product's toast
// library ("kToastNotification.dll", loaded from the executable's folder once its signature
// names the publisher), and relays the library's callbacks to the action handler.

#include "components/ToastNotification/ToastNotification.h"
#include "notifications/toasts/ToastTypes.h"

// The toast library beside the executable, loaded only when its signer is the publisher.
// Null with last error 120 (no loader) or 577 (signature); otherwise the load's own error.
HMODULE LoadToastLibrary();

class CWin10ToastNotifier final : public CToastNotifier, public toast::INotificationActivator {
 public:
  CWin10ToastNotifier() : CToastNotifier(kNotifierSystemToast) {}
  ~CWin10ToastNotifier() override;

  // Loads the library once per process, resolves all nine entry points and starts it with
  // the shortcut its toasts belong to; false when any of that fails.
  static bool Initialize(const Vrel::CStringW& shortcutPath);

  bool Init() override;
  void Uninit() override;
  bool ShowToast(const tagToastData& record) override;
  void RemoveToast(const Vrel::CStringW& id, const Vrel::CStringW& group) override;
  void RemoveToastGroup(const Vrel::CStringW& group) override;
  void RemoveAllToast() override;

  void Activated(const WCHAR* launch) override;
  void Dismissed(const WCHAR* id, const WCHAR* group, const WCHAR* dismiss, int reason) override;
  void Failed(const WCHAR* id, const WCHAR* group, unsigned int expiration,
              const toast::ToastContent* content, HRESULT error) override;
  void Reserved(const WCHAR* first, const WCHAR* second, const WCHAR* third, int fourth) override;
};
