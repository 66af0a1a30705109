#pragma once
// Answers of a request to one registered callback: the calls run on the next pump, in
// order, on the callback registered when the request was made, and stop as soon as that
// callback is no longer the registered one (taken back before delivery, or from inside one
// of the calls). `alive` is the owner's token: once the owner is gone nothing runs.

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "sim/SinkSlot.h"
#include "sim/UiPoster.h"
#include "win32/WinCore.h"

namespace sim {

template <class T>
struct SlotCall {
  const char* op;  // as sim/SinkTable.h names it
  std::function<void(T*)> call;
};

// False (and nothing queued) when no callback is registered or no UI thread is installed.
template <class T>
bool PostToSlot(SinkSlot<T>& slot, const std::shared_ptr<int>& alive,
                std::vector<SlotCall<T>> calls) {
  T* target = slot.Get();
  if (!target) {
    OutputDebugStringA("sim: request answered with no callback registered\n");
    return false;
  }
  const uint64_t generation = slot.Generation();
  std::weak_ptr<int> token = alive;
  SinkSlot<T>* at = &slot;
  bool posted = PostToUiThread([at, token, target, generation, calls = std::move(calls)] {
    if (!token.lock()) return;
    for (const SlotCall<T>& c : calls) {
      if (!at->IsCurrent(target, generation)) {
        OutputDebugStringA("sim: answer dropped, the callback was taken back\n");
        return;
      }
      at->Invoke(target, c.op, c.call);
    }
  });
  if (!posted) OutputDebugStringA("sim: answer lost, no UI thread installed\n");
  return posted;
}

}  // namespace sim
