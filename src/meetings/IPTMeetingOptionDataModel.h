#pragma once
// The meeting options a new meeting starts with: the start-with-video choice and what the
// home page's new-meeting menu asks about the user's personal meeting ID (PMI). Changes of
// either option are announced on the hub (kNotifyStartWithVideoChanged). Slots in this order.

#include "win32/WinTypes.h"

class IPTMeetingOptionDataModel {
 public:
  virtual ~IPTMeetingOptionDataModel() = default;
  // A new choice is kept and announced; the same choice again changes nothing.
  virtual void SetStartWithVideo(int value) = 0;
  // 1 (the choice of a new user) or 0.
  virtual int IsStartWithVideo() const = 0;
  // Once between two sign-outs the personal meeting's host video setting becomes the
  // choice; tried again later while the personal meeting item is not known yet.
  virtual void SyncFromPMI() = 0;
  // The personal meeting's host video; true when the backend or the item is missing.
  virtual bool IsPMIVideoOn() = 0;
  // Whether new meetings use the personal meeting ID; false without the backend.
  virtual bool GetPMIOptionFlag() = 0;
  // Whether the user may choose to use the personal meeting ID (the profile and policy 33);
  // true without the backend.
  virtual bool IsPMIUsable() = 0;
  // The personal meeting number; 0 when there is none or the backend is missing.
  virtual LONGLONG GetPMINumber() = 0;
  // Stores the use-PMI option in the backend and announces it.
  virtual void SetUsePMI(bool use) = 0;
};
