#pragma once
// One decorated character range of a rich edit: what it points at and where it stands.
// The edit that registered it owns it in its list (CMarkdownUIRichEdit::AddSegment).

#include "duilib/DuiString.h"

struct RichTextSegment {
  // Card text: 1 link (a web address or a detected number), 2 phone number, 3 e-mail
  // address, 5 contact, 6 mention (a JID or "all"), 7 inline image. Message text: 0 an
  // unresolved mention or plain link, 1 person, 2 channel, 3 group or everyone. 0 when reset.
  int kind = 0;
  int start = 0;
  int end = 0;  // one past the last character
  // What the user sees; a contact's starts with "@".
  DuiLib::CDuiString text;
  // What it points at: the address, number, JID, "all" or the image's address.
  DuiLib::CDuiString link;
};
