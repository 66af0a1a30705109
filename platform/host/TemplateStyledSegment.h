#pragma once
// One styled piece of an app card's text as the backend fills it: the characters, what they
// link to (at most one kind is meant; the first non-empty field in the order below decides),
// and the effects laid on them. A piece whose continues flag is set goes on the link the
// piece before it opened.

#include "vadorar/StringT.h"

namespace ns_kavo_messager {

struct TemplateStyledSegment {
  Vrel::CStringW text;
  Vrel::CStringW linkUrl;
  Vrel::CStringW phoneNumber;
  Vrel::CStringW email;
  Vrel::CStringW mentionJid;
  Vrel::CStringW contactJid;
  Vrel::CStringW imageUrl;
  Vrel::CStringW imageText;
  int italic = 0;
  int bold = 0;
  int strike = 0;
  int code = 0;
  // Greater than 0: the paragraph the piece stands in is indented.
  int indentLevel = 0;
  int mentionAll = 0;
  int continues = 0;
};

}  // namespace ns_kavo_messager
