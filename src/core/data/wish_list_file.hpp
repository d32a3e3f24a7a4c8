#pragma once
// "wishlist.dat": the one 96-byte block of the wish list.
#include <string>

#include "data/load_report.hpp"
#include "data/records.hpp"

namespace zelvo::data {

class DataFiles;

const std::string& wishListFileName(); // "wishlist.dat"

// The block; all zero when the file is missing, the missing bytes of a short file read as zero.
WishList loadWishList(const DataFiles& files, LoadReport* report = nullptr);
// Replaces the file; the write-failure message on failure.
bool writeWishList(DataFiles& files, const WishList& wishList);

} // namespace zelvo::data
