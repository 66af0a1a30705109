#pragma once
// What the file card tests read of a card and do to it: its controls, badge and percent, a
// click on its body and a name set as the backend would give it.

#include "chat/items/ChatFileItem.h"
#include "chat/items/FileStatusIcon.h"
#include "duilib/UIlib.h"

class CChatFileItemTestApi {
 public:
  explicit CChatFileItemTestApi(CChatFileItem* card) : m_card(card) {}

  DuiLib::CContainerUI* Card() const { return m_card->m_pCard; }
  DuiLib::CLabelUI* NameLabel() const { return m_card->m_pNameLabel; }
  DuiLib::CLabelUI* InfoLabel() const { return m_card->m_pInfoLabel; }
  DuiLib::CLabelUI* SizeLabel() const { return m_card->m_pSizeLabel; }
  DuiLib::CProgressUI* Progress() const { return m_card->m_pProgress; }
  CFileStatusIcon* Badge() const { return m_card->m_pBadge; }
  int GetProgress() const { return m_card->GetProgress(); }
  DuiLib::CButtonUI* MoreButton() const { return m_card->m_pMoreButton; }
  DuiLib::CButtonUI* PauseButton() const { return m_card->m_pPauseButton; }
  DuiLib::CButtonUI* ResumeButton() const { return m_card->m_pResumeButton; }
  DuiLib::CButtonUI* CancelButton() const { return m_card->m_pCancelButton; }
  void Click() const { m_card->OnBodyClick(); }
  void SetFileName(const WCHAR* name) const { m_card->SetFileName(name); }

 private:
  CChatFileItem* m_card;
};
