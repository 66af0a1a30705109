#pragma once
// What a menu row keeps to itself, for tests: the colours its named labels take in the normal
// state.

#include <vector>

#include "mainframe/menus/ListContainerElementUIEx.h"

class CListContainerElementUIExTestApi {
 public:
  static const std::vector<DWORD>& GetNormalColours(const CListContainerElementUIEx& row) {
    return row.GetNormalColours();
  }
};
