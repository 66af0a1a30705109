#pragma once
// What the app card tests read of a card row and its sections: the controls the card built.

#include <vector>

#include "chat/items/AppTemplateMsgItemUI.h"
#include "chat/items/cards/AppTemplateContentUI.h"
#include "chat/items/cards/AppTemplateSubBody.h"
#include "skarn/VerticalSideBarUI.h"

class AppCardTestApi {
 public:
  explicit AppCardTestApi(CAppTemplateMsgItemUI* card) : m_card(card) {}

  std::vector<CAppTemplateSubBody*> Sections() const { return m_card->Sections(); }
  CMarkdownUIRichEdit* Header() const { return m_card->m_pEditHeader; }
  CMarkdownUIRichEdit* SubHeader() const { return m_card->m_pEditSubHeader; }
  DuiLib::CContainerUI* Body() const { return m_card->m_pContainerBody; }
  Skarn::CVerticalSideBarUI* BodySideBar() const { return m_card->m_pBodySideBar; }

  static CAppTemplateContentUI* Column(CAppTemplateSubBody* section) {
    return section->m_pContents;
  }
  static Skarn::CVerticalSideBarUI* SideBar(CAppTemplateSubBody* section) {
    return section->m_pSideBar;
  }

 private:
  CAppTemplateMsgItemUI* m_card;
};
