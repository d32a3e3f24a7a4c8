#pragma once
// The German string table. Ids follow the numbers the program's texts have always had.
#include <string_view>

namespace zelvo::text {

struct StringEntry {
    int id;
    std::string_view text;
};

inline constexpr StringEntry kStringTable[] = {
    // Months, long (3-14)
    {3, "Januar"}, {4, "Februar"}, {5, "März"}, {6, "April"}, {7, "Mai"}, {8, "Juni"},
    {9, "Juli"}, {10, "August"}, {11, "September"}, {12, "Oktober"}, {13, "November"},
    {14, "Dezember"},
    // File names
    {1114, "xtend.dat"}, {1115, "blackout.dat"}, {1116, "special.dat"}, {1185, "wishlist.dat"},
    {1186, "circuit.dat"}, {1187, "talk.dat"}, {1188, "topic.dat"}, {1189, "history.dat"},
    {1190, "hospital.dat"}, {1244, "speakers.dat"}, {1287, "extend.dat"}, {1296, "cong.dat"},
    {1198, "Deu"},
    {1231, "Nicht möglich, eine neue Datei zu erstellen: %1.\nSchreibschutz entfernen / file or "
           "obtain permission to create files in this directory."},
};

} // namespace zelvo::text
