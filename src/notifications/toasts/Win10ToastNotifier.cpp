/*
 * Binds the toast library's functions at run time and passes calls and callbacks between it and
 * the program. The function pointers sit in one table for the whole process, which Initialize
 * fills and every notifier object uses. Initialize comes first, then Init registers the object for
 * callbacks, and Uninit takes that registration back. Until the table is filled, showing a toast
 * reports false and the other requests do nothing. Callbacks travel the other way: raw pointers
 * are turned into strings and go to the handler, if one is set.
 */
#include "notifications/toasts/Win10ToastNotifier.h"

#include "module/SignedLibrary.h"
#include "vadorar/FileName.h"
#include "win32/Win32.h"

namespace {

constexpr WCHAR kToastLibraryFile[] = u"kToastNotification.dll";
// Dismissed passes on reasons from 0 to this value and turns any other into 0.
constexpr int kLastDismissReason = 4;

// The pointers lead into the module's code and hold only while it stays loaded, so module and
// pointers are set and cleared together.
struct ToastLibraryEntries {
  HMODULE module = nullptr;
  toast::InitializeFn initialize = nullptr;
  toast::UninitializeFn uninitialize = nullptr;
  toast::SetActivatorFn setActivator = nullptr;
  toast::ShowToastFn showToast = nullptr;
  toast::ShowToastExFn showToastEx = nullptr;
  toast::UpdateToastDataFn updateToastData = nullptr;
  toast::RemoveToastFn removeToast = nullptr;
  toast::RemoveToastGroupFn removeToastGroup = nullptr;
  toast::RemoveAllToastFn removeAllToast = nullptr;
};

ToastLibraryEntries& ToastLibrary() {
  // The table is made on first use and handed out by reference, so an assignment through it
  // changes what every notifier sees.
  static ToastLibraryEntries entries;
  return entries;
}

// The target's type selects the signature the address is cast to; the library cannot confirm it,
// so the type and the name must be kept in step by hand.
template <class Fn>
bool ResolveToastEntry(HMODULE module, const char* name, Fn& out) {
  out = reinterpret_cast<Fn>(::GetProcAddress(module, name));
  return out != nullptr;
}

// Makes an owned copy, with null read as empty, so nothing kept from a callback depends on the
// library's own memory.
Vrel::CStringW LibraryToastText(const WCHAR* text) {
  return text ? Vrel::CStringW(text) : Vrel::CStringW();
}

}  // namespace

HMODULE LoadToastLibrary() {
  // The signed loader finds LoadLibraryW itself and sets 120 and 577 as the loader does.
  const Vrel::CStringW folder = Vrel::CFileName::GetModuleFilePath(nullptr);
  const Vrel::CStringW path = folder + u"\\" + kToastLibraryFile;
  return LoadSignedLibrary(path.GetString());
}

bool CWin10ToastNotifier::Initialize(const Vrel::CStringW& shortcutPath) {
  ToastLibraryEntries& lib = ToastLibrary();
  // A repeated call finds the module loaded and goes straight to the library's own start with the
  // given shortcut.
  if (!lib.module) {
    HMODULE module = LoadToastLibrary();
    if (!module) return false;
    // The entries are gathered in a local table, so a library that lacks one of them leaves the
    // shared table empty and a later call can try again.
    ToastLibraryEntries entries;
    entries.module = module;
    const bool all = ResolveToastEntry(module, "Initialize", entries.initialize) &&
                     ResolveToastEntry(module, "Uninitialize", entries.uninitialize) &&
                     ResolveToastEntry(module, "SetActivator", entries.setActivator) &&
                     ResolveToastEntry(module, "ShowToast", entries.showToast) &&
                     ResolveToastEntry(module, "ShowToastEx", entries.showToastEx) &&
                     ResolveToastEntry(module, "UpdateToastData", entries.updateToastData) &&
                     ResolveToastEntry(module, "RemoveToast", entries.removeToast) &&
                     ResolveToastEntry(module, "RemoveToastGroup", entries.removeToastGroup) &&
                     ResolveToastEntry(module, "RemoveAllToast", entries.removeAllToast);
    // The chain stops at the first missing name. The module is then released, since nothing would
    // hold its handle any more.
    if (!all) {
      ::FreeLibrary(module);
      return false;
    }
    lib = entries;
  }
  // The library reports success as 0. When its start fails, the module stays loaded and the table
  // filled, so another call repeats only the start.
  return lib.initialize(shortcutPath.GetString()) == 0;
}

CWin10ToastNotifier::~CWin10ToastNotifier() {
  ToastLibraryEntries& lib = ToastLibrary();
  if (lib.module) ::FreeLibrary(lib.module);
  // Resetting the table makes the null tests in the other methods hold again; otherwise they would
  // call into an unloaded module. The table is shared, so this ends the library's use for every
  // notifier until Initialize runs again.
  lib = ToastLibraryEntries();
}

bool CWin10ToastNotifier::Init() {
  // The library keeps one activator through this call, and without a loaded library the step is
  // skipped and Init still returns true.
  if (ToastLibrary().setActivator) ToastLibrary().setActivator(this);
  return true;
}

void CWin10ToastNotifier::Uninit() {
  // A null activator takes this object out of the library's reach, which has to happen while the
  // object still exists.
  if (ToastLibrary().setActivator) ToastLibrary().setActivator(nullptr);
}

bool CWin10ToastNotifier::ShowToast(const tagToastData& record) {
  // False means either that no library is loaded or that the library returned something other than
  // 0.
  toast::ShowToastExFn show = ToastLibrary().showToastEx;
  if (!show) return false;
  // The texts stay the record's: they live for the whole call.
  const toast::ToastContent content{record.scenario,
                                    record.title.GetString(),
                                    record.firstLine.GetString(),
                                    record.secondLine.GetString(),
                                    record.logoPath.GetString(),
                                    record.cropCircle ? 1 : 0,
                                    record.launchParam.GetString(),
                                    record.dismissParam.GetString(),
                                    record.button1Text.GetString(),
                                    record.button1Param.GetString(),
                                    record.button2Text.GetString(),
                                    record.button2Param.GetString(),
                                    record.sound ? 1 : 0};
  // The id, group and expiration travel beside the content, not in it; Failed gets them back in
  // the same split.
  return show(&content, record.id.GetString(), record.group.GetString(), record.expiration) == 0;
}

void CWin10ToastNotifier::RemoveToast(const Vrel::CStringW& id, const Vrel::CStringW& group) {
  if (ToastLibrary().removeToast) ToastLibrary().removeToast(id.GetString(), group.GetString());
}

void CWin10ToastNotifier::RemoveToastGroup(const Vrel::CStringW& group) {
  if (ToastLibrary().removeToastGroup) ToastLibrary().removeToastGroup(group.GetString());
}

void CWin10ToastNotifier::RemoveAllToast() {
  if (ToastLibrary().removeAllToast) ToastLibrary().removeAllToast();
}

void CWin10ToastNotifier::Activated(const WCHAR* launch) {
  // The launch text is passed on unparsed; taking it apart is left to the handler.
  if (m_handler) m_handler->OnActivate(LibraryToastText(launch));
}

void CWin10ToastNotifier::Dismissed(const WCHAR* id, const WCHAR* group, const WCHAR* dismiss,
                                    int reason) {
  // An unknown reason becomes 0 before the handler sees it: 4 passes, while 5 and -1 turn into 0.
  if (reason < 0 || reason > kLastDismissReason) reason = 0;
  if (m_handler)
    m_handler->OnDismiss(LibraryToastText(id), LibraryToastText(group), LibraryToastText(dismiss),
                         reason);
}

// Rebuilds a record from the library's pieces, so the handler gets the failed toast in the form
// ShowToast takes, along with the error and the kind of notifier that failed.
void CWin10ToastNotifier::Failed(const WCHAR* id, const WCHAR* group, unsigned int expiration,
                                 const toast::ToastContent* content, HRESULT error) {
  if (!m_handler) return;
  tagToastData record;
  record.id = LibraryToastText(id);
  record.group = LibraryToastText(group);
  record.expiration = expiration;
  // Without content the record still names the toast by id and group, and the other fields keep
  // their defaults.
  if (content) {
    record.scenario = static_cast<int>(content->scenario);
    record.title = LibraryToastText(content->title);
    record.firstLine = LibraryToastText(content->firstLine);
    record.secondLine = LibraryToastText(content->secondLine);
    record.logoPath = LibraryToastText(content->logo);
    record.cropCircle = content->cropCircle != 0;
    record.launchParam = LibraryToastText(content->launch);
    record.button1Text = LibraryToastText(content->button1Text);
    record.button1Param = LibraryToastText(content->button1Param);
    record.button2Text = LibraryToastText(content->button2Text);
    record.button2Param = LibraryToastText(content->button2Param);
    record.sound = content->sound != 0;
  }
  m_handler->OnFail(record, error, kNotifierSystemToast);
}

// This callback is accepted and ignored.
void CWin10ToastNotifier::Reserved(const WCHAR*, const WCHAR*, const WCHAR*, int) {}
