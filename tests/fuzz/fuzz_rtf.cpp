// Feeds arbitrary bytes to the rich text reader, as a message text read from a mail: once
// through the reader itself with a handler that checks what it is told, once into a text
// document as the message editor loads it; the sanitizers watch both.
#include "FuzzSupport.h"

#include "util/FileText.h"
#include "util/RtfDocumentReader.h"
#include "util/RtfReader.h"

#include <cstdlib>
#include <QTextDocument>

namespace {

// Every character's place must lie inside the text, and groups must pair up.
class CheckingHandler : public IRtfHandler {
public:
    explicit CheckingHandler(qsizetype length) : m_length(length) {}

    void character(QChar, const Span &span) override {
        if (span.from < 0 || span.from > span.to || span.to > m_length) std::abort();
    }
    void controlWord(const QString &, bool, int, const QString &) override {}
    void groupOpened() override { ++m_depth; }
    void groupClosed() override {
        if (--m_depth < 0) std::abort();
    }

private:
    qsizetype m_length;
    int m_depth = 0;
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    fuzzsupport::start();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QString rtf =
        filetext::decode(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    CheckingHandler handler(rtf.size());
    RtfReader reader(rtf, handler);
    reader.read();
    reader.fontFamily(reader.defaultFont());
    reader.color(1);

    QTextDocument document;
    RtfDocumentReader::read(rtf, document, 15.0);
    return 0;
}
