#pragma once
// The packet verbs of zelvo-tool: `export-packet DATADIR CONGREGATION [OUTFILE]` and
// `import-packet DATADIR FILE.c1d` and `import-csv DATADIR FILE.csv CONGREGATION-NAME`, each
// with `--today YYYY-MM-DD`. They call the same core
// functions as the program's export and its import dialog, on the data folder itself (locked
// while they write).
#include <ostream>
#include <string>
#include <vector>

namespace zelvo::tool {

// Whether `command` is one of the packet verbs.
bool isPacketVerb(const std::string& command);

// `args[0]` is the verb. Exit status 0 done, 1 input refused (one line on `err`), 2 the data
// folder cannot be read (or the arguments make no sense).
int runPacketVerb(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace zelvo::tool
