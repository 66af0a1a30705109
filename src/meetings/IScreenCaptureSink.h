#pragma once
// Who asked for a screenshot hears its result here: the picture (valid only during the call)
// and the file it was saved as. A null picture with an empty name says the capture is over.

#include "vadorar/StringT.h"
#include "win32/WinTypes.h"

class IScreenCaptureSink {
 public:
  virtual void OnCaptureDone(HBITMAP bitmap, const Vrel::CStringW& fileName) = 0;
  // The folder the screenshot file is written into; empty when there is none.
  virtual void GetSavePath(Vrel::CStringW& folder) = 0;

 protected:
  virtual ~IScreenCaptureSink() = default;
};
