// The message panel's code-snippet button.

#include "chat/input/snippet/SourceCodeEditMgr.h"
#include "chat/messages/panel/ChatMsgPanel.h"
#include "duilib/UIlib.h"
#include "module/YLWndContainer.h"

namespace {

constexpr int kSnippetNewMode = 1;

}  // namespace

void CChatMsgPanel::OnCodeSnippetClick() {
  if (!CheckNewChatRecipient()) return;
  const HWND owner = m_pPaintManager ? m_pPaintManager->GetPaintWindow() : nullptr;
  CYLWndContainer* windows = CYLWndContainer::GetInstance();
  if (GetSourceCodeEditMgr().EnsureLoaded())
    windows->ShowCodeSnippetEditWnd(owner, kSnippetNewMode, m_strSessionId, Vrel::CStringW(),
                                    Vrel::CStringW(), Vrel::CStringW(), Vrel::CStringW(),
                                    Vrel::CStringW(), nullptr);
  else
    windows->ShowCodeSnippetDownloadWnd(owner, m_strSessionId, Vrel::CStringW(), Vrel::CStringW());
}
