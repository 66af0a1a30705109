#pragma once
// What the module made of the code editor component, for a reader outside the module (a
// host's report): the object the host holds answers it. Only virtual calls, so the reader
// needs no symbol of the module.

#include <string>

class ICodeEditorComponentFacts {
 public:
  struct Component {
    bool loaded = false;
    // The loaded file's version "a.b.c.d", its folder with a trailing backslash, and the
    // property file the base property set was read from.
    std::u16string version;
    std::u16string folder;
    std::u16string propertiesPath;
  };
  // Loads the component when it is not loaded yet, as every user of the editor does first;
  // only `loaded` is set while it cannot be loaded.
  virtual Component GetCodeEditorComponent() = 0;

 protected:
  ~ICodeEditorComponentFacts() = default;
};
