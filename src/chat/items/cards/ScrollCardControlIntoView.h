#pragma once
// Scrolls the message list that holds an app card so that a control of the card (one that
// just took the keyboard focus) is in view; nothing outside a card.

namespace DuiLib {
class CControlUI;
}  // namespace DuiLib

void ScrollCardControlIntoView(DuiLib::CControlUI* control);
