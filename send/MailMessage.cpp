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

bool hasLineBreak(const QString &text) {
    return text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n'));
}

bool isAscii(const QString &text) {
    for (QChar c : text)
        if (c.unicode() > 0x7e) return false;
    return true;
}

// Releases a GObject at the end of a scope.
template <typename T> struct Owned {
    T *object;
    explicit Owned(T *o) : object(o) {}
    ~Owned() {
        if (object) g_object_unref(object);
    }
    Owned(const Owned &) = delete;
    Owned &operator=(const Owned &) = delete;
};

} // namespace

QString MailMessage::problem() const {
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
    if (!cls_CheckEmail::of_IsValid(fromAddress) || hasLineBreak(fromAddress))
        return QStringLiteral("The sender's e-mail address is not valid: ") + fromAddress;
    if (recipients().isEmpty()) return QStringLiteral("The mail has no recipient.");
    for (const QString &address : recipients())
        if (hasLineBreak(address) || address.contains(QLatin1Char('<')) ||
            address.contains(QLatin1Char('>')) || !cls_CheckEmail::of_IsValid(address))
            return QStringLiteral("This e-mail address is not valid: ") + address;
    return {};
}

QByteArray MailMessage::compose(QString &error) const {
    error = problem();
    if (!error.isEmpty()) return {};
    static std::once_flag once;
    std::call_once(once, [] { g_mime_init(); });
    // A field with a character the code page lacks stays UTF-8 rather than lose it.
    const auto useJis = [this](const QString &field) {
        return charset == QLatin1String(cls_LocalEMailEncode::Charset) && !isAscii(field) &&
               cls_LocalEMailEncode::of_CanEncode(field);
    };

    Owned<GMimeMessage> message(g_mime_message_new(TRUE));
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
        g_mime_message_set_subject(message.object, subject.toUtf8().constData(), "utf-8");
    }
    GMimeObject *top = GMIME_OBJECT(message.object);
    if (!date.isEmpty()) g_mime_object_set_header(top, "Date", date.toUtf8().constData(), nullptr);
    for (const auto &[name, value] : extraHeaders)
        g_mime_object_append_header(top, name.toUtf8().constData(), value.toUtf8().constData(),
                                    "utf-8");

    Owned<GMimeMultipart> mixed(g_mime_multipart_new_with_subtype("mixed"));
    if (!boundary.isEmpty())
        g_mime_multipart_set_boundary(mixed.object, boundary.toUtf8().constData());

    if (!attachmentPath.isEmpty()) {
        GError *openError = nullptr;
        Owned<GMimeStream> file(g_mime_stream_fs_open(attachmentPath.toLocal8Bit().constData(),
                                                      O_RDONLY, 0, &openError));
        if (!file.object) {
            error = QStringLiteral("Cannot read %1: %2")
                        .arg(attachmentPath,
                             QString::fromUtf8(openError ? openError->message : "unknown error"));
            if (openError) g_error_free(openError);
            return {};
        }
        Owned<GMimePart> attachment(g_mime_part_new_with_type("application", "octet-stream"));
        g_mime_part_set_filename(attachment.object, attachmentName.toUtf8().constData());
        g_mime_part_set_content_encoding(attachment.object, GMIME_CONTENT_ENCODING_BASE64);
        Owned<GMimeDataWrapper> content(
            g_mime_data_wrapper_new_with_stream(file.object, GMIME_CONTENT_ENCODING_DEFAULT));
        g_mime_part_set_content(attachment.object, content.object);
        g_mime_multipart_add(mixed.object, GMIME_OBJECT(attachment.object));
    }

    Owned<GMimeTextPart> body(g_mime_text_part_new_with_subtype("plain"));
    // Text outside ASCII travels as UTF-8 quoted-printable, or as 7-bit JIS in the Japanese
    // interface; plain ASCII stays 7bit.
    const bool jisText = useJis(text);
    const QByteArray bodyBytes =
        jisText ? cls_LocalEMailEncode::of_Encode(text, false) : text.toUtf8();
    Owned<GMimeStream> textStream(
        g_mime_stream_mem_new_with_buffer(bodyBytes.constData(), size_t(bodyBytes.size())));
    Owned<GMimeDataWrapper> textContent(
        g_mime_data_wrapper_new_with_stream(textStream.object, GMIME_CONTENT_ENCODING_DEFAULT));
    g_mime_part_set_content(GMIME_PART(body.object), textContent.object);
    g_mime_object_set_content_type_parameter(GMIME_OBJECT(body.object), "charset",
                                             jisText         ? cls_LocalEMailEncode::Charset
                                             : isAscii(text) ? "us-ascii"
                                                             : "utf-8");
    g_mime_part_set_content_encoding(
        GMIME_PART(body.object), isAscii(text) || jisText ? GMIME_CONTENT_ENCODING_7BIT
                                                          : GMIME_CONTENT_ENCODING_QUOTEDPRINTABLE);
    g_mime_multipart_add(mixed.object, GMIME_OBJECT(body.object));
    g_mime_message_set_mime_part(message.object, GMIME_OBJECT(mixed.object));

    GMimeFormatOptions *options = g_mime_format_options_new();
    g_mime_format_options_set_newline_format(options, GMIME_NEWLINE_FORMAT_DOS);
    Owned<GMimeStream> out(g_mime_stream_mem_new());
    const bool written = g_mime_object_write_to_stream(top, options, out.object) >= 0;
    g_mime_format_options_free(options);
    if (!written) {
        error = QStringLiteral("The mail could not be composed.");
        return {};
    }
    GByteArray *bytes = g_mime_stream_mem_get_byte_array(GMIME_STREAM_MEM(out.object));
    return QByteArray(reinterpret_cast<const char *>(bytes->data), qsizetype(bytes->len));
}
