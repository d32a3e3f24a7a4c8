#include "packet_verbs.hpp"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string_view>

#include "data/atomic_write.hpp"
#include "data/czv_doc.hpp"
#include "data/folder_lock.hpp"
#include "data/name_taken.hpp"
#include "data/settings_store.hpp"
#include "exchange/csv_import.hpp"
#include "exchange/packet.hpp"
#include "exchange/packet_export.hpp"
#include "exchange/packet_import_model.hpp"
#include "platform/clock.hpp"
#include "platform/prompt.hpp"
#include "tool_arguments.hpp"

namespace zelvo::tool {

namespace {

constexpr int kExitOk = 0;
constexpr int kExitRefused = 1;
constexpr int kExitUnusable = 2;

// Message boxes of the core become lines: the export message on `out`, failures on `err`.
class LinePrompt : public platform::Prompt {
public:
    explicit LinePrompt(std::ostream& err) : err_(err) {}
    platform::PromptAnswer ask(const platform::PromptRequest& request) override {
        err_ << "zelvo-tool: " << request.text << "\n";
        return request.defaultAnswer;
    }

private:
    std::ostream& err_;
};

// The congregation named by a key or a name (case ignored); 0 when none.
std::uint16_t congregationOf(const data::CZvDoc& doc, const std::string& given) {
    const auto& table = doc.congregations();
    if (!given.empty() && given.find_first_not_of("0123456789") == std::string::npos &&
        given.size() <= 5) {
        const int found = table.findByKey(static_cast<std::uint32_t>(std::stoul(given)));
        if (found > 0) {
            return table.at(static_cast<std::size_t>(found - 1)).key;
        }
    }
    const int found = table.findByName(given, false, data::kLookupOnly, nullptr);
    return found > 0 ? table.at(static_cast<std::size_t>(found - 1)).key : 0;
}

int exportPacketVerb(data::CZvDoc& doc, const Operands& a, std::ostream& out, std::ostream& err) {
    const std::uint16_t key = congregationOf(doc, a.words[1]);
    if (key == 0) {
        err << "zelvo-tool: keine Versammlung mit Nummer oder Namen " << a.words[1] << "\n";
        return kExitRefused;
    }
    const auto prepared = exchange::preparePacketExport(doc, key);
    if (!prepared) {
        err << "zelvo-tool: der Eintrag der Versammlung in cong.dat passt nicht zur Liste\n";
        return kExitRefused;
    }
    const data::Bytes bytes = exchange::packetBytes(prepared->packet);
    std::filesystem::path target;
    bool written = false;
    if (a.words.size() > 2) {
        target = a.words[2];
        written = data::replaceFileAtomically(
            target, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    } else {
        target = doc.files().fullPath(prepared->fileName);
        written = doc.files().writeWhole(prepared->fileName, bytes);
    }
    if (!written) {
        err << "zelvo-tool: Datei kann nicht geschrieben werden: " << target.string() << "\n";
        return kExitRefused;
    }
    out << "Paket von " << prepared->packet.header.name << " mit "
        << prepared->packet.brothers.size() << " Brüdern geschrieben: " << target.string() << "\n";
    return kExitOk;
}

// The import dialog's OK on `packet` with every brother selected; its texts on `out`.
int importPacket(data::CZvDoc& doc, exchange::CongregationPacket packet, const std::string& title,
                 std::ostream& out, std::ostream& err) {
    exchange::PacketImportModel model(doc, std::move(packet), title);
    if (!model.okEnabled()) {
        err << "zelvo-tool: das Paket nennt keine Versammlung: " << title << "\n";
        return kExitRefused;
    }
    for (const std::string& line :
         {model.circuitNotFoundText(), model.congregationText(), model.selectionText(),
          model.existingText(), model.newText(), model.strikeText()}) {
        if (!line.empty()) {
            out << line << "\n";
        }
    }
    const exchange::ImportOutcome outcome = model.apply();
    for (const std::string& problem : outcome.problems) {
        err << "zelvo-tool: " << problem << "\n";
    }
    if (!outcome.applied) {
        return kExitRefused;
    }
    out << "Importiert in " << doc.congregations().displayNameOfKey(outcome.congregationKey) << ": "
        << outcome.added << " neu, " << outcome.updated << " geändert, " << outcome.struck
        << " gestrichen.\n";
    return kExitOk;
}

int importPacketVerb(data::CZvDoc& doc, const Operands& a, std::ostream& out, std::ostream& err) {
    const std::filesystem::path file = a.words[1];
    auto read = exchange::readPacketFile(file);
    if (!read.refusal.empty()) {
        err << "zelvo-tool: " << read.refusal << "\n";
        return kExitRefused;
    }
    if (!read.packet.hasHeader) {
        err << "zelvo-tool: kein Versammlungspaket (leer, kürzer als ein Satz oder nicht "
               "lesbar): "
            << file.string() << "\n";
        return kExitRefused;
    }
    return importPacket(doc, std::move(read.packet), file.string(), out, err);
}

int importCsvVerb(data::CZvDoc& doc, const Operands& a, std::ostream& out, std::ostream& err) {
    const std::filesystem::path file = a.words[1];
    const std::string& congregation = a.words[2];
    if (!exchange::hasCsvExtension(file)) {
        err << "zelvo-tool: keine CSV-Datei (Endung .csv): " << file.string() << "\n";
        return kExitRefused;
    }
    exchange::CsvRead read = exchange::readCsvFile(file);
    if (!read.refusal.empty()) {
        err << "zelvo-tool: " << read.refusal << "\n";
        return kExitRefused;
    }
    if (!exchange::csvIsValid(read.file)) {
        err << "zelvo-tool: " << exchange::kCsvInvalidMessage << "\n";
        return kExitRefused;
    }
    const exchange::CsvMapping mapping = exchange::initialCsvMapping(
        read.file.header, exchange::readZvmapFile(doc.files().fullPath(exchange::kZvmapFileName)));
    if (!mapping.isComplete()) {
        err << "zelvo-tool: die Spalten für Redner, Vortragsnummer und Versammlung sind nicht "
               "zugeordnet (weder durch zvmap.dat noch durch gleichnamige Kopfzeilen)\n";
        return kExitRefused;
    }
    const auto rows = exchange::csvRows(read.file, mapping);
    const auto listed = exchange::csvCongregations(rows);
    if (std::find(listed.begin(), listed.end(), congregation) == listed.end()) {
        err << "zelvo-tool: die CSV-Datei nennt keine Versammlung " << congregation << "\n";
        return kExitRefused;
    }
    if (exchange::csvSpeakers(rows, congregation).empty()) {
        err << "zelvo-tool: die CSV-Datei nennt keine Redner der Versammlung " << congregation
            << "\n";
        return kExitRefused;
    }
    return importPacket(doc, exchange::buildCsvPacket(read.file, mapping, congregation),
                        file.string(), out, err);
}

} // namespace

bool isPacketVerb(const std::string& command) {
    return command == "export-packet" || command == "import-packet" || command == "import-csv";
}

int runPacketVerb(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const auto a = parseOperands(args, err);
    if (!a) {
        return kExitUnusable;
    }
    const bool exporting = args[0] == "export-packet";
    const bool csv = args[0] == "import-csv";
    const std::size_t least = csv ? 3 : 2;
    const std::size_t most = exporting || csv ? 3 : 2;
    if (a->words.size() < least || a->words.size() > most) {
        err << "zelvo-tool: " << args[0]
            << (exporting ? " DATADIR CONGREGATION [OUTFILE]"
                : csv     ? " DATADIR FILE.csv CONGREGATION-NAME"
                          : " DATADIR FILE.c1d")
            << "\n";
        return kExitUnusable;
    }
    const std::filesystem::path directory = a->words[0];
    std::error_code ec;
    if (!std::filesystem::is_directory(directory, ec)) {
        err << "zelvo-tool: " << directory.string() << ": kein lesbarer Datenordner\n";
        return kExitUnusable;
    }
    std::string lockMessage;
    const data::FolderLock lock = data::lockDataFolderForWriting(directory, &lockMessage);
    if (!lockMessage.empty()) {
        err << "zelvo-tool: " << lockMessage << "\n";
        return kExitUnusable;
    }
    std::filesystem::path settingsFile = data::settingsFileFor(
        directory, data::configHomeFrom(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME")));
    if (const std::filesystem::path own = data::earlierSettingsFile(directory, settingsFile, {});
        !own.empty()) {
        settingsFile = own;
    }
    const platform::SystemClock systemClock;
    const platform::FixedClock fixedClock(a->today.value_or(platform::LocalDate{}));
    const platform::Clock& clock =
        a->today ? static_cast<const platform::Clock&>(fixedClock) : systemClock;
    LinePrompt prompt(err);
    data::CZvDoc doc(directory, settingsFile, prompt, clock);
    if (!doc.create()) {
        err << "zelvo-tool: " << directory.string() << ": Daten können nicht gelesen werden\n";
        return kExitUnusable;
    }
    if (exporting) {
        return exportPacketVerb(doc, *a, out, err);
    }
    return csv ? importCsvVerb(doc, *a, out, err) : importPacketVerb(doc, *a, out, err);
}

} // namespace zelvo::tool
