#pragma once
// Records every call that reaches the edition hook's dispatcher while it lives.

#include <vector>

#include "module/EditionHook.h"

struct EditionHookCall {
  int category;
  int event;
  int count;
  std::vector<INT_PTR> args;
};

class CEditionHookTestApi {
 public:
  CEditionHookTestApi() {
    CEditionHookWatch::s_context = this;
    CEditionHookWatch::s_watcher = &CEditionHookTestApi::Record;
  }
  ~CEditionHookTestApi() {
    CEditionHookWatch::s_watcher = nullptr;
    CEditionHookWatch::s_context = nullptr;
  }
  CEditionHookTestApi(const CEditionHookTestApi&) = delete;
  CEditionHookTestApi& operator=(const CEditionHookTestApi&) = delete;

  // The calls of one category and event, in order.
  std::vector<EditionHookCall> CallsOf(int category, int event) const {
    std::vector<EditionHookCall> out;
    for (const EditionHookCall& call : m_calls)
      if (call.category == category && call.event == event) out.push_back(call);
    return out;
  }
  void Clear() { m_calls.clear(); }

 private:
  static void Record(void* context, int category, int event, int count, const INT_PTR* args,
                     int given) {
    auto* self = static_cast<CEditionHookTestApi*>(context);
    self->m_calls.push_back({category, event, count, std::vector<INT_PTR>(args, args + given)});
  }
  std::vector<EditionHookCall> m_calls;
};
