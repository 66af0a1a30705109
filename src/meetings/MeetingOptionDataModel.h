#pragma once
// The meeting options' persisted state; owned by the data-model manager.

#include "module/PTUIDataModelBase.h"

class CMeetingOptionDataModel : public CPTUIDataModelBase {
 public:
  // The user's settings file keeps the choice under this key, as "1" or "0".
  static constexpr const char16_t* kStartWithVideoKey = u"is_start_with_video";

  CMeetingOptionDataModel();
  ~CMeetingOptionDataModel() override;

  // Whether new meetings start with the user's video on: 1 (the choice of a new user) or 0.
  int IsStartWithVideo() const { return m_nStartWithVideo; }
  // A new choice is kept, written to the settings file and announced on the hub; the same
  // choice again changes nothing and announces nothing.
  void SetStartWithVideo(int value);

 private:
  int m_nStartWithVideo = 1;
};
