#include "account/signin/EmailAddress.h"

namespace {

bool IsAlnum(char16_t c) {
  return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
}

bool IsAtomChar(char16_t c) {
  if (IsAlnum(c)) return true;
  switch (c) {
    case u'!':
    case u'#':
    case u'$':
    case u'%':
    case u'&':
    case u'\'':
    case u'*':
    case u'+':
    case u'/':
    case u'=':
    case u'?':
    case u'^':
    case u'_':
    case u'`':
    case u'{':
    case u'|':
    case u'}':
    case u'~':
    case u'-': return true;
    default: return false;
  }
}

bool IsLabelChar(char16_t c) { return IsAlnum(c) || c == u'-'; }

// Where the scan stands: before or inside a local atom, before or inside the first domain
// label, before or inside a later label. Only "inside a later label" accepts.
enum class State { kAtomStart, kAtom, kLabelStart, kLabel, kNextLabelStart, kNextLabel };

}  // namespace

bool IsValidEmailAddress(std::u16string_view text) {
  State state = State::kAtomStart;
  for (char16_t c : text) {
    switch (state) {
      case State::kAtomStart:
        if (!IsAtomChar(c)) return false;
        state = State::kAtom;
        break;
      case State::kAtom:
        if (c == u'.') state = State::kAtomStart;
        else if (c == u'@') state = State::kLabelStart;
        else if (!IsAtomChar(c)) return false;
        break;
      case State::kLabelStart:
        if (!IsLabelChar(c)) return false;
        state = State::kLabel;
        break;
      case State::kLabel:
      case State::kNextLabel:
        if (c == u'.') state = State::kNextLabelStart;
        else if (!IsLabelChar(c)) return false;
        break;
      case State::kNextLabelStart:
        if (!IsLabelChar(c)) return false;
        state = State::kNextLabel;
        break;
    }
  }
  return state == State::kNextLabel;
}
