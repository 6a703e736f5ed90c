// Base64 decoding of data embedded in engine files (particle pictures, tile map layers).
#pragma once

#include <string>
#include <string_view>

namespace engine {

// Standard alphabet (RFC 4648). Spaces, tabs and line breaks are skipped; "=" may only close the text.
// False, with out unspecified, on any other byte, a byte after the padding, or a dangling single
// character.
bool decodeBase64(std::string_view in, std::string& out);

}  // namespace engine
