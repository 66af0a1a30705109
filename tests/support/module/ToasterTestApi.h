#pragma once
// Records every request that reaches the toaster while it lives; a record request keeps a
// copy of its record's fields.

#include <vector>

#include "host/AppEventRecords.h"
#include "notifications/toasts/ToasterMgr.h"

struct ToasterCall {
  ToastRequest request;
  tagNoticeToastRecord record;  // the record requests' record, copied
};

class CToasterTestApi {
 public:
  CToasterTestApi() {
    CToasterWatch::s_context = this;
    CToasterWatch::s_watcher = &CToasterTestApi::Record;
  }
  ~CToasterTestApi() {
    CToasterWatch::s_watcher = nullptr;
    CToasterWatch::s_context = nullptr;
  }
  CToasterTestApi(const CToasterTestApi&) = delete;
  CToasterTestApi& operator=(const CToasterTestApi&) = delete;

  const std::vector<ToasterCall>& Calls() const { return m_calls; }
  void Clear() { m_calls.clear(); }

 private:
  static void Record(void* context, const ToastRequest& request) {
    ToasterCall call{request, {}};
    if (request.record) call.record = *request.record;
    call.request.record = nullptr;
    static_cast<CToasterTestApi*>(context)->m_calls.push_back(call);
  }
  std::vector<ToasterCall> m_calls;
};
