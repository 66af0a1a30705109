#pragma once
// Which link addresses the link edits let go on to the shell. Message text comes from other
// people: an address that names a scheme is opened only for web pages and mail; any other
// scheme ("file:", "javascript:", a registered handler's) is dropped. An address without a
// scheme (a bare host name, an e-mail address) is left to the opener, which reads it as a
// web page or mail.

#include <string_view>

bool IsOpenableLinkAddress(std::u16string_view address);
