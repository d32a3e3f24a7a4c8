#pragma once
// Runs a command-line program the tests read PDF files with (pdftotext, pdfinfo, pdftoppm).
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

namespace zelvo::testing {

// What the program wrote on its standard output; empty when it is not installed, did not
// finish within a minute or failed.
inline QString runTool(const QString& name, const QStringList& arguments) {
    const QString tool = QStandardPaths::findExecutable(name);
    if (tool.isEmpty())
        return {};
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace zelvo::testing
