#pragma once
// Which link addresses the link edits let go on to the shell. Message text comes from other
// people: an address that names a scheme is opened only for web pages and mail; any other
// scheme ("file:", "javascript:", a registered handler's) is dropped. An address without a
// scheme (a bare host name, an e-mail address) is left to the opener, which reads it as a
// web page or mail.

#include <string_view>

#include "vadorar/StringT.h"

bool IsOpenableLinkAddress(std::u16string_view address);
// The mail draft link of an e-mail address: "mailto:" and the address's UTF-8 bytes
// percent-encoded, so no character of a sender's text (a "&", a "?", a line break) reaches
// the mail client as a part of the link. The form encoding's "+" for a blank becomes "%20",
// which a mail client would otherwise keep as a plus sign.
Vrel::CStringW MailtoLinkOfAddress(const Vrel::CStringW& address);
