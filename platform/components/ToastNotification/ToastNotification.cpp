// The system toast library. There is no system toast centre on this desktop: every call is
// recorded with what it was given (platform/testing/ToastLibrary.h), "Initialize" and
// "ShowToastEx" answer what the tests set (0 by default), and the callbacks reach the
// activator last set when a test plays them.

#include "components/ToastNotification/ToastNotification.h"
#include "testing/ToastLibrary.h"

namespace {

using pt::testing::ToastLibraryCall;
namespace library = pt::testing::toast_library;

std::u16string LibraryText(const WCHAR* text) { return text ? std::u16string(text) : u""; }

void RecordNamed(const char* name) {
  ToastLibraryCall call;
  call.name = name;
  library::Record(std::move(call));
}

}  // namespace

#define PT_TOAST_EXPORT extern "C" __attribute__((visibility("default")))

PT_TOAST_EXPORT int Initialize(const WCHAR* shortcutPath) {
  ToastLibraryCall call;
  call.name = "Initialize";
  call.text = LibraryText(shortcutPath);
  library::Record(std::move(call));
  return library::InitializeResult();
}

PT_TOAST_EXPORT void Uninitialize() { RecordNamed("Uninitialize"); }

PT_TOAST_EXPORT void SetActivator(toast::INotificationActivator* activator) {
  ToastLibraryCall call;
  call.name = "SetActivator";
  call.hasActivator = activator != nullptr;
  library::Record(std::move(call));
  library::SetActivator(activator);
}

PT_TOAST_EXPORT int ShowToast(const toast::ToastContent*) {
  RecordNamed("ShowToast");
  return 0;
}

PT_TOAST_EXPORT int ShowToastEx(const toast::ToastContent* content, const WCHAR* id,
                                const WCHAR* group, unsigned int expiration) {
  ToastLibraryCall call;
  call.name = "ShowToastEx";
  call.id = LibraryText(id);
  call.group = LibraryText(group);
  call.expiration = expiration;
  if (content) call.content = library::Copy(*content);
  library::Record(std::move(call));
  return library::ShowResult();
}

PT_TOAST_EXPORT int UpdateToastData(const WCHAR*, const WCHAR*, const WCHAR*, const WCHAR*) {
  RecordNamed("UpdateToastData");
  return 0;
}

PT_TOAST_EXPORT void RemoveToast(const WCHAR* id, const WCHAR* group) {
  ToastLibraryCall call;
  call.name = "RemoveToast";
  call.id = LibraryText(id);
  call.group = LibraryText(group);
  library::Record(std::move(call));
}

PT_TOAST_EXPORT void RemoveToastGroup(const WCHAR* group) {
  ToastLibraryCall call;
  call.name = "RemoveToastGroup";
  call.group = LibraryText(group);
  library::Record(std::move(call));
}

PT_TOAST_EXPORT void RemoveAllToast() { RecordNamed("RemoveAllToast"); }
