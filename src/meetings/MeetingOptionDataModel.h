#pragma once
// The meeting options' persisted state; owned by the data-model manager.

#include "meetings/IPTMeetingOptionDataModel.h"
#include "module/PTUIDataModelBase.h"

class CMeetingOptionDataModel : public IPTMeetingOptionDataModel, public CPTUIDataModelBase {
 public:
  // The user's settings file keeps the choice under this key, as "1" or "0".
  static constexpr const char16_t* kStartWithVideoKey = u"is_start_with_video";
  // The administrator's policy that forbids using the personal meeting ID.
  static constexpr int kPolicyPMIDisabled = 33;

  CMeetingOptionDataModel();
  ~CMeetingOptionDataModel() override;

  // Whether new meetings start with the user's video on: 1 (the choice of a new user) or 0.
  int IsStartWithVideo() const override { return m_nStartWithVideo; }
  // A new choice is kept, written to the settings file and announced on the hub; the same
  // choice again changes nothing and announces nothing.
  void SetStartWithVideo(int value) override;
  void SyncFromPMI() override;
  bool IsPMIVideoOn() override;
  bool GetPMIOptionFlag() override;
  bool IsPMIUsable() override;
  LONGLONG GetPMINumber() override;
  void SetUsePMI(bool use) override;

 private:
  int m_nStartWithVideo = 1;
  int m_nSyncedFromPMI = 0;
};
