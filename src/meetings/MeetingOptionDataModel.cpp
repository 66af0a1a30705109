#include "meetings/MeetingOptionDataModel.h"

#include "host/IMeetingItem.h"
#include "host/IMeetingItemMgr.h"
#include "host/IUserProfile.h"
#include "host/IYLPTAppAPI.h"
#include "module/ClientConfig.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationCenter.h"
#include "module/NotificationIds.h"
#include "vadorar/Policy.h"

namespace {

// The personal meeting item; null without the backend or before the item is known.
IMeetingItem* MoPMIItem(IMeetingItemMgr* items) {
  if (!items) return nullptr;
  const LONGLONG number = items->GetPersonalMeetingNumber();
  return number > 0 ? items->GetMeetingItem(number) : nullptr;
}

}  // namespace

CMeetingOptionDataModel::CMeetingOptionDataModel() = default;
CMeetingOptionDataModel::~CMeetingOptionDataModel() = default;

void CMeetingOptionDataModel::SetStartWithVideo(int value) {
  if (value == m_nStartWithVideo) return;
  m_nStartWithVideo = value;
  // Without a signed-in user there is no file to write; the choice still holds for now.
  WriteClientConfigString(kStartWithVideoKey, value ? u"1" : u"0");
  SendHub<kNotifyStartWithVideoChanged>(0, 0);
}

void CMeetingOptionDataModel::SyncFromPMI() {
  if (m_nSyncedFromPMI) return;
  if (!GetPTAppAPI()) return;
  IMeetingItemMgr* items = GetMeetingItemMgr();
  if (!items) return;
  if (!GetPMIOptionFlag()) {
    m_nSyncedFromPMI = 1;
    return;
  }
  // The item may not be loaded yet: a later call tries again.
  IMeetingItem* item = MoPMIItem(items);
  if (!item) return;
  const int value = item->IsHostVideoOff() ? 0 : 1;
  if (value != m_nStartWithVideo) {
    m_nStartWithVideo = value;
    SendHub<kNotifyStartWithVideoChanged>(0, 0);
  }
  m_nSyncedFromPMI = 1;
}

bool CMeetingOptionDataModel::IsPMIVideoOn() {
  IMeetingItem* item = GetPTAppAPI() ? MoPMIItem(GetMeetingItemMgr()) : nullptr;
  return !item || !item->IsHostVideoOff();
}

bool CMeetingOptionDataModel::GetPMIOptionFlag() {
  IMeetingItemMgr* items = GetPTAppAPI() ? GetMeetingItemMgr() : nullptr;
  return items && items->GetPMIOptionFlag();
}

bool CMeetingOptionDataModel::IsPMIUsable() {
  IYLPTAppAPI* app = GetPTAppAPI();
  IUserProfile* profile = app ? app->GetUserProfile() : nullptr;
  if (!profile) return true;
  if (profile->IsPMIDisabled()) return false;
  bool disabled = false;
  Vrel::QueryBooleanPolicyValueFromMemory(kPolicyPMIDisabled, disabled);
  return !disabled;
}

LONGLONG CMeetingOptionDataModel::GetPMINumber() {
  IMeetingItemMgr* items = GetPTAppAPI() ? GetMeetingItemMgr() : nullptr;
  const LONGLONG number = items ? items->GetPersonalMeetingNumber() : 0;
  return number > 0 ? number : 0;
}

void CMeetingOptionDataModel::SetUsePMI(bool use) {
  IMeetingItemMgr* items = GetPTAppAPI() ? GetMeetingItemMgr() : nullptr;
  if (!items) return;
  items->SetPMIOptionFlag(use ? TRUE : FALSE);
  SendHub<kNotifyStartWithVideoChanged>(0, 0);
}
