/*
 * Builds a MIME mail from MailMessage's fields with GMime and returns its bytes. problem() first
 * rejects line breaks in headers and invalid addresses. compose() then sets the headers and builds
 * one of two bodies: multipart/mixed with plain text and one optional attachment, or
 * multipart/related whose first part is a text/HTML alternative followed by the related files. The
 * result is written with CRLF line ends. Owned releases each local GObject reference at scope end,
 * relying on GMime containers to keep their own.
 */
#include "send/MailMessage.h"

#include "locale/cls_LocalEMailEncode.h"
#include "send/cls_CheckEmail.h"

// GLib names a struct member after a Qt keyword.
#pragma push_macro("signals")
#undef signals
#include <gmime/gmime.h>
#pragma pop_macro("signals")

#include <fcntl.h>
#include <mutex>

namespace {

// A CR or LF in a header value would end the header line early and start another, so problem()
// refuses both.
bool hasLineBreak(const QString &text) {
    return text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n'));
}

// Anything above '~' counts as non-ASCII, DEL included; control characters below space count as
// ASCII.
bool isAscii(const QString &text) {
    for (QChar c : text)
        if (c.unicode() > 0x7e) return false;
    return true;
}

// Releases a GObject at the end of a scope.
template <typename T> struct Owned {
    // One reference, released exactly once since copying is deleted; a null object is allowed.
    T *object;
    explicit Owned(T *o) : object(o) {}
    ~Owned() {
        if (object) g_object_unref(object);
    }
    Owned(const Owned &) = delete;
    Owned &operator=(const Owned &) = delete;
};

// A base64 part holding a file's bytes; null with the reason in error.
GMimePart *filePart(const QString &path, const QString &mediaType, QString &error) {
    // The code allows for openError staying null and frees it when set.
    GError *openError = nullptr;
    Owned<GMimeStream> file(
        g_mime_stream_fs_open(path.toLocal8Bit().constData(), O_RDONLY, 0, &openError));
    if (!file.object) {
        error = QStringLiteral("Cannot read %1: %2")
                    .arg(path, QString::fromUtf8(openError ? openError->message : "unknown error"));
        if (openError) g_error_free(openError);
        return nullptr;
    }
    // Split at the first slash, e.g. "image/png" into "image" and "png"; without a slash the
    // subtype is empty.
    const QByteArray type = mediaType.section(QLatin1Char('/'), 0, 0).toUtf8();
    const QByteArray subtype = mediaType.section(QLatin1Char('/'), 1).toUtf8();
    GMimePart *part = g_mime_part_new_with_type(type.constData(), subtype.constData());
    // Base64 whatever the file holds, so any bytes pass mail transport unchanged.
    g_mime_part_set_content_encoding(part, GMIME_CONTENT_ENCODING_BASE64);
    // DEFAULT marks the stream's bytes as raw, to be encoded on output. Both Owned holders drop
    // their references at return, and the caller owns the returned part.
    Owned<GMimeDataWrapper> content(
        g_mime_data_wrapper_new_with_stream(file.object, GMIME_CONTENT_ENCODING_DEFAULT));
    g_mime_part_set_content(part, content.object);
    return part;
}

// Text outside ASCII travels as UTF-8 quoted-printable; plain ASCII stays 7bit.
// Text outside ASCII travels as UTF-8 quoted-printable, or as 7-bit JIS when the Japanese
// interface asks for it; plain ASCII stays 7bit.
GMimeTextPart *textPart(const QString &text, const char *subtype, bool jis = false) {
    GMimeTextPart *part = g_mime_text_part_new_with_subtype(subtype);
    // JIS bytes come from cls_LocalEMailEncode, all other text is UTF-8; the charset and encoding
    // below follow the same choice, and JIS output is sent as 7bit.
    const QByteArray bytes = jis ? cls_LocalEMailEncode::of_Encode(text, false) : text.toUtf8();
    Owned<GMimeStream> stream(
        g_mime_stream_mem_new_with_buffer(bytes.constData(), size_t(bytes.size())));
    Owned<GMimeDataWrapper> content(
        g_mime_data_wrapper_new_with_stream(stream.object, GMIME_CONTENT_ENCODING_DEFAULT));
    g_mime_part_set_content(GMIME_PART(part), content.object);
    g_mime_object_set_content_type_parameter(GMIME_OBJECT(part), "charset",
                                             jis             ? cls_LocalEMailEncode::Charset
                                             : isAscii(text) ? "us-ascii"
                                                             : "utf-8");
    g_mime_part_set_content_encoding(GMIME_PART(part),
                                     isAscii(text) || jis ? GMIME_CONTENT_ENCODING_7BIT
                                                          : GMIME_CONTENT_ENCODING_QUOTEDPRINTABLE);
    return part;
}

} // namespace

// The extension is matched without regard to case.
QString MailMessage::attachmentType() const {
    // A mail package opens in this program, or the runner, on the recipient's desktop.
    return attachmentName.endsWith(QLatin1String(".qlo"), Qt::CaseInsensitive)
               ? QStringLiteral("application/x-quillo-mail")
               : QStringLiteral("application/octet-stream");
}

QString MailMessage::problem() const {
    // Checked in this order; the first field with a line break is reported by its label.
    const QList<QPair<QString, QString>> values = {
        {QStringLiteral("From name"), fromName},
        {QStringLiteral("Subject"), subject},
        {QStringLiteral("Date"), date},
        {QStringLiteral("Attachment name"), attachmentName}};
    for (const auto &[label, value] : values)
        if (hasLineBreak(value))
            return label + QStringLiteral(" holds a line break, which a mail header cannot carry.");
    for (const auto &[name, value] : extraHeaders)
        if (hasLineBreak(name) || hasLineBreak(value))
            return QStringLiteral("The header ") + name.trimmed() +
                   QStringLiteral(" holds a line break, which a mail header cannot carry.");
    // A sent mail needs a valid sender; a draft may have none, but any sender it has must be
    // valid.
    if ((!draft || !fromAddress.isEmpty()) &&
        (!cls_CheckEmail::of_IsValid(fromAddress) || hasLineBreak(fromAddress)))
        return QStringLiteral("The sender's e-mail address is not valid: ") +
               cls_CheckEmail::of_Shown(fromAddress);
    // Only a draft may have no recipients.
    if (!draft && recipients().isEmpty()) return QStringLiteral("The mail has no recipient.");
    // Angle brackets are refused, so an address cannot bring its own name-and-address form into
    // the header.
    for (const QString &address : recipients())
        if (hasLineBreak(address) || address.contains(QLatin1Char('<')) ||
            address.contains(QLatin1Char('>')) || !cls_CheckEmail::of_IsValid(address))
            return QStringLiteral("This e-mail address is not valid: ") +
                   cls_CheckEmail::of_Shown(address);
    return {};
}

QByteArray MailMessage::compose(QString &error) const {
    // Nothing is built unless problem() finds nothing; otherwise its text is the error.
    error = problem();
    if (!error.isEmpty()) return {};
    // GMime is initialized once per process, even when several threads compose.
    static std::once_flag once;
    std::call_once(once, [] { g_mime_init(); });
    // A field with a character the code page lacks stays UTF-8 rather than lose it.
    const auto useJis = [this](const QString &field) {
        // JIS is used only when the mail's charset is the JIS one, the field is not plain ASCII
        // and the field can be encoded.
        return charset == QLatin1String(cls_LocalEMailEncode::Charset) && !isAscii(field) &&
               cls_LocalEMailEncode::of_CanEncode(field);
    };

    Owned<GMimeMessage> message(g_mime_message_new(TRUE));
    if (!fromAddress.isEmpty())
        g_mime_message_add_mailbox(message.object, GMIME_ADDRESS_TYPE_FROM,
                                   fromName.isEmpty() ? nullptr : fromName.toUtf8().constData(),
                                   fromAddress.toUtf8().constData());
    for (const QString &address : to)
        g_mime_message_add_mailbox(message.object, GMIME_ADDRESS_TYPE_TO, nullptr,
                                   address.toUtf8().constData());
    for (const QString &address : cc)
        g_mime_message_add_mailbox(message.object, GMIME_ADDRESS_TYPE_CC, nullptr,
                                   address.toUtf8().constData());
    if (useJis(subject)) {
        // Already encoded words: written as they stand, not encoded again.
        g_mime_object_set_header(GMIME_OBJECT(message.object), "Subject", "", nullptr);
        GMimeHeader *header = g_mime_header_list_get_header(
            g_mime_object_get_header_list(GMIME_OBJECT(message.object)), "Subject");
        const QByteArray raw = " " + cls_LocalEMailEncode::of_Encode(subject, true) + "\n";
        g_mime_header_set_raw_value(header, raw.constData());
    } else {
        // Otherwise GMime encodes the subject as UTF-8 where needed.
        g_mime_message_set_subject(message.object, subject.toUtf8().constData(), "utf-8");
    }
    GMimeObject *top = GMIME_OBJECT(message.object);
    if (!date.isEmpty()) g_mime_object_set_header(top, "Date", date.toUtf8().constData(), nullptr);
    // Made on the sender's domain; a draft without a sender gets its mail program's own.
    if (!fromAddress.isEmpty()) {
        const QByteArray domain = fromAddress.section(QLatin1Char('@'), -1).toUtf8();
        char *id = g_mime_utils_generate_message_id(domain.constData());
        g_mime_message_set_message_id(message.object, id);
        g_free(id);
    }
    // Only a draft carries BCC, for the mail program that will send it; in a sent mail this header
    // would be shown to every recipient.
    if (draft && !bcc.isEmpty())
        g_mime_object_append_header(top, "BCC", bcc.join(QStringLiteral(", ")).toUtf8().constData(),
                                    "utf-8");
    // Extra headers go last and were already checked for line breaks by problem().
    for (const auto &[name, value] : extraHeaders)
        g_mime_object_append_header(top, name.toUtf8().constData(), value.toUtf8().constData(),
                                    "utf-8");

    // With HTML the body is related, so the page can refer to the files that follow it.
    Owned<GMimeMultipart> mixed(
        g_mime_multipart_new_with_subtype(html.isEmpty() ? "mixed" : "related"));
    // A fixed boundary is set only when one is given; otherwise GMime makes one.
    if (!boundary.isEmpty())
        g_mime_multipart_set_boundary(mixed.object, boundary.toUtf8().constData());

    if (html.isEmpty()) {
        // Text first: readers take the first part for the message and a later one for an
        // attachment.
        Owned<GMimeTextPart> body(textPart(text, "plain", useJis(text)));
        g_mime_multipart_add(mixed.object, GMIME_OBJECT(body.object));
        // If the file cannot be read, compose returns empty with filePart's error, and the Owned
        // holders release everything built so far.
        if (!attachmentPath.isEmpty()) {
            Owned<GMimePart> attachment(filePart(attachmentPath, attachmentType(), error));
            if (!attachment.object) return {};
            g_mime_part_set_filename(attachment.object, attachmentName.toUtf8().constData());
            g_mime_multipart_add(mixed.object, GMIME_OBJECT(attachment.object));
        }
    } else {
        // The root of a related body is its first part, so the text comes before the files.
        Owned<GMimeMultipart> alternative(g_mime_multipart_new_with_subtype("alternative"));
        Owned<GMimeTextPart> plain(textPart(text, "plain", useJis(text)));
        Owned<GMimeTextPart> page(textPart(html, "html"));
        // Overrides the encoding textPart chose: HTML always goes as base64, whatever its
        // characters and line lengths.
        g_mime_part_set_content_encoding(GMIME_PART(page.object), GMIME_CONTENT_ENCODING_BASE64);
        g_mime_multipart_add(alternative.object, GMIME_OBJECT(plain.object));
        g_mime_multipart_add(alternative.object, GMIME_OBJECT(page.object));
        g_mime_multipart_add(mixed.object, GMIME_OBJECT(alternative.object));
        // The type parameter names the root part's type, as multipart/related expects.
        g_mime_object_set_content_type_parameter(GMIME_OBJECT(mixed.object), "type",
                                                 "multipart/alternative");
        for (const RelatedPart &file : related) {
            Owned<GMimePart> part(filePart(file.path, file.mediaType, error));
            if (!part.object) return {};
            // Each file gets a name and a Content-ID, by which the HTML refers to it.
            g_mime_object_set_content_type_parameter(GMIME_OBJECT(part.object), "name",
                                                     file.fileName.toUtf8().constData());
            g_mime_object_set_content_id(GMIME_OBJECT(part.object),
                                         file.contentId.toUtf8().constData());
            g_mime_multipart_add(mixed.object, GMIME_OBJECT(part.object));
        }
    }
    // The message now holds the body, so mixed's holder can drop its own reference at return.
    g_mime_message_set_mime_part(message.object, GMIME_OBJECT(mixed.object));

    GMimeFormatOptions *options = g_mime_format_options_new();
    // Lines end in CRLF, as mail on the wire needs.
    g_mime_format_options_set_newline_format(options, GMIME_NEWLINE_FORMAT_DOS);
    Owned<GMimeStream> out(g_mime_stream_mem_new());
    // Written from the message object, so headers and body go out together.
    const bool written = g_mime_object_write_to_stream(top, options, out.object) >= 0;
    g_mime_format_options_free(options);
    if (!written) {
        error = QStringLiteral("The mail could not be composed.");
        return {};
    }
    GByteArray *bytes = g_mime_stream_mem_get_byte_array(GMIME_STREAM_MEM(out.object));
    // The bytes belong to the memory stream, so they are copied into the QByteArray before out
    // releases the stream.
    return QByteArray(reinterpret_cast<const char *>(bytes->data), qsizetype(bytes->len));
}
