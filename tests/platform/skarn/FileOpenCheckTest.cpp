// Which received files the shell may open by their own type.

#include <gtest/gtest.h>

#include <algorithm>

#include "skarn/FileOpenCheck.h"

namespace {

TEST(FileOpenCheckTest, DocumentsOpenProgramsScriptsAndShortcutsDoNot) {
  struct Row {
    const char* name;
    const char16_t* file;
    bool valid;
  } rows[] = {
      {"a document", u"slides.pdf", true},
      {"a picture in a folder", u"C:\\Users\\kim\\Downloads\\photo.JPG", true},
      {"several dots", u"report.final.docx", true},
      {"a program", u"setup.exe", false},
      {"a program in capitals", u"SETUP.EXE", false},
      {"a script", u"run.bat", false},
      {"a script of the shell", u"tool.ps1", false},
      {"a shortcut", u"C:\\Users\\kim\\Desktop\\notes.lnk", false},
      {"trailing dots and blanks", u"invoice.exe. . ", false},
      {"no extension", u"README", false},
      {"a dot at the end only", u"name.", false},
      {"a dot in the folder only", u"C:\\dir.d\\README", false},
      {"a forward slash folder", u"dir/run.cmd", false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(Skarn::IsFileExtOpenValid(row.file), row.valid);
  }
  EXPECT_FALSE(Skarn::IsFileExtOpenValid(nullptr));
}

}  // namespace
