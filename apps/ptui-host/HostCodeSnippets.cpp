#include "HostCodeSnippets.h"

#include <cstdio>

#include "HostUi.h"
#include "duilib/RichEditUI.h"
#include "duilib/UIlib.h"
#include "win32/Win32.h"

namespace host {

namespace {

// The editor component's question whether its text can be changed.
constexpr UINT kEditorGetReadOnly = 2140;

bool RichTextReadOnly(HWND preview) {
  auto* rich = dynamic_cast<DuiLib::CRichEditUI*>(FindNamed(preview, u"edit_preview"));
  return rich && rich->IsReadOnly();
}

}  // namespace

void PrintCodeSnippetWindows() {
  if (ShownWindow(u"TKCodeSnippetDownload")) std::printf("code snippet download window: shown\n");
  HWND preview = ShownWindow(u"TKCodeSnippetPreview");
  if (!preview) return;
  const bool inEditor = NamedVisible(preview, u"srcEdit");
  HWND editor = ::FindWindowExW(preview, nullptr, u"SourceCodeEditCtrls", nullptr);
  const bool readOnly = inEditor ? editor && ::SendMessageW(editor, kEditorGetReadOnly, 0, 0) != 0
                                 : RichTextReadOnly(preview);
  std::printf("code snippet preview window: \"%s\", %s, %s\n",
              NamedText(preview, u"window_title").c_str(), inEditor ? "editor" : "rich text",
              readOnly ? "read-only" : "writable");
}

}  // namespace host
