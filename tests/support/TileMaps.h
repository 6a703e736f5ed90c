// Builds TMX map texts for tests: layer data in every encoding the reader takes, and whole small maps.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <zlib.h>

#include "shell/util/Base64.h"

namespace testsupport {

// zlib (windowBits 15) or gzip (31) data of the bytes.
inline std::string deflated(const std::string& in, bool gzip) {
    z_stream z{};
    deflateInit2(&z, 9, Z_DEFLATED, gzip ? 31 : 15, 8, Z_DEFAULT_STRATEGY);
    std::string out(deflateBound(&z, static_cast<uLong>(in.size())) + 32, '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
    z.avail_in = static_cast<uInt>(in.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    deflate(&z, Z_FINISH);
    out.resize(z.total_out);
    deflateEnd(&z);
    return out;
}

// The GIDs as the file's little-endian 32-bit words.
inline std::string gidBytes(const std::vector<std::uint32_t>& gids) {
    std::string bytes;
    for (std::uint32_t g : gids)
        for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<char>((g >> shift) & 0xff));
    return bytes;
}

// A <data> element in one of the forms "csv", "base64", "zlib", "gzip" or "xml" (<tile> children).
inline std::string tmxData(const std::vector<std::uint32_t>& gids, const std::string& form) {
    if (form == "csv") {
        std::string text;
        for (std::size_t i = 0; i < gids.size(); ++i) text += (i ? "," : "\n") + std::to_string(gids[i]);
        return "<data encoding=\"csv\">" + text + "\n</data>";
    }
    if (form == "xml") {
        std::string text;
        for (std::uint32_t g : gids) text += "<tile gid=\"" + std::to_string(g) + "\"/>";
        return "<data>" + text + "</data>";
    }
    if (form == "base64") return "<data encoding=\"base64\">\n   " + encodeBase64(gidBytes(gids)) + "\n</data>";
    const bool gzip = form == "gzip";
    return "<data encoding=\"base64\" compression=\"" + form + "\">" + encodeBase64(deflated(gidBytes(gids), gzip)) +
           "</data>";
}

// A map of width x height tiles of 64 x 32 pixels with one tile set of 16 tiles ("tiles.png") and the
// layers given as whole <layer> elements.
inline std::string tmxMap(int width, int height, const std::string& layers,
                          const std::string& orientation = "isometric") {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<map version=\"1.0\" orientation=\"" + orientation +
           "\" width=\"" + std::to_string(width) + "\" height=\"" + std::to_string(height) +
           "\" tilewidth=\"64\" tileheight=\"32\">\n"
           " <tileset firstgid=\"1\" name=\"tiles\" tilewidth=\"64\" tileheight=\"32\" tilecount=\"16\">\n"
           "  <image source=\"tiles.png\" width=\"256\" height=\"128\"/>\n </tileset>\n" +
           layers + "</map>\n";
}

inline std::string tmxLayer(const std::string& name, int width, int height, const std::string& data,
                            const std::string& extra = "") {
    return " <layer name=\"" + name + "\" width=\"" + std::to_string(width) + "\" height=\"" + std::to_string(height) +
           "\"" + extra + ">" + data + "</layer>\n";
}

}  // namespace testsupport
