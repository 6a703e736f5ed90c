// Reading of XML property lists (shipped data files and sprite sheets) into engine containers.
#pragma once

#include <string_view>

namespace engine {

class Array;
class Dictionary;

// Value mapping:
//   <dict>                       -> Dictionary (text keys, in file order; a repeated key keeps the last value,
//                                   placed where the repeat stands)
//   <array>                      -> Array
//   <string>, <integer>, <real>  -> String holding the text as written (numbers are not normalised)
//   <true/>, <false/>            -> String "1" / "0" (String::boolValue and intValue read them)
//   <date>, <data>               -> String holding the element's text (data stays base64)
// The root is the single value inside <plist>, or a bare <dict>/<array> document element.
// Any structural fault (unknown element, a key without a value, a value without a key, nesting deeper than
// 512 levels, broken XML) rejects the whole file: the readers log an error and return null.
// Results are autoreleased; call on the main thread.

// name is resolved through FileUtils::fullPathForFilename.
Dictionary* readPlistDictionary(std::string_view name);
Array* readPlistArray(std::string_view name);

Dictionary* readPlistDictionaryFromText(std::string_view text);
Array* readPlistArrayFromText(std::string_view text);

}  // namespace engine
