#pragma once
// The shape of an e-mail address: one or more dot-separated atoms of ASCII letters, digits
// and !#$%&'*+/=?^_`{|}~- before a single "@", then two or more dot-separated labels of
// letters, digits and "-". Checked in one pass with no backtracking, since it runs on every
// key typed into the user-name edit.

#include <string_view>

bool IsValidEmailAddress(std::u16string_view text);
