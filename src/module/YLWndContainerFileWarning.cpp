// The warning the message lists show before a file of a flagged type is opened or saved.

#include "account/dialogs/SimpleDlgParams.h"
#include "chat/ResourceIds.h"
#include "chat/info/FileOpenWarningParam.h"
#include "chat/input/ChatFileNames.h"
#include "module/ModuleAccessors.h"
#include "module/ResourceIds.h"
#include "module/ResourceText.h"
#include "module/YLWndContainer.h"

void CYLWndContainer::ShowFileOpenWarning(const FileOpenWarningParam& param) {
  if (!GetSessionService()) return;
  tagSimpleDlgParams params;
  params.owner = GetMainFrameHwnd();
  params.caption = module_res::Text(module_res::kStringCaption);
  params.title = module_res::Text(chat_res::kStringFileOpenWarningTitle);
  // The name is another user's: shown without markup and cut to a length the dialog holds.
  params.description = module_res::Formatted(chat_res::kStringFileOpenWarningText,
                                             ShortenedFileName(param.fileName).GetString());
  params.okText = module_res::Text(module_res::kStringOk);
  ShowSimpleMessageDialog(params);
}
