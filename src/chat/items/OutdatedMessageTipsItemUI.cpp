#include "chat/items/OutdatedMessageTipsItemUI.h"

#include "chat/services/ChatDataManager.h"
#include "duilib/LabelUI.h"
#include "module/ModuleAccessors.h"

COutdatedMessageTipsItemUI::COutdatedMessageTipsItemUI(DuiLib::CPaintManagerUI*,
                                                       DuiLib::IDialogBuilderCallback*) {}

void COutdatedMessageTipsItemUI::Refresh() {
  bool shown = false;
  m_text.Empty();
  if (CChatDataManager* data = GetChatDataManager()) data->BuildOutdatedMessagesTip(m_text, shown);
  ShowLine(m_text);
  // The tip carries its learn-more link as markup.
  if (auto* label = dynamic_cast<DuiLib::CLabelUI*>(GetLineControl())) label->SetShowHtml(true);
  SetVisible(m_visibleFlag == 1 && shown && !m_text.IsEmpty());
}
