#pragma once
// What the flow layout with item selection keeps to itself, for tests: the index of its
// selected item. The product does not read it back through the layout.

#include "chat/input/TextEditStyleLayoutUI.h"

class TextEditStyleLayoutUITestApi {
 public:
  static int GetSelectedIndex(const CTextEditStyleLayoutUI& flow) {
    return flow.GetSelectedIndex();
  }
};
