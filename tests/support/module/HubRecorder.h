#pragma once
// Records every hub notification of the ids it was added for, in delivery order.

#include <initializer_list>
#include <vector>

#include "module/NotificationCenter.h"

namespace pt::test {

struct HubEvent {
  UINT id;
  WPARAM value1;
  LPARAM value2;
  bool operator==(const HubEvent&) const = default;
};

class HubRecorder : public INotifcationHandler {
 public:
  explicit HubRecorder(std::initializer_list<UINT> ids);
  ~HubRecorder() { CNotificationCenter::GetInstance()->RemoveHandler(this); }

  void OnNotify(UINT id, WPARAM value1, LPARAM value2) override;

  const std::vector<HubEvent>& Events() const { return m_events; }
  std::vector<UINT> Ids() const;
  int Count(UINT id) const;
  void Clear() { m_events.clear(); }

 private:
  std::vector<HubEvent> m_events;
};

}  // namespace pt::test
