/*
 * Shows and changes whether the user is opted out of call queues. State is read from the app's
 * queue settings on each call, so nothing is cached here. A change goes out through the setters,
 * and OnQueueOptOutResult later updates the rows from the answer. The switch and the rows below it
 * follow one rule, MqoSwitchShown, so a refresh and a result agree on what is visible.
 */
#include "mainframe/menus/MainMenuQueueOptOut.h"

#include "controls/AutoCloseTooltipWithXWnd.h"
#include "controls/TipXWndMgr.h"
#include "host/IKavoMessenger.h"
#include "host/IYLPTAppAPI.h"
#include "mainframe/ResourceIds.h"
#include "module/ModuleAccessors.h"
#include "module/ResourceText.h"
#include "phone/ptui_sipcall_plugin_manager.h"
#include "vadorar/Guid.h"

namespace {

constexpr int kMqoTipKind = 2;
constexpr int kMqoTipTimeoutMs = 3000;
constexpr UINT kMqoTipPositionFlags = 64;

IAppQueueSettings* MqoQueueSettings() {
  IYLPTAppAPI* app = GetPTAppAPI();
  return app ? app->GetQueueSettings() : nullptr;
}

bool MqoPluginAvailable() {
  ptui_sipcall_plugin_manager* sip = GetSipcallPluginManager();
  return sip && sip->IsSipCallAvailable() != 0;
}

// The switch shows for a member of call queues while the phone service is on and the
// plug-in runs; `on` is then the all-queues flag.
bool MqoSwitchShown(IYLPTAppAPI* app, IAppQueueSettings* settings, bool* on) {
  *on = false;
  if (!app || !settings || !MqoPluginAvailable()) return false;
  // Bit 2 must be set for the switch to show, and bit 1 is its state. Flags 3 give a shown switch
  // that is on, 2 a shown one that is off, and 1 alone hides it and leaves the state false.
  const ULONGLONG flags = settings->GetQueueFlags();
  if (!(flags & 2) || !app->IsPhoneServiceOn()) return false;
  *on = (flags & 1) != 0;
  return true;
}

}  // namespace

void CMainMenuQueueOptOut::RefreshQueueOptOut(const CMainMenuQueueRows::Parts* parts) {
  IYLPTAppAPI* app = GetPTAppAPI();
  if (!parts || !app) return;
  IAppQueueSettings* settings = app->GetQueueSettings();
  bool on = false;
  const bool shown = MqoSwitchShown(app, settings, &on);
  if (parts->switchItem) parts->switchItem->SetVisible(shown);
  if (shown && parts->switchBox) parts->switchBox->SetCheck(on, false);
  // The list stays empty without settings or a plug-in manager, and it is still passed on below,
  // so the rows are given an empty list rather than skipped.
  std::vector<tagQueueOptOutItem> items;
  if (settings && GetSipcallPluginManager())
    if (IAppQueueList* list = app->GetQueueList()) items = list->GetQueueItems();
  // Single queues are shown just while the switch is both visible and on.
  CMainMenuQueueRows::SetQueueRows(*parts, &items, shown && on);
}

bool CMainMenuQueueOptOut::SetQueueOptOut(bool on) {
  IYLPTAppAPI* app = GetPTAppAPI();
  IAppQueueSettings* settings = MqoQueueSettings();
  if (!app || !settings || !app->IsPhoneServiceOn()) return false;
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  if (!messenger || !messenger->IsConnected()) return false;
  // Asking for the state already in force sends nothing and returns false, so false doesn't always
  // mean that a request failed.
  if (((settings->GetQueueFlags() & 1) != 0) == on) return false;
  tagQueueOptOutAll request;
  request.what = 1;
  request.on = on ? 1 : 0;
  // The settings answer 0 for success, which becomes true here.
  return settings->SetQueueOptOutAll(request, 0) == 0;
}

int CMainMenuQueueOptOut::SetQueueOptOutItems(const std::vector<tagQueueOptOutItem>* items) {
  IAppQueueSettings* settings = MqoQueueSettings();
  if (!GetPTAppAPI() || !settings) return 0;
  return settings->SetQueueOptOutItems(items);
}

// The return value says whether the id was recognised; whether the change went through is told in
// result, which may be null.
bool CMainMenuQueueOptOut::OnQuery(WPARAM id, LPARAM param, LRESULT* result) {
  if (id == kQuerySetAll) {
    const bool done = SetQueueOptOut(param != 0);
    if (result) *result = done ? 1 : 0;
    return true;
  }
  if (id == kQuerySetItems) {
    const auto* record = reinterpret_cast<const tagQueueOptOutItem*>(param);
    LRESULT answer = 0;
    if (record) {
      const std::vector<tagQueueOptOutItem> items{*record};
      answer = SetQueueOptOutItems(&items) != 0 ? 1 : 0;
    }
    if (result) *result = answer;
    return true;
  }
  return false;
}

void CMainMenuQueueOptOut::OnQueueOptOutResult(const CMainMenuQueueRows::Parts* parts, int kind,
                                               const std::vector<tagQueueOptOutItem>* items,
                                               int error) {
  // Kind 0 answers a change to one queue, and with an error it leaves the rows and shows no tip.
  // Kind 1 brings a whole list and replaces the rows whatever the error is. Other kinds do
  // nothing.
  if (kind == 0 && error != 0) return;
  if (!parts) return;
  IYLPTAppAPI* app = GetPTAppAPI();
  bool on = false;
  const bool shown = MqoSwitchShown(app, app ? app->GetQueueSettings() : nullptr, &on);
  const bool visible = shown && on;
  if (kind == 1) {
    CMainMenuQueueRows::SetQueueRows(*parts, items, visible);
    return;
  }
  if (kind != 0 || !items || items->empty()) return;
  // Just the first record is used, for both the row and the tip.
  const tagQueueOptOutItem& record = items->front();
  CMainMenuQueueRows::UpdateQueueRow(*parts, record, visible);
  // The name goes in as an argument of the text, shown by the tip as plain text.
  const Vrel::CStringW name(record.name.c_str());
  const Vrel::CStringW text = module_res::Formatted(
      record.opted ? mainframe_res::kStringQueueOptedOutTip : mainframe_res::kStringQueueOptedInTip,
      name);
  // A new GUID for each tip lets AcquireTipWnd below find exactly the one shown here, even if an
  // earlier tip is still up.
  const Vrel::CStringW key = Vrel::VrelGUID::GetStr();
  if (text.IsEmpty()) return;
  const int scale = GetMainFrameScaleFactor();
  CNewTipXWndMgr* tips = CNewTipXWndMgr::GetInstance();
  // A scale of zero or less falls back to 100.
  tips->ShowTip(text, GetMainFrameHwnd(), scale > 0 ? static_cast<UINT>(scale) : 100, kMqoTipKind,
                kMqoTipTimeoutMs, Vrel::CString(), 0, nullptr, key, false, 0, false);
  // The tip can be positioned only once ShowTip has registered it under the key; a null answer
  // leaves it where it is.
  if (CAutoCloseTooltipWithXWnd* tip = tips->AcquireTipWnd(key))
    tip->UpdatePosition(nullptr, kMqoTipPositionFlags);
}
