#pragma once
// Records every call that reaches the edition hook's dispatcher while it lives, and lets a
// test answer one event in the edition's place.

#include <functional>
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
    CEditionHookWatch::s_answerer = &CEditionHookTestApi::Answer;
  }
  ~CEditionHookTestApi() {
    CEditionHookWatch::s_watcher = nullptr;
    CEditionHookWatch::s_answerer = nullptr;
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

  // After the edition's handler of (category, event) ran, `answer` gets the arguments and
  // may write through the pointers among them, as an edition that handles the event would.
  void AnswerWith(int category, int event, std::function<void(const INT_PTR* args)> answer) {
    m_answerCategory = category;
    m_answerEvent = event;
    m_answer = std::move(answer);
  }

 private:
  static void Record(void* context, int category, int event, int count, const INT_PTR* args,
                     int given) {
    auto* self = static_cast<CEditionHookTestApi*>(context);
    self->m_calls.push_back({category, event, count, std::vector<INT_PTR>(args, args + given)});
  }
  static void Answer(void* context, int category, int event, int, const INT_PTR* args, int) {
    auto* self = static_cast<CEditionHookTestApi*>(context);
    if (self->m_answer && category == self->m_answerCategory && event == self->m_answerEvent)
      self->m_answer(args);
  }
  std::vector<EditionHookCall> m_calls;
  int m_answerCategory = -1;
  int m_answerEvent = -1;
  std::function<void(const INT_PTR* args)> m_answer;
};
