#pragma once
// The code editor's coloured text as Rich Text Format: the "._rtf" part of a snippet
// package, which receivers without the code editor load into a rich edit. It carries the
// colours, bold and italic of every style in one font size. Options come from the editor's
// property set: "export.rtf.tabsize" (over "tabsize"), "export.rtf.wysiwyg" (default 1: each
// style's own font), "export.rtf.font.face", "export.rtf.font.size", "character.set" and
// "export.rtf.tabs".
//
// Definitions and text come from outside the module, so: a colour that is not "#" and six
// hexadecimal digits is written as the default style's, font names lose the characters
// that would end their table entry ("{", "}", "\" and ";"), and a byte sequence that is no
// valid UTF-8 character (or names one past U+10FFFF) is written as "?".

#include <cstddef>
#include <string>
#include <vector>

#include "chat/input/snippet/ISourceEditController.h"
#include "win32/WinTypes.h"

// Renders the text up to `end` (below 0: the whole text) into `out`; false only for a null
// editor. The editor's annotations are removed and its whole text styled first.
bool ExportSnippetRtf(ISourceEditController* editor, std::string& out, Sci_Position end = -1);

// Renders into memory and writes it in one piece to the file (opened first, by its narrow
// path): true when the file opened, took every byte and closed. A null editor writes no file.
bool SaveSnippetRtf(ISourceEditController* editor, const WCHAR* path, Sci_Position end = -1);

// The control words of `next` that differ from `last` at the same place, followed by a
// blank; empty when none differ. A control word runs from a backslash to the next one.
std::string RtfStyleChange(const std::string& last, const std::string& next);

// The index of the first entry equal to the text with ASCII letters compared without case;
// the list's size when none is.
size_t IndexOfNoCase(const std::vector<std::string>& list, const std::string& text);
