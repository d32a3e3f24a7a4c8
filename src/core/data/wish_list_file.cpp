/*
 * Reads and replaces the single fixed-size block of the wish list on disk. Loading turns a
 * missing, empty or short file into a usable list and tells the report which of these it met;
 * writing hands over the whole block at once.
 */
#include "data/wish_list_file.hpp"

#include <algorithm>

#include "data/data_files.hpp"
#include "text/strings.hpp"

namespace zelvo::data {
namespace {

constexpr int kFileNameId = 1185;

} // namespace

const std::string& wishListFileName() {
    return text::str(kFileNameId);
}

WishList loadWishList(const DataFiles& files, LoadReport* report) {
    LoadRecorder rec(report, wishListFileName());
    // A folder of that name counts as missing.
    // Only the block is read: whatever follows it in a damaged file is never needed.
    const auto bytes = files.exists(wishListFileName())
                           ? files.readAt(wishListFileName(), 0, WishList::kSize)
                           : std::nullopt;
    if (!bytes) {
        rec.setMissing();
        return WishList{};
    }
    const ByteSpan all(*bytes);
    // The larger of both sizes is taken, so the size compared below is never less than the bytes
    // actually read.
    const std::uintmax_t size =
        std::max<std::uintmax_t>(files.sizeOf(wishListFileName()), all.size());
    if (all.empty()) {
        rec.setNote("empty file; the wish list is empty");
        return WishList{};
    }
    // The file counts as one record, kept even when short: 60 bytes of 96 give a repaired record 0
    // whose last 36 bytes are zero.
    rec.setRead(1);
    rec.setKept(1);
    if (all.size() < WishList::kSize) {
        rec.repaired(0, "short block of " + std::to_string(all.size()) + " of " +
                            std::to_string(WishList::kSize) +
                            " bytes; the missing bytes read as zero");
    } else if (size > WishList::kSize) {
        rec.setNote(std::to_string(size - WishList::kSize) + " bytes after the block ignored");
    }
    return WishList::fromBytes(all.first(std::min(all.size(), WishList::kSize)));
}

bool writeWishList(DataFiles& files, const WishList& wishList) {
    return files.writeWholeOrReport(wishListFileName(), wishList.toBytes());
}

} // namespace zelvo::data
