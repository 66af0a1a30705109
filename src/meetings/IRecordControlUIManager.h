#pragma once
// The recording-control manager: local recordings and their list.

#include "vadorar/StringT.h"
#include "win32/WinTypes.h"

class IRecordControlUIManager {
 public:
  virtual ~IRecordControlUIManager() = default;

  // The record item id kept for the signed-in user's recording list; false when it could
  // not be stored.
  virtual bool WriteRecordItemID(const WCHAR* text) = 0;

  // The local recording whose notice waits for the main window: its id as decimal text;
  // false, with an empty id, when none waits.
  virtual bool GetPendingRecordingId(Vrel::CStringW& id) {
    id.Empty();
    return false;
  }
  // Whether the manager knows the recording of this id.
  virtual bool HasRecording(LONGLONG /*id*/) { return false; }
  // The local path of the recording of this id; false, with an empty path, when unknown.
  virtual bool GetRecordingPath(LONGLONG /*id*/, Vrel::CStringW& path) {
    path.Empty();
    return false;
  }
  // Whether the recording at this path is still usable where it is.
  virtual bool CheckRecordingPath(const WCHAR* /*path*/) { return false; }
  // Forgets the pending recording id.
  virtual void ClearPendingRecording() {}
};
