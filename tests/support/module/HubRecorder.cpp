#include "support/module/HubRecorder.h"

namespace pt::test {

HubRecorder::HubRecorder(std::initializer_list<UINT> ids) {
  for (UINT id : ids) CNotificationCenter::GetInstance()->AddHandler(id, this);
}

void HubRecorder::OnNotify(UINT id, WPARAM value1, LPARAM value2) {
  m_events.push_back({id, value1, value2});
}

std::vector<UINT> HubRecorder::Ids() const {
  std::vector<UINT> ids;
  for (const HubEvent& e : m_events) ids.push_back(e.id);
  return ids;
}

int HubRecorder::Count(UINT id) const {
  int n = 0;
  for (const HubEvent& e : m_events) n += e.id == id;
  return n;
}

}  // namespace pt::test
