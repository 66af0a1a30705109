#pragma once
// The code editor's text, coloured by its current language, as an XHTML file (the "._html"
// part of a snippet package). Every run of text in one style is a span with its font size
// and colours inline, so the file needs no style sheet. Options come from the editor's
// property set: "tabsize", "export.html.wysiwyg" (default 1: blanks and line breaks kept
// visible), "export.html.tabs" (without wysiwyg: write tab characters) and
// "export.html.styleused" (look up only the styles the text uses).
//
// Style definitions come from the property file: a colour that is not "#" and six
// hexadecimal digits is written as the default style's (or black on white), so no
// definition can put its own text into the markup.

#include <cstdio>
#include <string>

#include "chat/input/snippet/ISourceEditController.h"
#include "win32/WinTypes.h"

// Style numbers of the editor: 0-255.
constexpr int kSnippetStyleCount = 256;

// False for a null editor or a file that cannot be opened, written whole or closed. The
// editor's annotations are removed and its whole text styled first.
bool ExportSnippetHtml(ISourceEditController* editor, const WCHAR* path);

// The tab width of an export option: below 1 is taken as 4, and widths past 256 columns
// (which no editor shows) as 256, so that one tab cannot expand into millions of blanks.
int SnippetExportTabWidth(int width);

// The export file, opened by its narrow path for writing ("wb+"); null when it cannot be.
FILE* OpenSnippetExportFile(const WCHAR* path);
// Writes the text whole and closes the file: true only when every byte went out and the
// close succeeded.
bool FinishSnippetExportFile(FILE* file, const std::string& text);
