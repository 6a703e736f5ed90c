// Base64 (RFC 4648, standard alphabet, padded) encoding and lenient decoding.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

std::string encodeBase64(const unsigned char* data, std::size_t length);
inline std::string encodeBase64(std::string_view bytes) {
    return encodeBase64(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
}
// The bytes of the text up to the first "=" or character outside the alphabet; a last group of
// two or three characters gives one or two bytes, a single leftover character nothing.
std::string decodeBase64(std::string_view text);
