#pragma once
// The messenger face of the module class: each event is copied into a small record and
// sent (or posted) to the hub under a fixed id; the listeners do the work.

#include "host/IKavoMessengerUI.h"

class CYLPTUIMessengerSink : public ns_kavo_messager::IKavoMessengerUI {
 public:
  // Overrides of the operations the module handles go here.
};
