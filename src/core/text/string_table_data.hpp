#pragma once
// The German string table. Ids follow the numbers the program's texts have always had.
//
// The default talk titles 401-656 are mostly "Vortrag N" or a single blank; only the titles that
// differ from that rule are listed here (kTalkTitles), the rest is filled in by strings.cpp.
#include <string_view>

namespace zelvo::text {

struct StringEntry {
    int id;
    std::string_view text;
};

inline constexpr StringEntry kStringTable[] = {
    // Months, long (3-14)
    {3, "Januar"},
    {4, "Februar"},
    {5, "März"},
    {6, "April"},
    {7, "Mai"},
    {8, "Juni"},
    {9, "Juli"},
    {10, "August"},
    {11, "September"},
    {12, "Oktober"},
    {13, "November"},
    {14, "Dezember"},

    // Default topics (701-710); 711-723 are unused blanks
    {701, "Bibel / Gott"},
    {702, "Christliche Massstäbe / Eigenschaften"},
    {703, "Evangelisieren / Predigtdienst"},
    {704, "Glauben / Geistiggesinntsein"},
    {705, "Familie / Jugend"},
    {706, "Königreich / Paradies"},
    {707, "Letzte Tage / Gerichtstag"},
    {708, "Religion / Anbetung"},
    {709, "Prüfungen / Probleme"},
    {710, "Kein Teil der Welt"},
    {711, " "},
    {712, " "},
    {713, " "},
    {714, " "},
    {715, " "},
    {716, " "},
    {717, " "},
    {718, " "},
    {719, " "},
    {720, " "},
    {721, " "},
    {722, " "},
    {723, " "},

    // Questions, captions and list texts
    {1008, "wirklich löschen?"},
    {1009, "%1 ist festgelegt für die %2 Versammlung.\n\nMöchtest du ihn verschieben?"},
    {1020, "Liste ansehen"},
    {1021, "Wähle %1"},
    {1022, "Koordinator der Ältestenschaft"},
    {1023, "Vortragskoordinator"},
    {1024, "Sekretär"},
    {1026, "Wähle Themenbereich"},
    {1028, "für Vortrag"},
    {1030, "Wechsel %1"},
    {1034, "Alternatives Datum-Format"},
    // Duty names by kind: 1035 + kind
    {1036, "Redner"},
    {1037, "Redner außerhalb"},
    {1038, "Vorsitzender"},
    {1039, "Leser"},
    {1041, "Vortrag"},
    {1042, "Inklusive Leser"},
    {1047, "Neuer Redner"},
    {1049, "Ansehen / Wählen Vorträge"},
    {1057, "Versammlung"},
    {1097, "* Nicht verfügbar - %1"},

    // Settings sections and keys
    {1120, "Planungsformat"},
    {1121, "Überschrift"},
    {1122, "Planung Öffentliche Vorträge"},
    {1132, "Linien"},
    {1143, "Zeige Leser"},
    {1171, "Omit OTLK"},
    {1176, "Datum"},
    {1183, "Oberer Rand"},
    {1192, "Bewirtung"},
    {1195, "Omit OSPK"},
    {1241, "Wähle %1"},
    {1265, "Eingeschaltet"},
    {1273, "Linker Rand"},

    // Wish-list priorities: 1178 + priority
    {1179, "Hohe Priorität"},
    {1180, "Mittlere Priorität"},
    {1181, "Niedriege Priorität"},

    {1194, "* Keine Versammlung"},
    {1300, "Suspendiert"},

    // File names
    {1114, "xtend.dat"},
    {1115, "blackout.dat"},
    {1116, "special.dat"},
    {1185, "wishlist.dat"},
    {1186, "circuit.dat"},
    {1187, "talk.dat"},
    {1188, "topic.dat"},
    {1189, "history.dat"},
    {1190, "hospital.dat"},
    {1244, "speakers.dat"},
    {1251, "zelvo.ini"},
    {1287, "extend.dat"},
    {1296, "cong.dat"},

    // Language tag of this build
    {1198, "Deu"},

    // Months, short (1203-1214 and 1215-1226 hold the same names)
    {1203, "Jan"},
    {1204, "Feb"},
    {1205, "Mar"},
    {1206, "Apr"},
    {1207, "Mai"},
    {1208, "Jun"},
    {1209, "Jul"},
    {1210, "Aug"},
    {1211, "Sep"},
    {1212, "Okt"},
    {1213, "Nov"},
    {1214, "Dez"},
    {1215, "Jan"},
    {1216, "Feb"},
    {1217, "Mar"},
    {1218, "Apr"},
    {1219, "Mai"},
    {1220, "Jun"},
    {1221, "Jul"},
    {1222, "Aug"},
    {1223, "Sep"},
    {1224, "Okt"},
    {1225, "Nov"},
    {1226, "Dez"},

    // Write failure
    {1231, "Nicht möglich, eine neue Datei zu erstellen: %1.\nSchreibschutz entfernen / file or "
           "obtain permission to create files in this directory."},

    // Weekdays
    {1252, "Montag"},
    {1253, "Dienstag"},
    {1254, "Mittwoch"},
    {1255, "Donnerstag"},
    {1256, "Freitag"},
    {1257, "Samstag"},
    {1258, "Sonntag"},
    {1259, "Wählen"},
    {1260, "Abbrechen"},
};

// Default talk titles: id 400 + talk number.
inline constexpr int kFirstTalkTitleId = 401;
inline constexpr int kLastTalkTitleId = 656;
// Regular talks up to this number are called "Vortrag N" unless listed below; every later talk,
// regular or special, has a single blank unless listed below.
inline constexpr int kLastNumberedDefaultTalk = 194;

inline constexpr StringEntry kTalkTitles[] = {
    {401, "Wie gut kenne ich Gott?"},
    // Talks withdrawn from the catalogue
    {447, "(Nicht verfügbar)"},
    {482, "(Nicht verfügbar)"},
    {512, "(Nicht verfügbar)"},
    {531, "(Nicht verfügbar)"},
    {532, "(Nicht verfügbar)"},
    // Special talks S-31, S-32 and S-41
    {631, "Gedächtnismahlansprache"},
    {632, "Beerdigungsansprache"},
    {641, "Hochzeitsansprache"},
};

} // namespace zelvo::text
