/*
 * Climbs from the control to the card around it, takes the card's parent as the scrolling body and
 * moves that body by the distance the control sticks out.
 */
#include "chat/items/cards/ScrollCardControlIntoView.h"

#include "chat/items/AppTemplateMsgItemUI.h"
#include "duilib/UIlib.h"

void ScrollCardControlIntoView(DuiLib::CControlUI* control) {
  if (!control) return;
  DuiLib::CControlUI* card = control->GetParent();
  while (card && !dynamic_cast<CAppTemplateMsgItemUI*>(card)) card = card->GetParent();
  if (!card) return;
  auto* body = dynamic_cast<DuiLib::CContainerUI*>(card->GetParent());
  if (!body) return;
  SIZE scroll = body->GetScrollPos();
  const RECT rc = control->GetPos();
  const RECT view = body->GetPos();
  // A control ending at 620 in a view ending at 600 scrolls down by 20; the top is tested only
  // when the bottom fits.
  if (rc.bottom - rc.top > view.bottom - rc.top) scroll.cy += rc.bottom - view.bottom;
  else if (rc.top < view.top) scroll.cy -= view.top - rc.top;
  else return;
  body->SetScrollPos(scroll);
}
