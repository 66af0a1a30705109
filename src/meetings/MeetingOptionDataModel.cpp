#include "meetings/MeetingOptionDataModel.h"

#include "module/ClientConfig.h"
#include "module/NotificationCenter.h"
#include "module/NotificationIds.h"

CMeetingOptionDataModel::CMeetingOptionDataModel() = default;
CMeetingOptionDataModel::~CMeetingOptionDataModel() = default;

void CMeetingOptionDataModel::SetStartWithVideo(int value) {
  if (value == m_nStartWithVideo) return;
  m_nStartWithVideo = value;
  // Without a signed-in user there is no file to write; the choice still holds for now.
  WriteClientConfigString(kStartWithVideoKey, value ? u"1" : u"0");
  SendHub<kNotifyStartWithVideoChanged>(0, 0);
}
