#pragma once
#include <string>
#include <string_view>

// RFC 3986 percent-encoding of one query key or value, one mail field: every byte but the
// unreserved letters, digits and "-._~" becomes "%XX". `keep` lists further bytes left as
// they are ("@" in a mail address).
std::string PercentEncode(std::string_view text, std::string_view keep = {});

// The reverse; a "%" not followed by two hex digits stays as it is.
std::string PercentDecode(std::string_view text);
