#pragma once
// One editor of the component: a UTF-8 byte buffer with a style per byte, line starts,
// target and selection, indentation settings and the view settings as recorded state. It
// answers the component's messages and raises its notifications through the window it
// serves (WM_NOTIFY to the window's parent), for edits asked by messages and its own.

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "CodeLexer.h"
#include "win32/Scintilla.h"
#include "win32/WinTypes.h"

class CodeEditor {
 public:
  explicit CodeEditor(HWND hwnd) : hwnd_(hwnd) {}

  sptr_t Message(unsigned int message, uptr_t wParam, sptr_t lParam);

  // Typing and pasting by the user.
  void TypeCharacter(char32_t ch);
  void Paste();
  // The selection as text on the clipboard; false when there is none or it failed.
  bool CopySelection();
  void DeleteBack();
  void MagnifyBy(int step);
  // Draws the lines in view, each run of one style in that style's font and colours, over
  // the default style's background.
  void Paint(HDC dc, const RECT& client) const;

  // The last values given to a recorded setting: for indexed settings (a style, a margin)
  // by the index in wParam; false when never set.
  bool RecordedSetting(unsigned int message, uptr_t index, sptr_t* value) const;
  bool LastSetting(unsigned int message, uptr_t* wParam, sptr_t* lParam) const;
  // How often a style message was given for a style number, also one past the last style
  // (which changes nothing).
  int StyleCallCount(unsigned int message, uptr_t style) const;
  // The next call of `message` does nothing but set the status, as a failing call would.
  void FailNext(unsigned int message, int status) {
    failMessage_ = message;
    failStatus_ = status;
  }

 private:
  // Inserts bytes at pos, asking the parent first when it wants SC_MOD_INSERTCHECK; false
  // when nothing was inserted (read-only, or the handler emptied the insertion).
  bool Insert(size_t pos, std::string text);
  void Delete(size_t pos, size_t length);
  // False when nothing was inserted (the selection may still have gone).
  bool ReplaceSelection(const std::string& text);
  void Notify(SCNotification* scn);
  void NotifySavePoint(bool reached);
  // Line starts follow CR LF, a CR alone and an LF alone. After the old bytes
  // [pos, pos + removed) became `added` new ones.
  bool IsLineStart(size_t pos) const;
  void UpdateLineStarts(size_t pos, size_t removed, size_t added);
  // The bytes of the whole UTF-8 character at `at`; 0 for a byte that starts none (a
  // continuation byte, a broken or cut sequence).
  size_t Utf8Width(size_t at) const;
  // The start of the character that `at` lies inside; `at` itself when it starts one (or
  // starts no whole character, or the code page is not UTF-8).
  size_t CharacterStart(size_t at) const;
  sptr_t PositionAfter(sptr_t pos) const;
  sptr_t PositionBefore(sptr_t pos) const;
  void NotifyModified(int type, size_t pos, const char* text, size_t length, sptr_t lines);
  void ColouriseLines(size_t start, size_t end);
  void SetMagnification(int magnification);
  sptr_t LineFromPosition(size_t pos) const;
  size_t LineStart(sptr_t line) const;
  size_t LineEnd(sptr_t line) const;  // before the line's end of line
  size_t Clamp(sptr_t pos) const;
  int LineIndentation(sptr_t line) const;
  void SetLineIndentation(sptr_t line, int indentation);
  // The bytes and a terminating zero into `out` (when given); the byte count.
  sptr_t CopyOut(const std::string& bytes, char* out) const;
  // The bytes alone, without a zero after them.
  sptr_t CopyBytes(const std::string& bytes, char* out) const;
  sptr_t TextWidth(int style, const char* text) const;
  sptr_t StyleMessage(unsigned int message, uptr_t wParam, sptr_t lParam);

  HWND hwnd_;
  std::string text_;
  std::vector<uint8_t> styles_;
  std::vector<size_t> lineStarts_{0};
  size_t caret_ = 0;
  size_t anchor_ = 0;
  size_t targetStart_ = 0;
  size_t targetEnd_ = 0;
  size_t styleAt_ = 0;
  bool readOnly_ = false;
  bool savePoint_ = true;
  int codePage_ = SC_CP_UTF8;
  int eolMode_ = SC_EOL_CRLF;
  int tabWidth_ = 8;
  int indent_ = 0;
  bool useTabs_ = true;
  int status_ = SC_STATUS_OK;
  unsigned int failMessage_ = 0;
  int failStatus_ = SC_STATUS_OK;
  int modEventMask_ = SC_MODEVENTMASKALL;
  int magnification_ = 0;
  int lexer_ = SCLEX_CONTAINER;
  std::string lexerLanguage_;
  CodeLexer lexerWords_;
  // Set only while the parent is asked about an insertion.
  std::string* pendingInsertion_ = nullptr;
  std::map<std::pair<unsigned int, uptr_t>, sptr_t> indexed_;
  std::map<unsigned int, std::pair<uptr_t, sptr_t>> last_;
  std::map<std::pair<unsigned int, uptr_t>, int> styleCalls_;
  std::map<std::string, std::string> properties_;
};
