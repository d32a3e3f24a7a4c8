#pragma once
// The search fields of the brother and congregation lists: what is typed is lowered in code
// page 1252 (so that umlauts compare without case as well) and split at blanks, and a row is
// kept when its text holds every word.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "data/bytes.hpp"

namespace zelvo::editors {

// Lowered code page 1252 of a UTF-8 text; characters 1252 cannot hold are dropped.
std::string foldedName(std::string_view utf8);

// The words of a search text, folded as foldedName folds.
std::vector<std::string> searchWords(std::string_view utf8);

// Whether `folded` (a text folded as foldedName folds) holds every word.
bool holdsEveryWord(std::string_view folded, const std::vector<std::string>& words);

// A NUL-terminated field of a record read from a data file, in code page 1252; empty when the
// record is shorter than the field.
std::string_view recordText(const data::Bytes& bytes, std::size_t offset, std::size_t size);

} // namespace zelvo::editors
