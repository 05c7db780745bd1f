// Feeds arbitrary bytes to the list-file reader (address book and special-day lists).
// A list the reader accepts must come back the same after the program writes it and
// reads it again: its rows, its header tags and the country among them.
#include "FuzzSupport.h"

#include "lists/ListFile.h"

#include <cstdlib>
#include <QDir>

namespace {

QString g_input, g_copy;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    fuzzsupport::start();
    g_input = QDir::tempPath() + QStringLiteral("/fuzz.nad");
    g_copy = QDir::tempPath() + QStringLiteral("/copy.nad");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    fuzzsupport::writeFile(g_input,
                           QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    listfile::Content content;
    QString version, error;
    if (listfile::read(g_input, content, version, error) != listfile::ReadResult::Ok) return 0;
    const QString country = listfile::country(content.tags);

    if (!listfile::write(g_copy, content, error)) std::abort();
    listfile::Content again;
    if (listfile::read(g_copy, again, version, error) != listfile::ReadResult::Ok) std::abort();
    if (again.rows != content.rows || again.tags != content.tags ||
        listfile::country(again.tags) != country)
        std::abort();
    return 0;
}
