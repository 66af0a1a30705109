/*
 * Moves the editor's text to and from files as raw bytes, without converting encoding or line
 * ends, and gives exporters buffered access to single characters. DocumentReader keeps one window
 * of the text and refills it when a position falls outside.
 */
#include "chat/input/snippet/EditorText.h"

#include <cstdio>
#include <memory>
#include <new>

#include "win32/WideCrt.h"

bool SaveEditorText(ISourceEditController* editor, const WCHAR* path) {
  if (!editor || !path) return false;
  const sptr_t length = editor->GetLength();
  if (length < 0) return false;
  // One byte more for the terminating zero: a text of 10 bytes needs 11 here, and 10 go to the
  // file.
  std::unique_ptr<char[]> text(new (std::nothrow) char[static_cast<size_t>(length) + 1]);
  if (!text) return false;
  text[0] = 0;
  editor->SendPointer(SCI_GETTEXT, static_cast<uptr_t>(length) + 1, text.get());
  FILE* file = nullptr;
  // Opening empties an existing file, so it waits until the text has been fetched.
  if (_wfopen_s(&file, path, u"wb+") != 0 || !file) return false;
  const size_t written = fwrite(text.get(), 1, static_cast<size_t>(length), file);
  // Closing flushes buffered bytes, so a full disk may show only here.
  const bool closed = fclose(file) == 0;
  return written == static_cast<size_t>(length) && closed;
}

bool LoadEditorText(ISourceEditController& editor, const WCHAR* path) {
  if (!path) return false;
  FILE* file = nullptr;
  // Read-only: a file the user may only read (a dropped one, a draft) loads all the same.
  if (_wfopen_s(&file, path, u"rb") != 0 || !file) return false;
  bool ok = false;
  long size = -1;
  if (fseek(file, 0, SEEK_END) == 0) size = ftell(file);
  if (size >= 0 && fseek(file, 0, SEEK_SET) == 0) {
    std::unique_ptr<char[]> text(new (std::nothrow) char[static_cast<size_t>(size) + 1]);
    if (text) {
      const size_t read = fread(text.get(), 1, static_cast<size_t>(size), file);
      text[read] = 0;
      // What was read goes in even when the read fell short, as the editor showed it.
      editor.SendPointer(SCI_SETTEXT, 0, text.get());
      ok = read == static_cast<size_t>(size);
    }
  }
  const bool closed = fclose(file) == 0;
  return ok && closed;
}

char DocumentReader::CharAt(Sci_Position position) {
  if (position < m_startPos || position >= m_endPos) Fill(position);
  // Still outside after a refill means outside the document, which reads as a blank.
  if (position < m_startPos || position >= m_endPos) return ' ';
  return m_window[position - m_startPos];
}

int DocumentReader::StyleAt(Sci_Position position) {
  return static_cast<int>(m_editor.Send(SCI_GETSTYLEAT, static_cast<uptr_t>(position)) & 0xFF);
}

void DocumentReader::Fill(Sci_Position position) {
  // Asked once and kept; a reader does not notice later edits.
  if (m_documentLength == -1) m_documentLength = m_editor.Send(SCI_GETTEXTLENGTH);
  // Starts 500 before the position so that short steps back need no refill: position 2000 starts
  // at 1500, position 200 at 0. Near the end the window is moved back to stay full.
  Sci_Position start = position - 500;
  if (position + kWindowSize - 500 > m_documentLength) start = m_documentLength - kWindowSize;
  if (start < 0) start = 0;
  Sci_Position end = start + kWindowSize;
  if (end > m_documentLength) end = m_documentLength;
  if (end < start) end = start;
  m_startPos = start;
  m_endPos = end;
  // This replaces the editor's current target range, so callers cannot rely on one set earlier.
  m_editor.Send(SCI_SETTARGETRANGE, static_cast<uptr_t>(start), end);
  m_editor.SendPointer(SCI_GETTARGETTEXT, 0, m_window);
  m_window[end - start] = 0;
}
