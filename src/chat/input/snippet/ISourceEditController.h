#pragma once
// The face of a code edit control through which the snippet package's exporters and readers
// and the editor's configuration talk to the editor component. Without a component every
// send answers 1.

#include "chat/input/snippet/StyleSpec.h"
#include "win32/Scintilla.h"

class PropSetFile;

class ISourceEditController {
 public:
  virtual PropSetFile& GetProperties() = 0;
  virtual sptr_t GetLength() = 0;
  // The style's definition for the current language, over the one every language shares.
  virtual StyleSpec GetStyleDefinition(int style) = 0;
  // Refuses the messages that hand out or take the component's raw pointers (answering 1).
  // A failure status the message leaves (1-999) is its answer.
  virtual sptr_t Send(unsigned int message, uptr_t wParam = 0, sptr_t lParam = 0) = 0;
  // Send without the refusal list.
  virtual sptr_t SendUnfiltered(unsigned int message, uptr_t wParam = 0, sptr_t lParam = 0) = 0;
  virtual sptr_t SendPointer(unsigned int message, uptr_t wParam, void* pointer) = 0;
  virtual sptr_t SendString(unsigned int message, uptr_t wParam, const char* text) = 0;

 protected:
  ~ISourceEditController() = default;
};
