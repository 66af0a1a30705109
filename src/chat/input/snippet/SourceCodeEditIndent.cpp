// Automatic indentation as the user types: a closing or opening brace on a blank line goes
// out one level, a new line takes the block's indentation, and in Python a line after a
// colon goes one level in. Only the look-back lines before the caret are read, so a
// keystroke costs the same in a long text as in a short one.
#include "chat/input/snippet/EditorText.h"
#include "chat/input/snippet/SourceCodeEdit.h"

namespace {

constexpr int kPythonDefaultStyle = 0;
constexpr int kPythonCommentLineStyle = 1;
constexpr int kPythonCommentBlockStyle = 12;
constexpr int kPythonOperatorStyle = 10;

// Blanks after code carry the default style, so skipping these three styles also skips spaces and
// trailing comments.
bool IsPythonCommentOrBlank(int style) {
  return style == kPythonDefaultStyle || style == kPythonCommentLineStyle ||
         style == kPythonCommentBlockStyle;
}

// A set with words never matches a typed character. Such languages are handled when the line ends
// instead. The cast keeps a byte above 127 from being compared as a negative number.
bool IsCharacter(int ch, const StyledWordSet& set) {
  return set.IsSingle() && ch == static_cast<unsigned char>(set.words[0]);
}

}  // namespace

// Expects the typed character to be in the text already, with the caret behind it. That is why the
// blank checks end at selectionStart - 1: the brace itself must not count as text.
void CSourceCodeEdit::AutoIndent(int ch) {
  const sptr_t selectionStart = Send(SCI_GETSELECTIONSTART);
  const sptr_t line = Send(SCI_LINEFROMPOSITION, static_cast<uptr_t>(Send(SCI_GETCURRENTPOS)));
  const sptr_t lineStart = Send(SCI_POSITIONFROMLINE, static_cast<uptr_t>(line));
  const int indentSize = static_cast<int>(Send(SCI_GETINDENT));

  if (Send(SCI_GETLEXER) == SCLEX_PYTHON && IntProperty("indent.python.colon", 0) == 1) {
    AutoIndentPythonLineEnd(ch, selectionStart, line, indentSize);
    return;
  }
  // The indentation that the lines above call for; on the first line this is 0.
  int block = ComputeBlockIndent(line - 1);
  // With an indent size of 4, a closing brace below a block opened at column 4 has a block
  // indentation of 8 and goes to 4. With "indent.closing" set, it stays at the level of the
  // block's content.
  if (IsCharacter(ch, m_blockEnd)) {
    if (!m_indentClosing && OnlyBlanksBetween(lineStart, selectionStart - 1))
      SetLineIndent(line, block - indentSize);
  } else if (IsCharacter(ch, m_blockStart)) {
    if (!m_indentOpening && OnlyBlanksBetween(lineStart, selectionStart - 1)) {
      DocumentReader reader(*this);
      // An opening brace moves out only directly below a statement such as "if (x)". That line had
      // pushed the new line one level in, and the brace belongs under the keyword itself.
      if (ClassifyLine(reader, line - 1) == kLineKeywordStart)
        SetLineIndent(line, block - indentSize);
    }
  } else if ((ch == '\r' || ch == '\n') && selectionStart == lineStart) {
    // A closing word such as "end" is not known to be complete until its line ends, so the
    // finished line is corrected now.
    if (!m_indentClosing && !m_blockEnd.IsSingle()) {
      DocumentReader reader(*this);
      const std::vector<std::string> parts = CollectStyledParts(reader, line - 1, m_blockEnd);
      if (!parts.empty() && m_blockEnd.Contains(parts[0])) {
        // The finished line is measured against the lines above it. Its move changes what the new
        // line should follow, so the block indentation is computed again afterwards.
        SetLineIndent(line - 1, ComputeBlockIndent(line - 2) - indentSize);
        block = ComputeBlockIndent(line - 1);
      }
    }
    SetLineIndent(line, block);
  }
}

void CSourceCodeEdit::AutoIndentPythonLineEnd(int ch, sptr_t selectionStart, sptr_t line,
                                              int indentSize) {
  const sptr_t eolMode = Send(SCI_GETEOLMODE);
  const sptr_t eolLength = eolMode == SC_EOL_CRLF ? 2 : 1;
  const int eolCharacter = eolMode == SC_EOL_CR ? '\r' : '\n';
  // Acts once for each line break: in CRLF mode the '\r' is ignored and the '\n' does the work.
  if (ch != eolCharacter) return;
  const sptr_t previousStart = Send(SCI_POSITIONFROMLINE, static_cast<uptr_t>(line - 1));
  int lastStyle = -1;
  int lastCharacter = 0;
  // The last character of the previous line that is neither blank nor comment.
  for (sptr_t p = selectionStart - eolLength - 1; p > previousStart; --p) {
    const int style = static_cast<int>(Send(SCI_GETSTYLEAT, static_cast<uptr_t>(p)) & 0xFF);
    // In "if x:  # note" the comment and the blanks are passed over and the colon is found. A
    // colon inside a string has the string's style, so it does not open a block.
    if (IsPythonCommentOrBlank(style)) continue;
    lastStyle = style;
    lastCharacter = static_cast<int>(Send(SCI_GETCHARAT, static_cast<uptr_t>(p)));
    break;
  }
  const int block = static_cast<int>(Send(SCI_GETLINEINDENTATION, static_cast<uptr_t>(line - 1)));
  if (lastStyle == kPythonOperatorStyle && lastCharacter == ':') {
    SetLineIndent(line, block + indentSize);
  } else if (selectionStart ==
             Send(SCI_GETLINEINDENTPOSITION, static_cast<uptr_t>(line - 1)) + eolLength) {
    // The line was broken inside its leading blanks, so the text moved down still has the rest of
    // its own indentation. Breaking eight blanks after the fourth leaves 4 above and 4 below; the
    // sum of 8 keeps the text in its column.
    SetLineIndent(
        line, block + static_cast<int>(Send(SCI_GETLINEINDENTATION, static_cast<uptr_t>(line))));
  } else {
    SetLineIndent(line, block);
  }
}

// The end is exclusive, and an empty range counts as blank.
bool CSourceCodeEdit::OnlyBlanksBetween(sptr_t start, sptr_t end) {
  for (sptr_t p = start; p < end; ++p) {
    const sptr_t ch = Send(SCI_GETCHARAT, static_cast<uptr_t>(p));
    if (ch != ' ' && ch != '\t') return false;
  }
  return true;
}

// Walks upwards from the given line to the nearest one that ClassifyLine recognises and derives
// the indentation from it. Lines without meaning for blocks are skipped; if none is found within
// the look-back, the line's own indentation is kept.
int CSourceCodeEdit::ComputeBlockIndent(sptr_t line) {
  if (line < 0) return 0;
  const int own = static_cast<int>(Send(SCI_GETLINEINDENTATION, static_cast<uptr_t>(line)));
  // Without any word sets the new line simply copies the indentation above it.
  if (m_statementIndent.words.empty() && m_blockStart.words.empty() && m_blockEnd.words.empty())
    return own;
  const int indentSize = static_cast<int>(Send(SCI_GETINDENT));
  DocumentReader reader(*this);
  const sptr_t first = line - m_statementLookback < 0 ? 0 : line - m_statementLookback;
  for (sptr_t n = line; n >= first; --n) {
    const LineKind kind = ClassifyLine(reader, n);
    if (kind == kLineNone) continue;
    int indent = static_cast<int>(Send(SCI_GETLINEINDENTATION, static_cast<uptr_t>(n)));
    if (kind == kLineBlockStart) {
      if (!m_indentOpening) indent += indentSize;
    } else if (kind == kLineBlockEnd) {
      // Where braces are indented with their content, a closing brace sits one level in, so what
      // follows it goes back out, but not below column 0.
      if (m_indentOpening) indent = indent - indentSize < 0 ? 0 : indent - indentSize;
    } else if (kind == kLineKeywordStart && n == line) {
      // Only a keyword on the line itself indents the next one. After "if (x)" and its single
      // statement, the keyword is found one line further up, and the following line returns to the
      // level of the "if".
      indent += indentSize;
    }
    return indent;
  }
  return own;
}

// Later matches override earlier ones. In "if (x) y();" the statement end cancels the keyword, and
// "} else {" counts as a block start because its last brace decides. The start set is searched in
// text of the end set's style, so both sets need the same style number.
CSourceCodeEdit::LineKind CSourceCodeEdit::ClassifyLine(DocumentReader& reader, sptr_t line) {
  if (line < 0) return kLineNone;
  LineKind kind = kLineNone;
  for (const std::string& part : CollectStyledParts(reader, line, m_statementIndent))
    if (m_statementIndent.Contains(part)) kind = kLineKeywordStart;
  for (const std::string& part : CollectStyledParts(reader, line, m_statementEnd))
    if (m_statementEnd.Contains(part)) kind = kLineNone;
  for (const std::string& part : CollectStyledParts(reader, line, m_blockEnd)) {
    if (m_blockEnd.Contains(part)) kind = kLineBlockEnd;
    if (m_blockStart.Contains(part)) kind = kLineBlockStart;
  }
  return kind;
}

// For a word set each unbroken run of the style is one part; for a single character each matching
// character is a part of its own, so "{{" gives two.
std::vector<std::string> CSourceCodeEdit::CollectStyledParts(DocumentReader& reader, sptr_t line,
                                                             const StyledWordSet& set) {
  std::vector<std::string> parts;
  if (line < 0 || set.words.empty()) return parts;
  const sptr_t start = Send(SCI_POSITIONFROMLINE, static_cast<uptr_t>(line));
  sptr_t end = Send(SCI_POSITIONFROMLINE, static_cast<uptr_t>(line + 1));
  if (start < 0) return parts;
  // There may be no next line to take the end from; the text's end is used then.
  if (end < 0) end = GetLength();
  std::string part;
  for (sptr_t p = start; p < end; ++p) {
    if (reader.StyleAt(p) == set.style) {
      part += reader.CharAt(p);
      if (!set.IsSingle()) continue;
    }
    if (!part.empty()) parts.push_back(std::move(part));
    // A string that was moved from has no defined content, so it is cleared before it collects the
    // next part.
    part.clear();
  }
  if (!part.empty()) parts.push_back(std::move(part));
  return parts;
}

// A negative indentation is ignored, so callers may subtract a level without checking.
void CSourceCodeEdit::SetLineIndent(sptr_t line, int indent) {
  if (indent < 0) return;
  const sptr_t oldStart = Send(SCI_GETSELECTIONSTART);
  const sptr_t oldEnd = Send(SCI_GETSELECTIONEND);
  sptr_t selStart = oldStart;
  sptr_t selEnd = oldEnd;
  const sptr_t before = Send(SCI_GETLINEINDENTPOSITION, static_cast<uptr_t>(line));
  Send(SCI_SETLINEINDENTATION, static_cast<uptr_t>(line), indent);
  const sptr_t after = Send(SCI_GETLINEINDENTPOSITION, static_cast<uptr_t>(line));
  // Keeps a position with its text when the blanks before it change. If the indentation end moves
  // from 14 to 18, position 14 becomes 18 and 13 stays. If it moves from 18 to 14, position 20
  // becomes 16, and 16, which lay in the removed blanks, becomes 14.
  auto follow = [&](sptr_t& position) {
    if (after > before) {
      if (position >= before) position += after - before;
    } else if (after < before && position >= after) {
      position = position >= before ? position - (before - after) : after;
    }
  };
  follow(selStart);
  follow(selEnd);
  if (selStart != oldStart || selEnd != oldEnd)
    Send(SCI_SETSEL, static_cast<uptr_t>(selStart), selEnd);
}
