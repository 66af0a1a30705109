#pragma once
// Reading and loading the code editor's text through its controller: a file saved from or loaded
// whole as the editor text, and a windowed reader of the text and its styles for the code that
// walks it position by position (the exporters, the automatic indentation).

#include "chat/input/snippet/ISourceEditController.h"
#include "win32/WinTypes.h"

// Writes the editor's whole text, byte for byte, to the file (replacing it). True only when
// every byte was written and the file closed; false without an editor.
bool SaveEditorText(ISourceEditController* editor, const WCHAR* path);

// True only when the whole file was read (opened read-only), set as the editor text and
// closed; a file that cannot be opened leaves the editor's text as it was. The editor takes
// a zero-terminated text, so a file loads up to its first zero byte.
bool LoadEditorText(ISourceEditController& editor, const WCHAR* path);

// Keeps a window of 4000 bytes of the text around the last position asked, so walking the
// text costs one fetch per window, not one message per byte.
class DocumentReader {
 public:
  explicit DocumentReader(ISourceEditController& editor) : m_editor(editor) {}
  DocumentReader(const DocumentReader&) = delete;
  DocumentReader& operator=(const DocumentReader&) = delete;

  // The byte at the position; a blank before the text or at and past its end.
  char CharAt(Sci_Position position);
  // The style at the position (asked every time: styles change while the text is walked).
  int StyleAt(Sci_Position position);
  // Loads the window around the position.
  void Fill(Sci_Position position);

 private:
  static constexpr Sci_Position kWindowSize = 4000;

  char m_window[kWindowSize + 1] = {};
  Sci_Position m_startPos = 2147483647;
  Sci_Position m_endPos = 0;
  ISourceEditController& m_editor;
  Sci_Position m_documentLength = -1;
};
