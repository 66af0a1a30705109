#pragma once
// The HTML subset a rich edit loads as content: paragraphs (<p>), line breaks (<br>),
// bold (<b>, <strong>), italic (<i>, <em>), underline (<u>) and links (<a href="...">).
// Entities &amp; &lt; &gt; &quot; &apos; &#39; &nbsp; and numeric ones are decoded. Every
// other tag is dropped with its attributes, and the contents of <script>, <style>, <head>
// and <title> with it; nothing a tag names (an image, a file, a style sheet) is loaded.
// Runs of white space become one space, as a browser shows them.

#include <string>
#include <string_view>
#include <vector>

namespace DuiLib {

struct THtmlSubsetSpan {
  long start = 0;  // positions in the text, UTF-16 units
  long end = 0;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  int link = -1;  // index into the links, or -1
};

struct THtmlSubset {
  std::u16string text;                 // paragraphs end in '\r'
  std::vector<THtmlSubsetSpan> spans;  // ordered, not overlapping, only formatted stretches
  std::vector<std::u16string> links;   // each link's address as written, in order of appearance
};

THtmlSubset ParseHtmlSubset(std::u16string_view html);

}  // namespace DuiLib
