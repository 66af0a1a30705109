#pragma once
// What the key-value row keeps to itself, for tests: its kind and event handler, its key
// label and value edit, and the value's link switch.

#include "controls/KVHLayoutUI.h"

class KVHLayoutUITestApi {
 public:
  static void SetRowKind(CKVHLayoutUI& object, int kind) { object.SetRowKind(kind); }
  static void SetEventHandler(CKVHLayoutUI& object, IKVHLayoutUIEventHandler* handler) {
    object.SetEventHandler(handler);
  }
  static DuiLib::CLabelUI* GetKeyLabel(const CKVHLayoutUI& object) { return object.GetKeyLabel(); }
  static Skarn::CLinkRichEditUI* GetValueEdit(const CKVHLayoutUI& object) {
    return object.GetValueEdit();
  }
  static void SetValueEnableLink(CKVHLayoutUI& object, bool enable) {
    object.SetValueEnableLink(enable);
  }
};
