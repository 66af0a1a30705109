// The edit window's package: the four parts of the snippet written into a fresh work folder
// and zipped beside them.

#include "chat/input/snippet/CodeSnippetEditWnd.h"
#include "chat/input/snippet/EditorText.h"
#include "chat/input/snippet/SnippetDescription.h"
#include "chat/input/snippet/SnippetHtmlExport.h"
#include "chat/input/snippet/SnippetPackage.h"
#include "chat/input/snippet/SnippetRtfExport.h"
#include "chat/input/snippet/SourceCodeEdit.h"
#include "chat/services/ChatDataManager.h"
#include "host/IYLPTAppAPI.h"
#include "module/ModuleAccessors.h"

namespace {

constexpr WCHAR kEditWindowOriginTag[] = u"From=Win";

}  // namespace

bool CCodeSnippetEditWnd::BuildPackage(Vrel::CStringW& packagePath) {
  // Without an editor there is nothing to send: no package counts as built.
  if (!m_editor) return false;
  IYLPTAppAPI* app = GetPTAppAPI();
  IAppUtility* utility = app ? app->GetAppUtility() : nullptr;
  CChatDataManager* data = GetChatDataManager();
  if (!GetKavoMessenger() || !utility || !data) return false;
  const Vrel::CStringW folder = data->MakeCodeSnippetWorkDir();
  const SnippetPackagePaths paths =
      MakeSnippetPackagePaths(folder, TitleText(), m_editor->GetCodeType());
  if (paths.package.IsEmpty()) return false;

  // Every part is written even after one failed: the build then reports false as a whole.
  const bool rtfOk = SaveSnippetRtf(m_editor, paths.rtf.GetString(), m_editor->GetLength());
  const bool htmlOk = ExportSnippetHtml(m_editor, paths.html.GetString());
  const bool textOk = SaveEditorText(m_editor, paths.source.GetString());
  CodeSnippetDescription description;
  description.description = kEditWindowOriginTag;
  description.type = SelectedLanguageName();
  description.totalLines = static_cast<uint32_t>(m_editor->Send(SCI_GETLINECOUNT));
  const bool descriptionOk = WriteSnippetDescription(paths.properties.GetString(), description);
  packagePath = paths.package;
  const bool zipped = ZipSnippetPackage(utility, paths);
  const bool ok = rtfOk && htmlOk && textOk && descriptionOk && zipped;
  if (ok) MarkSaved();
  return ok;
}
